#pragma once

#include "Classes/frame/Game.h"

namespace game {

/// Says that an overlay is up. The flag is tied to the node that raised it last and falls when that node is
/// removed, so it cannot outlive its overlay, and an old overlay that goes cannot clear a newer one's claim.
class OverlayFlag {
public:
    void raise(Node& overlay) { owner_ = &overlay; }
    void lower() { owner_ = {}; }
    explicit operator bool() const { return static_cast<bool>(owner_); }

private:
    Handle<Node> owner_;
};

}  // namespace game
