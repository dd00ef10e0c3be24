#pragma once

#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// The running actions and pending timers of one node, which owns it. Any call-back may change both lists,
/// or end them altogether, while they are being advanced.
class Timeline {
public:
    using Method = void (Node::*)();

    explicit Timeline(Node& node) : node_(node) {}

    void run(Action action);
    void stopActions();
    int actionCount() const { return static_cast<int>(actions_.size()); }

    /// One timer per method: asking again while it is pending keeps the remaining delay.
    void schedule(Method method, double seconds, bool repeats);
    void unschedule(Method method);
    void unscheduleAll() { timers_.clear(); }

    /// Marks what exists now as counting in this frame; what call-backs add waits for the next.
    void beginFrame();
    void advanceActions(double seconds);
    void advanceTimers(double seconds);

private:
    struct Running {
        Action action;
        double elapsed = 0;
        bool due = false;
    };
    struct Timer {
        Method method;
        double remaining;
        double interval;
        bool repeats;
        bool due = false;
    };

    Node& node_;
    std::vector<std::shared_ptr<Running>> actions_;
    std::vector<Timer> timers_;
};

}  // namespace engine
