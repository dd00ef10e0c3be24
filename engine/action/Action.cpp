#include "engine/action/Action.h"

#include <cmath>
#include <utility>

namespace engine {

void Step::seek(Node& target, double time) {
    // An endless step has no end to be brought to, and a time that is not a number is no moment.
    if (!std::isfinite(time)) return;
    if (!std::exchange(inProgress_, true)) start(target);
    if (inProgress_) advanceTo(target, time);
}

void Step::complete(Node& target) {
    seek(target, duration_);
    interrupt(target);
}

void Step::interrupt(Node& target) {
    if (std::exchange(inProgress_, false)) stop(target);
}

void Step::advanceTo(Node& target, double time) {
    update(target, duration_ > 0 ? static_cast<float>(time / duration_) : 1.0f);
}

}  // namespace engine
