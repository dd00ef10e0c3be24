#pragma once

#include "Classes/frame/Game.h"

namespace game {

/// The layer with the pointing hand that shows a drag. A scene adds it as a child.
class HintAnimation : public Layer {
public:
    static Ptr<HintAnimation> create();

    /// Slides the hand from one point to the other, `repeats` times, or with -1 until it is hidden.
    void OneWayHintAnimation(float delay, Vec2 from, Vec2 to, int repeats, float moveDuration);
    void HideHint();

private:
    Handle<Sprite> hand_;
    Handle<Sprite> ring_;
    Handle<Sprite> tapHand_;
    Handle<Sprite> arrow_;
};

}  // namespace game
