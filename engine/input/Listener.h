#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class Key { Back, Other };

/// The input side of a node. Points are in the window's design space; events come topmost node first.
class Listener {
public:
    enum class Claim {
        None,     ///< the touch is of no interest
        Shared,   ///< follow it, and let those below see it too
        Swallow,  ///< follow it alone
    };

    virtual ~Listener() = default;

    virtual Claim touchBegan(Vec2 /*point*/) { return Claim::None; }
    virtual void touchMoved(Vec2 /*point*/) {}
    /// If the finger lifts while input is off, a shared touch ends as soon as input is on again...
    virtual void touchEnded(Vec2 /*point*/) {}
    /// ...and a swallowed one is cancelled, so that nothing is left waiting for it.
    virtual void touchCancelled() {}
    virtual void keyReleased(Key /*key*/) {}
};

}  // namespace engine
