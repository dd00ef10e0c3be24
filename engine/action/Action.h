#pragma once

#include <concepts>
#include <memory>

namespace engine {

class Node;

/// Sums of frame times drift, so a moment counts as reached when it is this near.
constexpr double kTimeTolerance = 1e-4;

/// Something that happens to a node over time. Derive from `CopyableStep` and override the hooks.
class Step {
public:
    explicit Step(double duration) : duration_(duration) {}
    virtual ~Step() = default;
    virtual std::unique_ptr<Step> clone() const = 0;

    double duration() const { return duration_; }

    /// Brings the step to a moment of its time, starting it if need be. An easing may overshoot either end.
    /// A time that is infinite or not a number leaves it as it is.
    void seek(Node& target, double time);
    /// Brings it to its end, exactly, and stops it. An endless step is stopped where it is.
    void complete(Node& target);
    /// Runs the stop hook if the step is in progress. The next `seek` starts it afresh.
    void interrupt(Node& target);

protected:
    virtual void start(Node& /*target*/) {}
    /// `progress` goes from 0 to 1.
    virtual void update(Node& /*target*/, float /*progress*/) {}
    /// For steps that need seconds rather than progress.
    virtual void advanceTo(Node& target, double time);
    virtual void stop(Node& /*target*/) {}

    /// Turns false when a call-back stops the action from inside one of the hooks.
    bool inProgress() const { return inProgress_; }

private:
    double duration_;
    bool inProgress_ = false;
};

template <class Derived>
class CopyableStep : public Step {
public:
    using Step::Step;
    std::unique_ptr<Step> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

/// Any step, as a value: copies are independent, so one action can be run on many nodes.
class Action {
public:
    template <std::derived_from<Step> Kind>
    Action(Kind step) : step_(std::make_unique<Kind>(std::move(step))) {}
    Action(const Action& other) : step_(other.step_->clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        step_.swap(other.step_);
        return *this;
    }

    Step* operator->() const { return step_.get(); }

private:
    std::unique_ptr<Step> step_;
};

}  // namespace engine
