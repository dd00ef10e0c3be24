/*
 * Runs a carousel of three princes and hands the chosen one's number and clothes to the globals.
 * View_Start() builds the princes and holds input back with Is_Busy during an intro spin, until
 * StartTouch() lifts the lock. turn() then moves Centre_Prince round the ring, and onTouchEnded()
 * accepts a tap on that prince alone. choose() writes the globals and leaves a second later.
 * Centre_Prince and WhichCharacter count from 1, the arrays from 0.
 */
#include "Classes/levels/prince/Character_Selection.h"

#include "Classes/levels/prince/Phase7_MenDressup.h"

namespace game {
namespace {

constexpr Vec2 kLeft{187, 393}, kFront{387, 342}, kRight{563, 400};
constexpr float kFrontScale = 0.85f, kSideScale = 0.7f;
constexpr float kStepSeconds = 0.5f;
// Must outlast the intro spin: a wait of 2 s and three glides of 0.5 s make 3.5 s, which leaves
// half a second before StartTouch() unlocks the buttons.
constexpr float kIntroSeconds = 4.0f;

struct Step {
    Vec2 place;
    float scale;
    int z;
};

struct Candidate {
    const char* pickSound;
    int shirt, pent, shoes;
    float plateY;
    Step start;
    /// One full turn, back to the start.
    std::array<Step, 3> spin;
    /// The z-orders of all three when he comes to the front: by the next button, and by the previous one.
    std::array<int, 3> zAfterNext, zAfterPrevious;
};

constexpr const char* Prince_Names[] = {"Alex", "John", "William"};

// In the order of their names.
constexpr Candidate kCandidates[] = {
    {.pickSound = "other button.mp3",
     .shirt = 2,
     .pent = 10,
     .shoes = 10,
     .plateY = 402,
     .start = {kRight, kSideScale, 1},
     .spin = {{{kFront, kSideScale, 2}, {kLeft, kFrontScale, 1}, {kRight, kSideScale, 1}}},
     .zAfterNext = {3, 1, 2},
     .zAfterPrevious = {3, 1, 1}},
    {.pickSound = "other button.mp3",
     .shirt = 7,
     .pent = 7,
     .shoes = 7,
     .plateY = 388,
     .start = {kFront, kFrontScale, 2},
     .spin = {{{kLeft, kSideScale, 2}, {kRight, kSideScale, 1}, {kFront, kFrontScale, 3}}},
     .zAfterNext = {2, 3, 1},
     .zAfterPrevious = {1, 3, 1}},
    {.pickSound = "Other button.mp3",
     .shirt = 5,
     .pent = 4,
     .shoes = 1,
     .plateY = 388,
     .start = {kLeft, kSideScale, 1},
     .spin = {{{kRight, kFrontScale, 1}, {kFront, kSideScale, 2}, {kLeft, kSideScale, 2}}},
     .zAfterNext = {1, 1, 3},
     .zAfterPrevious = {2, 1, 3}},
};

// The z-order comes first, so that a prince passes in front of or behind the others for the whole
// move and not just at its end.
Action glide(const Step& step) {
    return sequence(ZorderLocal(step.z),
                    together(moveTo(step.place, kStepSeconds), scaleTo(upright(step.scale), kStepSeconds)));
}

void sayName(int index) { audio().playEffect(format("%s.mp3", Prince_Names[index])); }

}  // namespace

void Character_Selection::init() {
    isTryPopupOpen.lower();
    RunningPhase = 7;
    announceScreen("ZKVD : Price_Selection");
    select_particle = add(ParticleSetup::create(), {.z = 100});
    Background = createSprite(*this, "Phase7_Background.png", kCentre);
    Btn_Menu = add(Sprite::create("UI_menu.png"), {.at = {60, 952}, .scale = upright(), .z = 100});
    Btn_Camera = add(Sprite::create("UI_camera.png"), {.at = {160, 952}, .scale = upright(), .z = 100});
    photoFrame_.build(*this, PhotoFrame::kUnsqueezed, Frame_IsOpen, [this] { return photograph(); });
    Background->run(wait(1.5f));
    addStoryPanel(100, scaleY);
}

void Character_Selection::View_Start() {
    Is_Busy = true;
    Btn_Next = add(Sprite::create("UI_next.png"), {.at = {700, 221}, .scale = upright(), .z = 10});
    Btn_Prev = add(Sprite::create("UI_pre.png"), {.at = {47, 221}, .scale = upright(), .z = 10});
    for (int index = 0; index < kPrinceCount; ++index) addPrince(index);
    playIntroSpin();
}

void Character_Selection::addPrince(int index) {
    const Candidate& prince = kCandidates[index];
    const auto plate = add(Sprite::create("Name_Button.png"),
                           {.at = {420, prince.plateY}, .scale = upright(), .z = 10, .visible = false});
    const TextStyle lettering{.font = "Neuton-Extrabold.ttf",
                              .size = 45,
                              .colour = {246, 228, 108},
                              .outline = {{225, 123, 23}, 2}};
    Name_Labels[index] =
        plate->add(Label::create(Prince_Names[index], lettering), {.at = plate->size().centre()});
    Name_Plates[index] = plate;

    const auto [place, scale, z] = prince.start;
    Princes[index] = add(Sprite::create(format("charecter_selection_char%d.png", index + 1)),
                         {.at = place, .scale = upright(scale), .z = z});
    // As his child, the shadow moves and scales with him, and z -1 draws it behind his picture.
    Prince_Shadows[index] = createSprite(*Princes[index], "Shadow.png", {187, 20}, -1);
}

// John, for example, starts at the front, glides left, then right, then back to the front. Every
// spin ends at its own start, so Centre_Prince needs no change.
void Character_Selection::playIntroSpin() {
    for (int index = 0; const Candidate& prince : kCandidates) {
        const auto& [first, second, third] = prince.spin;
        Princes[index++]->run(sequence(wait(2.0f), glide(first), glide(second), glide(third)));
    }
    scheduleOnce(&Character_Selection::StartTouch, kIntroSeconds);
}

void Character_Selection::StartTouch() {
    Is_Busy = false;
    // Centre_Prince is read now, not when the timer was set: if the Back key unlocked the buttons
    // early, another prince may stand at the front.
    Name_Plates[Centre_Prince - 1]->setVisible(true);
}

Photo Character_Selection::photograph() {
    const ScopedHide hidden{Btn_Next, Btn_Prev, Btn_Menu, Btn_Camera};
    return capture({this});
}

void Character_Selection::onTouchBegan() {
    if (isBlocked()) return;
    if (touched(Btn_Next)) {
        turn(1);
    } else if (touched(Btn_Prev)) {
        turn(-1);
    } else if (touched(Btn_Menu)) {
        pressExit(*Btn_Menu, &SceneLayer::redirLevel);
    } else if (touched(Btn_Camera)) {
        photoFrame_.pressCamera(*Btn_Camera, upright());
        Touch_Method(2.0f);
    }
}

void Character_Selection::turn(int direction) {
    Tap_Sound();
    Touch_Method(1.0f);
    // Adding kPrinceCount keeps the left side of % from going below zero, where C++ would give a
    // negative index. From Alex, index 0, the previous button gives (0 - 1 + 3) % 3 = 2, William.
    const int front = (Centre_Prince - 1 + direction + kPrinceCount) % kPrinceCount;
    Centre_Prince = front + 1;

    const Candidate& arriving = kCandidates[front];
    const auto& zOrders = direction > 0 ? arriving.zAfterNext : arriving.zAfterPrevious;
    // Walks the ring from the new front prince. When the next button brings William forward, Alex
    // goes to the left and John to the right. zOrders is indexed by prince, not by place.
    for (int index = front; const Vec2 place : {kFront, kLeft, kRight}) {
        // The Back key unlocks the buttons during the intro, whose spin must not add itself to the turn.
        Princes[index]->stopActions();
        Princes[index]->run(glide({place, index == front ? kFrontScale : kSideScale, zOrders[index]}));
        Name_Plates[index]->setVisible(index == front);
        index = (index + 1) % kPrinceCount;
    }
    sayName(front);
}

void Character_Selection::onTouchEnded() {
    if (isBlocked() || Background->hasActions()) return;
    const auto& front = Princes[Centre_Prince - 1];
    // An arriving prince is below full scale while he glides, so he can be chosen only once he is
    // in place.
    if (touched(front) && front->scale().x >= kFrontScale) choose(Centre_Prince - 1);
}

void Character_Selection::choose(int index) {
    const Candidate& prince = kCandidates[index];
    WhichCharacter = index + 1;
    SelectedShirt = prince.shirt;
    SelectedPent = prince.pent;
    SelectedShoes = prince.shoes;
    // 0 means none, so a crown or coat from an earlier visit does not turn up on him.
    SelectedCrown = SelectedCoat = 0;

    sayName(index);
    audio().playEffect(prince.pickSound);
    Touch_Disable();
    // A Touch_Enable that is still scheduled would lift the lock during the second before
    // Navigate().
    unschedule(&SceneLayer::Touch_Enable);
    demoClass::QEBPromotion_HideMoreButton();
    scheduleOnce(&Character_Selection::Navigate, 1.0f);
    select_particle->ResetParticle(false, Princes[index]->position(), 0.2f);
}

void Character_Selection::Navigate() { leaveFor(Phase7_MenDressup::createScene, 0); }

// A press ends the intro lock or closes the photo; otherwise it skips the story, and it reaches
// Replace_Level() only if skipStory() returns false.
void Character_Selection::onBackKey() {
    if (Is_Busy || Frame_IsOpen) {
        Is_Busy = false;
        photoFrame_.Close_Action();
    } else if (!skipStory()) {
        Replace_Level();
    }
}

}  // namespace game
