/*
 * Carries one touch from press to release. A press is offered to the nodes from the top down,
 * gathering sharers until one swallows it; later moves and the release go to those nodes alone. If
 * the finger lifts while input is off, the swallower is cancelled at once, while the sharers are
 * kept with an owed release.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/scene/Director.h"

namespace engine {
namespace {

bool listens(const Handle<Node>& node) { return node && !node->isLeaving(); }

std::vector<Handle<Node>> topmostFirst() {
    const std::vector<Appearance> all = director().runningScene()->appearances(true);
    std::vector<Handle<Node>> nodes;
    for (auto each = all.rbegin(); each != all.rend(); ++each) nodes.emplace_back(each->node);
    return nodes;
}

}  // namespace

bool Input::isEnabled() const { return enabled_ && !director().isInTransition() && !director().isPaused(); }

void Input::press(Vec2 point) {
    if (!isFinite(point)) return;
    // A host may lose a release, for instance on the way to the background.
    std::exchange(swallower_, {})->touchCancelled();
    // Ends a touch that is still open for its sharers, where it was last seen; the swallower has
    // been dealt with above.
    if (!owedRelease_) release(lastPoint_);
    deliverOwedRelease();
    if (!isEnabled()) return;

    lastPoint_ = point;
    for (const Handle<Node>& node : topmostFirst()) {
        const auto claim = listens(node) ? node->touchBegan(point) : Listener::Claim::None;
        if (claim == Listener::Claim::Shared) sharers_.push_back(node);
        if (claim == Listener::Claim::Swallow) {
            swallower_ = node;
            return;
        }
    }
}

void Input::move(Vec2 point) {
    // An owed release means that the finger has already lifted, so its touch moves no more.
    if (!isFinite(point) || !isEnabled() || owedRelease_) return;
    lastPoint_ = point;
    for (const Handle<Node>& node : sharers_) {
        if (listens(node)) node->touchMoved(point);
    }
    if (listens(swallower_)) swallower_->touchMoved(point);
}

void Input::release(Vec2 point) {
    if (!isFinite(point)) point = lastPoint_;
    const Handle<Node> swallower = std::exchange(swallower_, {});
    if (!owedRelease_ && !sharers_.empty()) owedRelease_ = point;
    // Read before the sharers are told, since their handlers may switch input on or off.
    const bool enabled = isEnabled();
    deliverOwedRelease();
    if (enabled && listens(swallower)) {
        swallower->touchEnded(point);
    } else {
        swallower->touchCancelled();
    }
}

void Input::deliverOwedRelease() {
    if (!owedRelease_ || !isEnabled()) return;
    const Vec2 point = *std::exchange(owedRelease_, std::nullopt);
    // The list is emptied before any handler runs, so a touch begun from one would gather its
    // sharers afresh.
    for (const Handle<Node>& node : std::exchange(sharers_, {})) {
        if (listens(node)) node->touchEnded(point);
    }
}

void Input::releaseKey(Key key) {
    if (!isEnabled()) return;
    for (const Handle<Node>& node : topmostFirst()) {
        if (listens(node)) node->keyReleased(key);
    }
}

}  // namespace engine
