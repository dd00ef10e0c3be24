#include "engine/action/Timeline.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

void Timeline::run(Action action) {
    actions_.push_back(std::make_shared<Running>(Running{std::move(action)}));
}

void Timeline::stopActions() {
    for (const auto& running : std::exchange(actions_, {})) running->action->interrupt(node_);
}

void Timeline::schedule(Method method, double seconds, bool repeats) {
    const auto pending = std::ranges::find(timers_, method, &Timer::method);
    if (pending == timers_.end()) {
        timers_.push_back({method, seconds, seconds, repeats});
    } else if (repeats) {
        pending->interval = seconds;
    }
}

void Timeline::unschedule(Method method) {
    std::erase_if(timers_, [method](const Timer& timer) { return timer.method == method; });
}

void Timeline::beginFrame() {
    for (const auto& running : actions_) running->due = true;
    for (Timer& timer : timers_) timer.due = true;
}

// Both loops search afresh after every call-back, which may have changed the list in any way.

void Timeline::advanceActions(double seconds) {
    for (;;) {
        const auto next = std::ranges::find_if(actions_, [](const auto& running) { return running->due; });
        if (next == actions_.end()) return;
        const std::shared_ptr<Running> running = *next;
        running->due = false;
        running->elapsed += seconds;
        if (running->elapsed + kTimeTolerance < running->action->duration()) {
            running->action->seek(node_, running->elapsed);
        } else {
            running->action->complete(node_);
            std::erase(actions_, running);
        }
    }
}

void Timeline::advanceTimers(double seconds) {
    for (;;) {
        const auto timer = std::ranges::find(timers_, true, &Timer::due);
        if (timer == timers_.end()) return;
        timer->due = false;
        timer->remaining -= seconds;
        if (timer->remaining > kTimeTolerance || node_.isLeaving()) continue;

        const Method method = timer->method;
        if (timer->repeats) {
            timer->remaining = std::max(timer->remaining + timer->interval, 0.0);
        } else {
            timers_.erase(timer);
        }
        (node_.*method)();
    }
}

}  // namespace engine
