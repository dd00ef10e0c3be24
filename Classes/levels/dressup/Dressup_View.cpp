/*
 * Builds the dress-up screen, sends taps and the Back key to the right button, and runs the
 * closing steps of the level. Start_Vocal brings in the wardrobe, and offerDone, called once every
 * category has been used, brings in the Done button, which leads to Done_Action and the Share
 * button. Opacity doubles as state: marking Background or Menu_Button records that a step has been
 * taken and must not be taken again.
 */
#include "Classes/levels/dressup/Dressup_View.h"

namespace game {
namespace {

constexpr int kButtonZ = 99;
constexpr float kMenuX = 55, kCameraX = 155, kDoneX = 617, kNextX = 717;
constexpr Vec2 kOutOfView{0, 300};
constexpr float kIntroSeconds = 2.7f;

Vec2 inTopBar(float x) { return {x, 970 + I5_Height}; }
Action glide(Vec2 offset) { return elasticOut(moveBy(offset, 1.0f)); }
Action beckon() { return forever(pulse(0.95f, 1, 0.5f)); }

}  // namespace

void Dressup_View::init() {
    announceScreen("ZirvelZKVDPlendo : PrincessDressup");
    RunningPhase = 5;
    addStoryPanel(100000);
    Particle_Layer = add(ParticleSetup::create(), {.z = 101});
    Background = createSprite(*this, "dressUpBg.png", kCentre);
    addTopBar();
    photoFrame_.build(*this, PhotoFrame::kSqueezed, isPhotoOpen, [this] { return photograph(); });
    // Has to come before addPrincess, whose Maintain_Dress looks up thumbnails that are put on the
    // shelves here.
    addWardrobe();
    addPrincess();
    addChecklist();
    squeezeLayer(*Background);
}

void Dressup_View::addTopBar() {
    Menu_Button = createSprite(*this, "UI_menu.png", inTopBar(kMenuX), kButtonZ);
    // Share and Done are created out of sight; Done_Action and offerDone bring them into the top
    // bar later.
    Share_Button = createSprite(*this, "UI_share.png", kParked, kButtonZ);
    Camera_Button = createSprite(*this, "UI_camera.png", inTopBar(kCameraX), kButtonZ);
    Next_Button = createSprite(*this, "UI_next.png", inTopBar(kNextX), kButtonZ);
    Done_Button = createSprite(*this, "UI_done.png", kParked, kButtonZ);
}

void Dressup_View::addChecklist() {
    Checklist_Button = createSprite(*this, "Dressup_Checklist_Btn.png", {996, 84 - I5_Height}, kButtonZ);
    // The ticks follow the order of kCategories. A line is done once something from its category
    // has been put on, and taking it off again does not undo that.
    checklist_.build(*this,
                     {.isOpen = &isChecklistOpen,
                      .z = 100,
                      .sheet = "Dressup_Checklist.png",
                      .tick = "Dressup_Right.png",
                      .ticks = {{284, 568}, {563, 568}, {347, 431}, {520, 431}, {283, 300}, {577, 299}},
                      .isDone = [this](int line) { return Category_Used[kCategories[line]]; },
                      .closeButton = Checklist::CloseButton::SlidesIn,
                      .slideOutSeconds = 0.5f});
}

void Dressup_View::View_Start() { scheduleOnce(&Dressup_View::Start_Vocal, 1.0f); }

void Dressup_View::Start_Vocal() {
    Checklist_Button->run(
        sequence(wait(kIntroSeconds), together(glide({-300, 0}), SoundAction("panel open.mp3", 1.0f))));
    const Action enter = sequence(wait(kIntroSeconds), glide(SubPanel::kTravel));
    Main_Panel->run(enter);
    for (const Category category : kCategories) Category_Item[category]->run(enter);
    // isTapLocked starts out true, so taps have been ignored since the scene was made. This timer
    // lifts the lock after 2.7 seconds, just as the glides begin.
    lockTaps(kIntroSeconds);
    audio().playEffect("It's Zirvel Princess Dress Up Time.mp3");
}

void Dressup_View::onTouchBegan() {
    if (isPhotoOpen) return photoFrame_.touchBegan(Touch_Point);
    if (isChecklistOpen || isStatingScreen || isTapLocked) return;

    // Both exits test and mark the same button, so pressing Next also rules out Menu, and the
    // other way round, while the pulse delays the change of scene.
    const bool mayLeave = Menu_Button->opacity() == kNormal;
    if (touched(Checklist_Button)) {
        // CheckedList_Open sets this flag too, but only after the button's pulse; setting it here
        // keeps a second tap from getting through in between.
        isChecklistOpen = true;
        press(*Checklist_Button, &Dressup_View::CheckedList_Open);
    } else if (touched(Menu_Button) && mayLeave) {
        audio().stopAllEffects();
        Menu_Button->setOpacity(kMarked);
        press(*Menu_Button, &Dressup_View::Replace_Level);
    } else if (touched(Next_Button) && mayLeave) {
        Menu_Button->setOpacity(kMarked);
        press(*Next_Button, &Dressup_View::Replace_Next);
    } else if (touched(Done_Button) && Done_Button->opacity() == kNormal) {
        Done_Button->setOpacity(kMarked);
        press(*Done_Button, &Dressup_View::Done_Action);
    } else if (touched(Share_Button)) {
        tapShare();
    } else if (touched(Camera_Button)) {
        photoFrame_.pressCamera(*Camera_Button);
    }
}

void Dressup_View::onBackKey() {
    const bool takingPicture = Camera_Button->opacity() != kNormal || Share_Button->opacity() == kMarked;
    if (takingPicture || skipStory()) return;

    if (isPhotoOpen) {
        photoFrame_.Close_Action();
    } else if (isChecklistOpen) {
        checklist_.dismiss();
    } else {
        Replace_Level();
    }
}

// The action runs only after the pulse has ended. Callers therefore set their flag or opacity
// before they call this, or a quick second tap could start the action twice.
void Dressup_View::press(Node& button, void (Dressup_View::*then)()) {
    OtherButton_Sound();
    button.run(sequence(pulse(0.95f), call(this, then)));
}

void Dressup_View::tapShare() {
    constexpr float kBusySeconds = 3.0f;
    Share_Button->setOpacity(kMarked);
    // The fade lasts as long as the tap lock, so the button is back to normal when taps count
    // again.
    Share_Button->run(fadeTo(kNormal, kBusySeconds));
    lockTaps(kBusySeconds);
    press(*Share_Button, &Dressup_View::Share_Action);
}

// Slot_Change calls this only while Background is at normal opacity, so marking it first makes the
// offer happen once. The checklist flag is set a second ahead of the opening to hold off taps in
// the meantime.
void Dressup_View::offerDone() {
    Background->setOpacity(kMarked);
    isChecklistOpen = true;
    scheduleOnce(&Dressup_View::CheckedList_Open, 1.0f);

    Done_Button->setPosition({kDoneX, 1270});
    Done_Button->run(beckon());
    // This runs beside the pulse, not after it, because a sequence would never get past an action
    // that repeats forever. The offset is taken from the current position, since glide moves by a
    // distance and not to a place.
    Done_Button->run(glide(inTopBar(kDoneX) - Done_Button->position()));
}

void Dressup_View::Done_Action() {
    Particle_Layer->ResetParticle(true, kCentre, 1.0f);
    audio().playEffect("Wow this is so perfect look,Thank you for your help.mp3");

    // Share starts 300 above the camera button's place and glides down into it while the camera
    // button moves up by the same 300.
    Share_Button->setPosition(inTopBar(kCameraX) + kOutOfView);
    Share_Button->run(glide(kOutOfView * -1));
    Camera_Button->run(glide(kOutOfView));
    Done_Button->run(glide(kOutOfView));
    Checklist_Button->run(glide(kOutOfView * -1));

    Main_Panel->setPosition(kParked);
    Category_Menu->setPosition(kParked);
    subPanel_.park();
    Next_Button->run(beckon());
}

ScopedHide Dressup_View::Hide_all() const {
    std::vector<Handle<Node>> controls = subPanel_.nodes();
    controls.insert(controls.end(), {Menu_Button, Camera_Button, Next_Button, Done_Button, Checklist_Button,
                                     Main_Panel, Category_Menu});
    return ScopedHide{controls};
}

Photo Dressup_View::photograph() {
    // The result needs a name: an unnamed temporary would end at the semicolon, and the buttons
    // would be back before the picture is taken.
    const ScopedHide hidden = Hide_all();
    return capture({this});
}

void Dressup_View::Share_Action() {
    const auto shot = [this] {
        // A shorter list than in Hide_all is enough, since Share comes into view only in
        // Done_Action, which also sends away the wardrobe, the Done button and the checklist
        // button.
        const ScopedHide buttons{Camera_Button, Menu_Button, Share_Button, Next_Button};
        return capture({this}, Cache::Kept);
    };
    whenTaken(*this, shot, [](const Photo& photo) { photo.share(); });
}

void Dressup_View::Tap_Sound() { audio().playEffect("main panel tap.mp3"); }

void Dressup_View::OtherButton_Sound() { audio().playEffect("other button.mp3"); }

void Dressup_View::lockTaps(float seconds) {
    isTapLocked = true;
    scheduleOnce(&Dressup_View::Tap_Reset, seconds);
}

// Only Appricaition asks for this lock. A prompt takes it without asking, so praise gives way to
// prompts and not the reverse.
void Dressup_View::lockVoice(float seconds) {
    isVocalPlaying = true;
    scheduleOnce(&Dressup_View::Vocal_Reset, seconds);
}

}  // namespace game
