/*
 * Places the prince on the dress-up screen and gives him his moods. putOn() cheers him up and
 * changes a garment, and the eye methods turn his gaze to the finger and back. When nothing is put
 * on for a while, resetTap() makes him sad, first through a timer of the screen and then by
 * repeating itself on Idle_TimerNode.
 */
#include <algorithm>

#include "Classes/levels/prince/Phase7_MenDressup.h"

namespace game {
namespace {

using enum LayeredPrince::Part;

// The white and the eyeball share this point, and the gaze is measured from it, so moving it
// shifts both together.
constexpr Vec2 Eye_Home{450, 876};
constexpr Vec2 kCrownPlace{450, 945};
constexpr LayeredPrince::Place kStack[] = {
    {Prince_Shadow, {461, 45}},   {Wear_CoatBack, {439, 515}},  {Prince_Body, {428, 425}},
    {Prince_EyeWhite, Eye_Home},  {Prince_Eyeball, Eye_Home},   {Prince_Face, {453, 895}},
    {Prince_Lips, {450, 830}},    {Prince_Eyebrow, {450, 886}}, {Prince_EyeClosed, {452, 895}},
    {Wear_Pent, {457, 303}},      {Wear_Shoes, {467, 144}},     {Wear_Shirt, {428, 548}},
    {Wear_CoatFront, {439, 517}}, {Wear_Crown, kCrownPlace},
};

constexpr int kRaisedCrowns[] = {5, 6, 7, 9};
constexpr Vec2 kRaisedCrownPlace{451, 952};

/// The share of the way to the finger that his eyes move.
constexpr float kGaze = 0.004f;
constexpr float kIdleSeconds = 10.0f;
constexpr float kContentSeconds = 40.0f;

constexpr const char* kPraises[] = {"Beautiful.mp3", "Fantastic One.mp3",    "Good.mp3",
                                    "I Love It.mp3", "Uuhh,Very Unique.mp3", "Wow.mp3"};

}  // namespace

void Phase7_MenDressup::addPrince() {
    Prince_Layer = add(LayeredPrince::create(kStack), {.scale = upright(), .z = 18});
    Idle_TimerNode = Prince_Layer->add(std::make_shared<Node>());
    scheduleOnce(&Phase7_MenDressup::resetTap, kIdleSeconds);
}

// Reads SelectedCrown, so a new choice has to be stored before this is called, as pick() does.
void Phase7_MenDressup::putOn(Garment garment) {
    Idle_TimerNode->stopActions();
    scheduleOnce(&Phase7_MenDressup::resetTap, kContentSeconds);
    randomExpression();
    if (randomBelow(3) == 1) AppreciationSnd();

    const auto worn = Prince_Layer->worn(garment);
    P7prtcl->ResetParticle(false, worn->position(), 0);
    Prince_Layer->wear(garment);
    if (garment == kPrinceCrown) {
        worn->setPosition(std::ranges::count(kRaisedCrowns, SelectedCrown) ? kRaisedCrownPlace : kCrownPlace);
    }
}

// A finger at (950, 376) is 500 right of and 500 below Eye_Home, so the eyeball moves by 2 each
// way, to (452, 874).
void Phase7_MenDressup::doEyeRotationMove() {
    Prince_Layer->part(Prince_Eyeball)->setPosition(lerp(Eye_Home, Touch_Point, kGaze));
}

void Phase7_MenDressup::doEyeRotationEnd() { Prince_Layer->part(Prince_Eyeball)->setPosition(Eye_Home); }

void Phase7_MenDressup::showBriefly(const char* mood) {
    Prince_Layer->showExpression(mood);
    scheduleOnce(&Phase7_MenDressup::NormalExpression, 1.0f);
}

void Phase7_MenDressup::randomExpression() { HappyExpression(); }

void Phase7_MenDressup::AppreciationSnd() {
    // Cuts off the praise before it, so that two quick changes of clothes do not talk over each
    // other.
    audio().stopEffect(Praise_SoundId);
    Praise_SoundId = audio().playEffect(randomOf(kPraises));
}

void Phase7_MenDressup::resetTap() {
    SadExpression();
    // Runs on its own node so that putOn() can end the repetition with stopActions() and leave the
    // prince's other actions alone.
    Idle_TimerNode->run(sequence(wait(kIdleSeconds), call(this, &Phase7_MenDressup::resetTap)));
}

}  // namespace game
