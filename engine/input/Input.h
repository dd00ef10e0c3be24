#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// The one dispatcher, which carries one finger and the keys to the nodes of the running scene. The engine
/// owns it; its on/off state outlives scenes.
class Input {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Also false during a transition and in the background.
    bool isEnabled() const;

    // A point that is infinite or not a number is no place: a press or a move there is ignored, and a release
    // there ends the touch where it was last.
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void releaseKey(Key key);

    /// Ends the touch whose finger lifted while input was off, once input is on again.
    void deliverOwedRelease();

private:
    bool enabled_ = true;
    std::vector<Handle<Node>> sharers_;
    Handle<Node> swallower_;
    Vec2 lastPoint_;
    std::optional<Vec2> owedRelease_;
};

Input& input();

}  // namespace engine
