#pragma once

#include "Classes/frame/Game.h"

namespace game {

/// The game's one scene transition: an iris closes over the old scene and opens on the new. Hand it to the
/// director, which owns it from then on.
class RoundFadeTransition : public TransitionScene {
public:
    /// The mask's colour, to which the window is cleared as well.
    static constexpr Colour kColour{84, 40, 79};

    RoundFadeTransition(float duration, Ptr<Scene> incoming)
        : TransitionScene(std::move(incoming)), duration_(duration) {}
    static Ptr<RoundFadeTransition> create(float duration, Ptr<Scene> incoming) {
        return std::make_shared<RoundFadeTransition>(duration, std::move(incoming));
    }

private:
    void begin() override;

    float duration_;
};

}  // namespace game
