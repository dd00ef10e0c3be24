/*
 * Runs the perfume game as a chain of timed steps: a jar is picked, dragged and poured, and after
 * three pours the ladle is unlocked, dragged and emptied into the spray bottle, after which the
 * popup removes itself. Touches start the steps, and scheduled calls carry them on. Plain wait
 * actions on the panel and the dimmed background serve as locks, so the lengths of the animations
 * and of these waits must be changed together.
 */
#include "Classes/levels/beauty/Perfume_Popup.h"

#include <utility>

namespace game {
namespace {

// By jar number.
constexpr Vec2 Jar_Home[] = {{},         {161, 746}, {312, 746}, {464, 746}, {617, 746},
                             {161, 519}, {312, 519}, {464, 519}, {617, 519}};
// These three tables are read together by jar number, so they must stay equally long; entry 0 is
// only a filler.
constexpr std::uint8_t Jar_R[] = {0, 232, 24, 133, 88, 160, 251, 12, 255};
constexpr std::uint8_t Jar_G[] = {0, 75, 190, 127, 116, 83, 44, 166, 57};
constexpr std::uint8_t Jar_B[] = {0, 1, 24, 1, 255, 233, 144, 180, 57};
constexpr int kJarsPerShelf = 4;

constexpr Vec2 kMarkPlace[] = {{}, {222, 935}, {383, 935}, {546, 935}};
constexpr Vec2 kBowl{315, 178};
constexpr Vec2 kBottle{575, 191};
constexpr Vec2 kLadleHome{119, 228};

/// What is dragged is drawn above the finger, where the hand does not cover it.
constexpr Vec2 kLift{0, 80};
constexpr int kDraggedZ = 80;

// The lower left corners of the squares that the finger's own square must meet.
constexpr Vec2 kOverBowl{273, 267};
constexpr Vec2 kHighOverBowl{288, 370};

// Compares two squares of 50 by 50, so the finger must be within 50 of the target on both axes.
// For the target {273, 267}, a finger at {240, 300} is 33 off each way and reaches it; one at
// {220, 300} is 53 off and does not.
bool reaches(Vec2 finger, Vec2 target) {
    const auto square = [](Vec2 corner) { return Rect{corner.x, corner.y, 50, 50}; };
    return square(finger).intersects(square(target));
}

Colour colourOf(int jar) { return {Jar_R[jar], Jar_G[jar], Jar_B[jar]}; }

std::string fullLiquid(int jar) { return format("PerfumeBottle_Liquid_%d.png", jar); }

// The closing turn to 0 takes no time. It wipes out the full circle just made, so that a later
// turn to -360 is one circle and not two.
Action flipOpen(const char* sound, Vec2 landing, float height) {
    return sequence(together(SoundAction(sound, 0.6f), jumpTo(landing, height, 1, 0.3f), rotateBy(360, 0.3f)),
                    rotateTo(0, 0));
}

}  // namespace

void Perfume_Popup::init() {
    hidePromotions();
    isPerfumeOpen.raise(*this);
    // Runs from the scheduler, once the dimmed background that it uses has been built.
    scheduleOnce(&Perfume_Popup::Start_Vocal, 0);
    Create_PlayArea();
}

Handle<Sprite> Perfume_Popup::addPicture(const std::string& file, const Placement& placement) {
    return Content_Layer->add(Sprite::create(file), placement);
}

void Perfume_Popup::Create_PlayArea() {
    // Starts one design width to the right, so that everything on the layer slides in together.
    Content_Layer = add(Layer::create(), {.at = {768, 0}});
    Content_Layer->run(backOut(moveTo({0, 0}, 0.4f)));
    audio().playEffect("panel entry.mp3");

    // Particles and hint lie at 100, above a dragged piece at 80.
    prtclPerfume = Content_Layer->add(ParticleSetup::create(), {.z = 100});
    hntPerfume = Content_Layer->add(HintAnimation::create(), {.z = 100});
    hntPerfume->OneWayHintAnimation(1.0f, Jar_Home[1], kBowl, -1, 1.0f);

    Dim_Background = addPicture("Popup_Black_Background.png", {.at = kCentre});
    Popup_Panel = addPicture("Perfume_Popup.png", {.at = {385, 535}});
    Close_Button = addPicture("Story_Close.png", {.at = {40, 981}, .scale = upright()});
    for (int jar = 1; jar <= kJars; ++jar) addJar(jar);
    Ladle = addPicture("PerfumePopup_Ladle.png", {.at = kLadleHome, .z = 1, .rotation = 347.21f});
    Ladle_Liquid =
        Ladle->add(Sprite::create("Ladel_Liquid_7.png"), {.at = {61, 168}, .z = 1, .visible = false});
    addBowlAndBottle();
    Spray_Cap->run(flipOpen("Lid open.mp3", {680, 116}, 50));
}

void Perfume_Popup::addJar(int jar) {
    const Placement onShelf{.at = Jar_Home[jar], .scale = upright()};
    Jar[jar] = addPicture("Perfume_Bottle.png", onShelf);
    // Liquid and shadow are children of the jar and move with it. The cap is a separate picture
    // because it leaves the jar.
    Jar_Liquid[jar] = createSprite(*Jar[jar], fullLiquid(jar), {30, 73}, -1);
    Jar_Liquid[jar]->setFlippedX(true);
    Jar_Shadow[jar] = createSprite(*Jar[jar], "PerfumeBottle_Shadow.png", {26, 8}, -1);
    Jar_Cap[jar] = addPicture("PerfumeBottle_Cap.png", onShelf);
}

// Adds the pieces from back to front, so that the colour and the liquid come between the back and
// the front of their vessel.
void Perfume_Popup::addBowlAndBottle() {
    addPicture("PerfumePopup_BowlShadow.png", {.at = {313, 177}});
    Bowl_Back = addPicture("PerfumePopup_bowl_Back.png", {.at = {316, 178}});
    // With a vertical scale of 0.8 the colour starts at 0.48, and each counted pour adds 0.16, up
    // to 0.96 after the third.
    Bowl_Colour = addPicture("PerfumePopup_BowlColor1.png",
                             {.at = {313, 172}, .scale = {1, 0.6f * scaleY}, .visible = false});
    addPicture("Perfume_Bottle_back.png", {.at = kBottle});
    for (int k = 1; k <= kPours; ++k) {
        Drop[k] = addPicture("Perfume_Drop.png", {.at = {290, 332}, .scale = upright(0.6f), .opacity = 0});
        Added_Mark[k] = addPicture("PerfumePopup_UppperAddBottle1.png",
                                   {.at = kMarkPlace[k], .scale = upright(), .visible = false});
    }
    Bowl_Front = addPicture("PerfumePopup_bowl_front.png", {.at = kBowl});
    Spray_Liquid = addPicture("PerfumePopup_SprayLiquid.png", {.at = {573, 194}});
    Spray_Front = addPicture("Perfume_Bottle_front.png", {.at = kBottle});
    Spray_Cap = addPicture("PerfumePopup_SprayBottleCap.png", {.at = kBottle});
}

void Perfume_Popup::Start_Vocal() {
    audio().playEffect("Let's make the Perfume.mp3");
    // While this runs on the dimmed background the ladle stays locked, but jars can already be
    // taken.
    Dim_Background->run(sequence(wait(4.0f), SoundAction("Add the Ingridiants.mp3", 4.0f)));
}

void Perfume_Popup::onTouchBegan() {
    for (int jar = 1; jar <= kJars; ++jar) {
        // Picking a jar makes the panel busy, so the same touch takes neither a second jar nor the
        // ladle.
        if (touched(Jar[jar]) && !Popup_Panel->hasActions()) pickJar(jar);
    }
    if (touched(Ladle) && isLadleFree()) {
        pickLadle();
    } else if (touched(Close_Button)) {
        // Comes before the button's sound, which it would otherwise cut off.
        hush();
        audio().playEffect("other button.mp3");
        // Closing by the button gives the perfume up, even one that has already been announced.
        isPerfumeDone = false;
        Close_Button->run(pulse(0.9f, upright()));
        scheduleOnce(&Perfume_Popup::RemovePerfumePopup, 0.8f);
    }
}

void Perfume_Popup::onTouchMoved() {
    if (!Picked_Jar && !isLadleHeld) return;
    const Handle<Sprite>& held = Picked_Jar ? Jar[Picked_Jar] : Ladle;
    held->setPosition(Touch_Point + kLift);
    held->setZOrder(kDraggedZ);

    const bool overBowl = reaches(Touch_Point, kOverBowl);
    if (Picked_Jar) {
        // The jar is let go before it is poured, so further moves of the same finger cannot pour
        // it again.
        if (overBowl) pourJar(std::exchange(Picked_Jar, 0));
    } else if (overBowl || reaches(Touch_Point, kHighOverBowl)) {  // the hint leads to the lower of the two
        scoop();
    }
}

void Perfume_Popup::onTouchEnded() {
    // The hint ends in the middle of the bowl, and a finger that heads there can pass beside the squares.
    const bool onBowl = touched(Bowl_Back);
    // Nothing is held any more if the jar was already poured during the drag, and then this does
    // nothing.
    if (const int jar = std::exchange(Picked_Jar, 0)) onBowl ? pourJar(jar) : putJarBack(jar);
    if (std::exchange(isLadleHeld, false)) onBowl ? scoop() : Touch_End_MovingSprite(*Ladle, kLadleHome);
}

void Perfume_Popup::pickJar(int jar) {
    hntPerfume->HideHint();
    Jar_Shadow[jar]->setVisible(false);
    Picked_Jar = Last_Jar = jar;
    // Two pours are done, so this jar may be the third. If it is put back, the next pick
    // overwrites it; after the third pour the count has moved on and the colour is fixed.
    if (Pour_Count == kPours - 1) Colour_Jar = jar;
    Popup_Panel->run(wait(1.5f));

    // Jars 4 and 8 stand at the right end of a shelf, so their caps land to the left: jar 4's at
    // {544, 660}, while jar 1's goes right to {234, 660}.
    const bool endsShelf = jar % kJarsPerShelf == 0;
    // Closing leaves the cap turned by -360, and the next flip has to start from 0.
    Jar_Cap[jar]->setRotation(0);
    Jar_Cap[jar]->stopActions();
    Jar_Cap[jar]->run(flipOpen("Jar Lid Open 1.mp3", Jar_Home[jar] + Vec2{endsShelf ? -73 : 73, -86}, 80));
}

void Perfume_Popup::pourJar(int jar) {
    // Later jars are still poured for show, but they neither count nor get a mark.
    if (Pour_Count < kPours) {
        ++Pour_Count;
        Added_Mark[Pour_Count]->setPicture(format("PerfumePopup_UppperAddBottle%d.png", jar));
        Added_Mark[Pour_Count]->setVisible(true);
    }
    Jar[jar]->setZOrder(1);
    Jar[jar]->stopActions();
    // The jar is back after 0.4 + 3.0 + 0.2 = 3.6 seconds, when its shadow returns. The cap
    // follows at 4.0, and the panel stays locked until 5.0, so no new pick can interrupt this.
    Jar[jar]->run(sequence(together(moveTo({261, 358}, 0.4f), rotateTo(110, 0.4f)), wait(3.0f),
                           together(moveTo(Jar_Home[jar], 0.2f), rotateTo(0, 0.2f))));
    Jar_Shadow[jar]->run(sequence(wait(3.6f), show()));
    Jar_Cap[jar]->run(
        sequence(wait(4.0f), together(jumpTo(Jar_Home[jar], 50, 1, 0.2f), rotateBy(-360, 0.2f))));
    Jar_Liquid[jar]->run(sequence(wait(0.4f), ImageChange(format("PerfumeBottle_Liquid_Less%d.png", jar)),
                                  wait(3.0f), ImageChange(fullLiquid(jar))));
    Popup_Panel->run(wait(5.0f));
    prtclPerfume->ResetParticle(false, Bowl_Back->position(), 3.0f);
    scheduleOnce(&Perfume_Popup::displayDrops, 0.4f);
}

// Undoes a pick without a pour: the count stays as it is, and the panel is locked for longer than
// the 0.3 seconds of the way back.
void Perfume_Popup::putJarBack(int jar) {
    Popup_Panel->run(wait(1.5f));
    for (const auto& [piece, turn] : {std::pair{Jar_Cap[jar], -360.0f}, {Jar[jar], 0.0f}}) {
        piece->stopActions();
        piece->run(together(SoundAction("Jar Lid Close 1.mp3", 0.65f), jumpTo(Jar_Home[jar], 50, 1, 0.3f),
                            rotateTo(turn, 0.3f)));
    }
    Jar_Shadow[jar]->run(sequence(wait(0.3f), show()));
    Jar[jar]->setZOrder(1);
}

// Uses the same three drops for the bowl and the bottle. Drop k sets out after k intervals, so
// with 0.7 they start at 0.7, 1.4 and 2.1 seconds. Each ends transparent, ready for the next use.
void Perfume_Popup::dripDrops(int jar, Vec2 from, Vec2 to, float interval) {
    for (int k = 1; k <= kPours; ++k) {
        Drop[k]->setPosition(from);
        Drop[k]->setColour(colourOf(jar));
        Drop[k]->run(sequence(wait(interval * static_cast<float>(k)), fadeTo(255, 0.1f),
                              together(SoundAction("color drops.mp3", 0.29f), moveTo(to, 0.1f)),
                              fadeTo(0, 0.1f)));
    }
}

void Perfume_Popup::displayDrops() {
    dripDrops(Last_Jar, {283, 332}, {283, 232}, 0.7f);
    if (Pour_Count <= kPours) {
        // Measured from the current height, which is settled by now, as the panel lock keeps pours
        // at least 5 seconds apart.
        const Scale fuller{1, Bowl_Colour->scale().y + 0.2f * scaleY};
        Bowl_Colour->run(sequence(wait(1.1f), show(), scaleTo(fuller, 0), tintTo(colourOf(Last_Jar), 1.0f)));
    }
    if (Pour_Count == kPours) {
        // Falls due 3.4 seconds after the third pour, before the panel is free again at 5.0. No
        // jar can thus be poured while the count is still 3, and this block runs once.
        scheduleOnce(&Perfume_Popup::EnableLadder, 3.0f);
        hntPerfume->OneWayHintAnimation(4.0f, {140, 109}, {316, 257}, -1, 1.0f);
        // Runs on the bowl's colour; on the dimmed background the prompt would lock the ladle that
        // it asks for.
        Bowl_Colour->run(sequence(wait(5.0f), SoundAction("Pore it.mp3", 5.0f)));
    }
}

// Going one past the last pour is the signal that the ladle may be used.
void Perfume_Popup::EnableLadder() { Pour_Count = kPours + 1; }

bool Perfume_Popup::isLadleFree() const {
    // The opacity doubles as a state: once the ladle has been used it no longer has the normal
    // value, and it cannot be taken again.
    return Ladle->opacity() == kNormal && !Dim_Background->hasActions() && !Popup_Panel->hasActions();
}

void Perfume_Popup::pickLadle() {
    if (Pour_Count > kPours) {
        isLadleHeld = true;
        hntPerfume->HideHint();
        return;
    }
    // Too early: the jars hop to say that they come first.
    for (int jar = 1; jar <= kJars; ++jar) {
        for (const Handle<Sprite>& piece : {Jar[jar], Jar_Cap[jar]}) {
            piece->stopActions();
            piece->run(jumpTo(Jar_Home[jar], 20, 2, 1.0f));
        }
    }
    // Keeps the ladle locked beyond the one-second hop, so quick taps do not restart it.
    Dim_Background->run(wait(2.2f));
}

// Reached from a drag or a release; both must leave the ladle unheld, or it would follow the
// finger again.
void Perfume_Popup::scoop() {
    constexpr Vec2 kRaised{273, 435};
    isLadleHeld = false;
    Ladle->setOpacity(kFinished);
    // Outlasts the popup, which goes 1.5 + 6.0 = 7.5 seconds from now, so no jar can be taken in
    // that time.
    Popup_Panel->run(wait(15.0f));
    Ladle->setZOrder(1);
    Bowl_Front->setZOrder(1);
    prtclPerfume->ResetParticle(false, Spray_Front->position(), 5.0f);

    Ladle->setPosition(kRaised);
    Ladle->run(sequence(moveTo({276, 289}, 0.5f), moveTo(kRaised, 0.5f),
                        together(moveTo({453, 471}, 0.7f), rotateTo(300, 0.7f))));
    // Runs beside the sequence above, which is over after 1.7 seconds, and takes the ladle out of
    // view at 5.0.
    Ladle->run(sequence(wait(5.0f), moveTo(kParked, 0.2f)));
    Ladle_Liquid->setPicture(format("Ladel_Liquid_%d.png", Last_Jar));
    Ladle_Liquid->run(sequence(wait(0.5f), show(), tintTo(colourOf(Colour_Jar), 0.1f)));
    // The last drop sets out 1.5 + 3 × 0.8 = 3.9 seconds after the scoop, so the bottle is capped
    // only after it.
    Spray_Cap->run(sequence(wait(5.0f),
                            together(SoundAction("Jar Lid Close 1.mp3", 0.6f), jumpTo(kBottle, 50, 1, 0.4f)),
                            rotateTo(0, 0)));
    scheduleOnce(&Perfume_Popup::displaySprayDrops, 1.5f);
}

void Perfume_Popup::displaySprayDrops() {
    const Colour colour = colourOf(Colour_Jar);
    // Lifts the drops and the bottle above the ladle, which lies at 1.
    for (const Handle<Sprite>& each : {Drop[1], Drop[2], Drop[3], Spray_Liquid, Spray_Front, Spray_Cap}) {
        each->setZOrder(2);
    }
    dripDrops(Colour_Jar, {572, 390}, {572, 210}, 0.8f);
    Spray_Liquid->run(sequence(wait(0.8f), tintTo(colour, 1.0f)));

    // The result is handed over here, 6 seconds before the popup goes, so it is already set when
    // the popup is removed.
    R1 = colour.red;
    G1 = colour.green;
    B1 = colour.blue;
    isPerfumeDone = true;
    scheduleOnce(&Perfume_Popup::RemovePerfumePopup, 6.0f);
}

void Perfume_Popup::Touch_End_MovingSprite(Node& sprite, Vec2 home) {
    // The half second passed here is a little longer than the 0.45 seconds of the slide home.
    Touch_Method(0.5f);
    sprite.run(sequence(backOut(moveTo(home, 0.45f)), ZorderLocal(1)));
}

// Stopping the background's actions also drops a spoken line that is still waiting there, and ends
// the ladle lock that they formed.
void Perfume_Popup::hush() {
    audio().stopAllEffects();
    Dim_Background->stopActions();
}

// Leaves the result flag alone, unlike the close button, and removes the popup without a delay.
void Perfume_Popup::ClosePerfume() {
    hush();
    RemovePerfumePopup();
}

void Perfume_Popup::RemovePerfumePopup() {
    Touch_Enable();  // the timer that would end an input lock of this popup goes with it
    // Removal also lowers the flag that was raised for this popup, since it is tied to the node.
    removeFromParent();
}

}  // namespace game
