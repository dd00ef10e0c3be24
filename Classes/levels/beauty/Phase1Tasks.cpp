// What each tool does as the finger moves it, and what happens when its task is done.

#include <utility>

#include "Classes/levels/beauty/Phase1_ReadyPrincess.h"

namespace game {
namespace {

using Slots = std::vector<const char*>;

// Six steps of 0.0005 add 0.003 a move to the counter, and 6 x 0.05 = 0.3 percent to the bar. That
// is the towel's pace too: about 334 rubbing moves finish the task.
constexpr int kCombStepsPerMove = 6;
constexpr const char* kTangles = "HAir_not_Set";
const Slots kLeftStrayLocks = {"6", "7", "1"};
const Slots kRightStrayLocks = {"1", "2", "3", "4"};
constexpr Vec2 kCrownPlace{467, 792};

constexpr int kFullFoam = 250;
constexpr const char* kYellowTeeth = "Teeth_Yellow";
constexpr const char* kDirt = "face_Dirt";

const Slots kOldDress = {"New_Body/Dress_1", "New_Body/Skirt_1"};
const Slots kNewDress = {"New_Body/Dress_2", "New_Body/Skirt_2"};
constexpr Vec2 kWaist{470, 462};
constexpr const char* kDressPraise[] = {"Awesome Dress.mp3", "My Favorite One.mp3", "I Love It.mp3",
                                        "Uuhh,Very Unique.mp3", "Fantastic One.mp3"};

void setAlpha(Skeleton& girl, const Slots& slots, float alpha) {
    for (const char* slot : slots) girl.setSlotAlpha(slot, alpha);
}

/// How much a move makes the dress grow: nothing, if the finger has left the ways to the princess.
float dressGrowth(Vec2 from, Vec2 to) {
    // A move to (150, 400) gives 0.005 and one to (300, 400) gives 0.01. A move to (400, 600) fits
    // neither way and gives 0, on which carryDress shrinks the dress to its smallest size.
    if (to.x < 486 && to.y < 486) return to.x < 180 ? 0.005f : 0.01f;
    if (from.x < 700 && to.x > 486 && to.y < 786) return 0.01f;
    return 0;
}

}  // namespace

void Phase1_ReadyPrincess::useTool() {
    if (Current_Tool != kNoTool) hideUI();
    switch (Current_Tool) {
        case kComb: comb(); break;
        case kBrush: brush(); break;
        case kGlass: carryGlass(); break;
        case kTowel: wipe(); break;
        case kDress: carryDress(); break;
        case kPerfume: spray(); break;
        default: break;
    }
}

// Judges by the opacity that finishRubbing sets, not by Task_Done. The argument must be a tool of
// the panel, since the array has no place for kGlass.
bool Phase1_ReadyPrincess::isUnfinished(ToolNumber tool) const { return Tool[tool]->opacity() == kNormal; }

bool Phase1_ReadyPrincess::rubs(const Node& tool, const Node& zone) const {
    return isUnfinished(Current_Tool) && tool.box().intersects(zone.box());
}

// Called on each rubbing move, but the flag lets a sound start only once in half a second.
// soundReset then stops it and lowers the flag, so the noise ends soon after the rubbing does.
void Phase1_ReadyPrincess::playRubSound(const char* file) {
    if (std::exchange(isRubSoundOn, true)) return;
    Rub_Sound_ID = audio().playEffect(file);
    scheduleOnce(&Self::soundReset, 0.5f);
}

void Phase1_ReadyPrincess::soundReset() {
    audio().stopEffect(Rub_Sound_ID);
    isRubSoundOn = false;
    Perfume_Spray->stop();
}

void Phase1_ReadyPrincess::setProgressVisible(bool visible) {
    Progress_Back->setVisible(visible);
    Progress_Bar->setVisible(visible);
}

void Phase1_ReadyPrincess::setProgress(float percent) {
    Bar_Percent = percent;
    Progress_Bar->setPercentage(percent);
}

// Current_Tool must still be the rubbed tool. It is cleared here, so the rest of the stroke does
// nothing and endStroke puts nothing down: the caller has to move the picture out of the hand
// itself.
void Phase1_ReadyPrincess::finishRubbing() {
    Tool[Current_Tool]->setOpacity(kFinished);
    Tool[Current_Tool]->setVisible(true);
    Current_Tool = kNoTool;
    Hint_Image->setScale(0);
    setProgress(0);
    setProgressVisible(false);
    Touch_Method(0.6f);
}

void Phase1_ReadyPrincess::comb() {
    // Her sad animation would otherwise cut in on the combing. putDown sets its timer again if the
    // task is left unfinished.
    unschedule(&Self::sadAnim);
    Comb_In_Hand->setPosition(Touch_Point + Vec2{0, 80});
    if (!rubs(*Comb_In_Hand, *Hair_Zone) || Touch_Point.x <= 200) return;

    playRubSound("comb.mp3");
    for (int step = 0; step < kCombStepsPerMove; ++step) {
        if (Task_Counter >= 1) return finishCombing();
        Task_Counter += 0.0005f;
        setProgress(Bar_Percent + 0.05f);
        Girl->setSlotAlpha(kTangles, 1 - Task_Counter);
        followComb();
    }
}

// Called up to six times a move, so the animation is set only when the finger crosses x = 500. The
// stray locks of that side fade at the same moment: with the counter at 0.4 they get alpha 0.6.
void Phase1_ReadyPrincess::followComb() {
    const bool left = Touch_Point.x <= 500;
    const CombSide side = left ? CombSide::Left : CombSide::Right;
    if (std::exchange(Comb_Side, side) == side) return;
    Girl->setAnimation(kTrack, left ? "Comb_Apply_Left" : "Comb_Apply_Right", true);
    setAlpha(*Girl, left ? kLeftStrayLocks : kRightStrayLocks, 1 - Task_Counter);
}

void Phase1_ReadyPrincess::finishCombing() {
    Task_Done[kComb] = true;
    finishRubbing();
    Menu_Button->setScale(upright());
    Camera_Button->setScale(upright());
    sendHome(kComb, *Comb_In_Hand);
    // The stray locks still have the alpha of their last crossing, so they are cleared along with
    // the tangles.
    for (const Slots& slots : {Slots{kTangles}, kLeftStrayLocks, kRightStrayLocks}) setAlpha(*Girl, slots, 0);

    // The falling picture gives way to the crown that moves with her head.
    Crown_Drop->run(sequence(moveTo(kCrownPlace, 0.3f), hide()));
    Girl->run(sequence(wait(0.3f), FadeInSlot(0, "Crown")));
    rejoice("Happy_EB_Yellow", "girl_dressup_happy.mp3");
    P1_Prtcl->ResetParticle(false, kCrownPlace, 0.1f);
    logDebug(format("Zero cntMOVE %f", Task_Counter));
}

void Phase1_ReadyPrincess::brush() {
    Brush_In_Hand->setPosition(Touch_Point + Vec2{80, 120});
    Lock_Sprite->setScale(2);
    Lock_Sprite->setPosition(Touch_Point + Vec2{140, 120});
    if (isUnfinished(kBrush)) setProgressVisible(true);
    if (!rubs(*Lock_Sprite, *Mouth_Foam)) return;

    playRubSound("Teeth brush.mp3");
    // The opacity is the counter: 250 rubs raise it from 0 to 250 and the next one ends the
    // brushing, with the bar at 250 x 0.39 = 97.5 percent. Halfway, at 125, the yellow has alpha
    // 0.5.
    if (Mouth_Foam->opacity() >= kFullFoam) return finishBrushing();
    const int foam = Mouth_Foam->opacity() + 1;
    Mouth_Foam->setOpacity(foam);
    Mouth_Foam_Follower->setOpacity(foam + 1);
    Girl->setSlotAlpha(kYellowTeeth, 1 - static_cast<float>(foam) / kFullFoam);
    setProgress(Bar_Percent + 0.39f);
}

// Leaves Task_Done[kBrush] unset, so the towel is refused until rinse() has run. The eyes and the
// toothpaste picture are put right here because endStroke will find no tool in hand.
void Phase1_ReadyPrincess::finishBrushing() {
    finishRubbing();
    // Combing left the counter at 1 or more, and the towel counts in the same field. Without this
    // its first rub would end the task.
    Task_Counter = 0;
    Eye_Rotation_End();
    P1_Prtcl->ResetParticle(false, Mouth_Foam->position(), 0);
    Mouth_Foam->setOpacity(255);
    Tool[kToothpaste]->setVisible(true);
    Brush_In_Hand->setPosition(kParked);
    audio().playEffect("THORN PUT.mp3");
    showUI();

    Brush_Plate->run(sequence(wait(0.2f), moveTo({482, 100}, 0.2f)));
    Brush_Glass->run(sequence(wait(0.2f), moveTo(kGlassPlace, 0.2f)));
    hntP1->OneWayHintAnimation(1.0f, {468, 290}, {468, 433 - I5_Height / 2}, -1, 1.0f);
}

void Phase1_ReadyPrincess::carryGlass() {
    Brush_Glass->setPosition(Touch_Point + kLift);
    if (Brush_Glass->box().intersects(Mouth_Foam->box())) rinse();
}

void Phase1_ReadyPrincess::rinse() {
    Task_Done[kBrush] = true;
    Current_Tool = kNoTool;
    Mouth_Foam_Follower->setVisible(false);
    showUI();
    // The glass is set down at x = 473, where offerTouchToTools would let it be taken again, and
    // is gone after 1.3 s. The lock outlasts that and the 2.74 s before her happy mood.
    Lock_Sprite->run(wait(3.0f));
    Touch_Method(0.6f);

    const Vec2 setDown{473, 328 - I5_Height / 2};
    Brush_Glass->setPosition({476, 385 - I5_Height / 2});
    Brush_Glass->run(sequence(wait(0.4f), hide(), place(setDown), ImageChange("Phase1_GlassEmpty.png"),
                              wait(0.4f), show(), moveTo({1473, setDown.y}, 0.5f)));
    Glass_Up->run(sequence(wait(0.4f), show(), wait(0.5f), hide()));
    Brush_Plate->run(sequence(wait(0.9f), moveTo(kPlateOffstage, 0.5f)));

    unschedule(&Self::brushYellow);
    Girl->setAnimation(kTrack, "Water_Split");
    scheduleOnce(&Self::happyAnim, 2.74f);
    audio().playEffect("girl_Water_Split.mp3");
    P1_Prtcl->ResetParticle(false, Mouth_Foam->position(), 3.0f);
    Background->run(sequence(wait(3.0f), SoundAction("Hmmmm,shiney.mp3", 2.0f)));
}

void Phase1_ReadyPrincess::wipe() {
    Towel_In_Hand->setPosition(Touch_Point + kLift);
    Towel_Hit->setPosition(Touch_Point + kLift);
    if (!Task_Done[kTowel]) setProgressVisible(true);
    if (!rubs(*Towel_Hit, *Face_Zone)) return;

    playRubSound("towel RUB.mp3");
    if (Task_Counter >= 1) return finishWiping();
    Task_Counter += 0.003f;
    setProgress(Bar_Percent + 0.3f);
    Girl->setSlotAlpha(kDirt, 1 - Task_Counter);
    // The first rub of a stroke starts the animation, once the idle mood that would replace it is
    // stopped. endStroke lowers the flag for the next stroke.
    if (!std::exchange(isTowelAnimOn, true)) {
        stopIdling();
        Girl->setAnimation(kTrack, "Towel_Apply", true);
    }
}

void Phase1_ReadyPrincess::finishWiping() {
    Task_Done[kTowel] = true;
    finishRubbing();
    showUI();
    Towel_In_Hand->setPosition(kParked);
    Girl->setSlotAlpha(kDirt, 0);
    P1_Prtcl->ResetParticle(false, Face_Zone->position(), 0.1f);
    audio().playEffect("Face looks clean.mp3");
    scheduleOnce(&Self::happyAnim, 0);
    logDebug(format("Zero cntMOVE %f", Task_Counter));
}

void Phase1_ReadyPrincess::carryDress() {
    Dress_In_Hand->setPosition(Touch_Point + kLift);
    Drag_To = Touch_Point;
    const float size = Dress_In_Hand->scale().x;
    // Over the princess a size of 0.7 is enough; at 0.95 the dress goes on wherever it is. Growing
    // by 0.01 a move from 0.4, it needs about 30 moves for the first and 55 for the second.
    if (size >= 0.7f && Drag_To.x > 300 && Drag_To.x < 550) {
        putDressOn(0.3f);
    } else if (size >= 0.95f) {
        putDressOn(0.2f);
    } else if (distance(Drag_From, Drag_To) > 1) {
        const float growth = dressGrowth(Drag_From, Drag_To);
        Dress_In_Hand->setScale(upright(growth > 0 ? size + growth : kSmallestDress));
    }
    Drag_From = Drag_To;
}

void Phase1_ReadyPrincess::putDressOn(float seconds) {
    scheduleOnce(&Self::happyAnim, 0.2f);
    Current_Tool = kNoTool;
    Tool[kDress]->setVisible(true);
    Dress_In_Hand->run(
        sequence(together(moveTo(kWaist + Vec2{0, I5_Height / 2}, seconds), scaleTo(upright(), seconds)),
                 place(kParked)));
    // The dress can be put on again, but only the first time changes her clothes and brings
    // praise. The flag is raised before the fades start, so settleDress can complete them if they
    // are cut short.
    if (std::exchange(Task_Done[kDress], true)) return;

    showUI();
    P1_Prtcl->ResetParticle(false, kWaist, 0.3f);
    Hint_Image->setScale(0);
    for (const char* slot : kNewDress) Girl->run(FadeInSlot(0.2f, slot));
    for (const char* slot : kOldDress) Girl->run(FadeOutSlot(0.2f, slot));
    audio().stopAllEffects();
    audio().playEffect(randomOf(kDressPraise));
}

void Phase1_ReadyPrincess::settleDress() {
    setAlpha(*Girl, kNewDress, Task_Done[kDress] ? 1 : 0);
    setAlpha(*Girl, kOldDress, Task_Done[kDress] ? 0 : 1);
}

void Phase1_ReadyPrincess::spray() {
    // Has to come before playRubSound, which raises the flag. Particles and sound then restart
    // together, every half second of spraying.
    if (!isRubSoundOn) Perfume_Spray->restart();
    playRubSound("spray.mp3");
    Perfume_Spray->setPosition(Touch_Point + Vec2{-2, 172});
    Bottle_In_Hand->setPosition(Touch_Point + kLift);
    // Spraying counts only from x = 300 on. isSprayed tells putBottleDown that the perfume of this
    // bottle is used up.
    if (Touch_Point.x >= 300) Task_Done[kPerfume] = isSprayed = true;
}

}  // namespace game
