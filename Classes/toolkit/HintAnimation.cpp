/*
 * Parks four hint sprites out of sight and, on request, slides the hand between two points. Each
 * new slide first stops the hand's earlier actions, so it replaces a running one instead of mixing
 * with it.
 */
#include "Classes/toolkit/HintAnimation.h"

#include "Classes/toolkit/Effects.h"

namespace game {
namespace {

constexpr const char* kHand = "Common_Indication_Hand.png";
constexpr Vec2 kHandBesidePoint{50, 0};
constexpr Vec2 kAside{10000, 10000};

}  // namespace

Ptr<HintAnimation> HintAnimation::create() {
    const auto hint = std::make_shared<HintAnimation>();
    hint->hand_ = hint->add(Sprite::create(kHand), {.at = kParked, .opacity = 0});
    hint->ring_ = hint->add(Sprite::create("Common_Indication_Round.png"), {.at = kParked, .opacity = 0});
    hint->tapHand_ = hint->add(Sprite::create(kHand), {.anchor = {0, 1}, .visible = false});
    hint->arrow_ = createSprite(*hint, "Common_ArrowIndication.png", kAside, 20);
    return hint;
}

void HintAnimation::OneWayHintAnimation(float delay, Vec2 from, Vec2 to, int repeats, float moveDuration) {
    const Vec2 start = from + kHandBesidePoint;
    // An earlier slide may have been stopped between its hide and its show, which would leave the
    // hand invisible.
    hand_->setVisible(true);
    hand_->stopActions();
    hand_->setRotation(0);
    hand_->setPosition(start);
    // The hand returns to the start while hidden, so its jump back is not seen, and it reappears
    // 0.2 seconds later.
    const Action slide =
        sequence(moveTo(to + kHandBesidePoint, moveDuration), hide(), place(start), wait(0.2f), show());
    hand_->run(sequence(wait(delay), fadeTo(255, 0), repeat(repeats, slide), place(kAside)));
}

void HintAnimation::HideHint() {
    for (const Handle<Sprite>& sprite : {hand_, ring_, tapHand_, arrow_}) {
        sprite->stopActions();
        sprite->setPosition(kAside);
    }
    hand_->setOpacity(0);
}

}  // namespace game
