#pragma once

#include <optional>

#include "engine/host/Window.h"

namespace desktop {

/// Turns a window's events into the game's touches, keys and trips to the background. The frame loop owns it.
class Controls {
public:
    explicit Controls(engine::Application& game) : game_(game) {}

    void handle(const engine::WindowEvent& event);
    /// Passes on the latest move, if any. The tasks count moves, so a fast mouse must not give more of them
    /// than a finger does: the loop calls this once a frame.
    void deliverMove();
    bool wantsToQuit() const { return closed_; }

private:
    engine::Application& game_;
    std::optional<engine::Vec2> move_;
    bool closed_ = false;
};

}  // namespace desktop
