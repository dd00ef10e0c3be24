/*
 * Builds the level and passes touches and the back key on to its parts. init lays out the
 * background, the buttons and the photo frame; View_Start adds the princess, the tools and the
 * checklist, and until then isCovered turns touches away. A stroke runs from onTouchBegan, which
 * may pick a tool or press a button, through useTool on each move to endStroke at the lift, which
 * calls celebrate once all tasks are done. The flags for the checklist and the photo keep new
 * touches away from both tools and buttons.
 */
#include "Classes/levels/beauty/Phase1_ReadyPrincess.h"

#include "Classes/toolkit/SkeletonSprite.h"

namespace game {
namespace {

// From back to front: the princess, the tool panel at 18, the buttons, what is in hand, the hint
// animation at 105, the checklist and the perfume popup at 200.
constexpr int kGirlZ = 15;
constexpr int kButtonZ = 100;
constexpr int kInHandZ = 101;
constexpr int kChecklistZ = 111;

constexpr Vec2 kCloseUp{512, -10};
constexpr Vec2 kFullBody{436, 696};
constexpr Vec2 kProgressPlace{396, 959};

/// For tasks 1 to 7. The toothpaste is no task, and the tick for "all done" is heard but not seen.
const std::vector<Vec2> kTicks = {{314, 542}, {589, 543}, kParked, {475, 444},
                                  {331, 359}, {606, 353}, kParked};

}  // namespace

void Phase1_ReadyPrincess::init() {
    isTryPopupOpen.lower();
    announceScreen("ZKVD : PrincessReady");
    RunningPhase = 1;

    P1_Prtcl = add(ParticleSetup::create(), {.z = 100});
    hntP1 = add(HintAnimation::create(), {.z = 105});
    Background = createSprite(*this, "Phase1_Background.png", kCentre);
    // Present but transparent until celebrate gives it full opacity. showUI scales it up even
    // before that, so offerTouchToButtons has to test the opacity.
    Next_Button = addUpright("UI_next.png", {.at = {688, 952}, .z = kButtonZ, .opacity = 0});
    Menu_Button = addUpright("UI_menu.png", {.at = {60, 952}, .z = kButtonZ});
    Camera_Button = addUpright("UI_camera.png", {.at = {160, 952}, .z = kButtonZ});
    // The princess does not exist yet; the lambda reads Girl only when it is called.
    photoFrame_.build(*this, PhotoFrame::kUnsqueezed, isPhotoOpen, [this] {
        return capture({Background, Girl});
    });
    addStoryPanel(100, scaleY);
    schedule(&Self::update);
}

Handle<Sprite> Phase1_ReadyPrincess::addUpright(const std::string& file, Placement placement, float size) {
    // Overwrites any scale given in the placement, so a size has to come as the last argument.
    placement.scale = upright(size);
    return add(Sprite::create(file), placement);
}

void Phase1_ReadyPrincess::View_Start() {
    scheduleOnce(&Self::Start_Vocal, 1.0f);
    addPrincess();
    addContactAreas();
    Progress_Back = addUpright("Progress_Bar_Back.png", {.at = kProgressPlace, .z = 100, .visible = false});
    Progress_Bar =
        add(ProgressBar::create("Progress.png"), {.at = kProgressPlace, .z = 100, .visible = false});
    addToolPanel();
    // Hidden by its size of 0, not by its visibility; showHint lets it grow.
    Hint_Image = addUpright("Phase1_HintImg1.png", {.at = {681, 906}, .z = kChecklistZ}, 0);
    addThingsInHand();
    addRinsingThings();
    addChecklist();
    // Plays the mood at once, while staySad only sets the timer that repeats it every 10 s.
    sadAnim();
    staySad();
}

void Phase1_ReadyPrincess::addPrincess() {
    Girl = add(PrincessSkeleton::create("Girl.json", "Girl.atlas"),
               {.at = kCloseUp, .scale = upright(), .z = kGirlZ});
    Girl->setSlotAlpha("Crown", 0);
    settleDress();
    PrintAllSlots(*Girl);
    PrintAllAnimation(*Girl);
    Shadow = add(Sprite::create("Shadow.png"), {.at = {446, 89 + I5_Height}, .visible = false});
    Crown_Drop = addUpright("Phase1_Crown.png", {.at = {467, 1224}, .z = 100});

    // There are two pictures of the foam. This one is attached to a bone and is the one seen;
    // Mouth_Foam stays in place, invisible, as contact area and counter.
    const auto foam = SkeletonSprite::create("Phase1_Mouth_Bubble.png", Girl);
    foam->CanUpdateRotation(false);
    foam->AttachBone("sad", -5, -30);
    foam->setOpacity(0);
    Mouth_Foam_Follower = foam;
}

void Phase1_ReadyPrincess::addContactAreas() {
    const auto addArea = [this](const char* file, Vec2 position, float size, int z) {
        return addUpright(file, {.at = position, .z = z, .visible = false}, size);
    };
    Face_Zone = addArea("Phase1_DummyFace.png", {474, 587 - I5_Height}, 0.5f, kButtonZ);
    Hair_Zone = addArea("Phase1_DummyHAir_not_Set.png", {482, 438 - I5_Height}, 1, kButtonZ);
    Towel_Hit = addArea("Phase1_TowelUse.png", kParked, 0.4f, kInHandZ);
    Mouth_Foam = addArea("Phase1_Mouth_Bubble.png", {474, 440 - I5_Height}, 0.7f, kGirlZ);
    Mouth_Foam->setOpacity(0);
    // Kept far away so that it meets nothing until brush() brings it to the finger.
    Lock_Sprite = createSprite(*this, "fire.png", {-100000, 100000}, -200);
}

void Phase1_ReadyPrincess::addThingsInHand() {
    const Placement parked{.at = kParked, .z = kInHandZ};
    Comb_In_Hand = addUpright("Phase_UseComb.png", parked);
    Brush_In_Hand = addUpright("Phase1_Brush_Use.png", parked);
    // Towel_Hit has the same picture at 0.4, so the area that wipes is smaller than the towel that
    // is seen.
    Towel_In_Hand = addUpright("Phase1_TowelUse.png", parked, 0.7f);
    Dress_In_Hand = addUpright("Phase1_UseDress.png", parked);
    Bottle_In_Hand = addUpright("Phase1_USEBottle.png", parked);
    Bottle_Liquid = addLiquid(*Bottle_In_Hand);
    Perfume_Spray = add(ParticleSystem::create("perfumeSpray.plist"), parked);
    Perfume_Spray->stop();
}

void Phase1_ReadyPrincess::addRinsingThings() {
    Water_Splash = addUpright("Phase1_WaterSplash.png", {.at = {460, 482}, .z = 100, .opacity = 0});
    Brush_Plate = addUpright("Phase1_BrushTool_Plate.png", {.at = kPlateOffstage, .z = 100});
    Brush_Glass = addUpright("Phase1_BrushTool_Glass.png", {.at = {1473, 328}, .z = 100});
    Glass_Up = addUpright("Phase1_BrushTool_Glass_Up.png",
                          {.at = {475, 309 - I5_Height / 2}, .z = 100, .visible = false});
}

void Phase1_ReadyPrincess::addChecklist() {
    Checklist_Button = addUpright("Check_List_1.png", {.at = {696, 84}, .z = kChecklistZ});
    checklist_.build(*this, {.isOpen = &isChecklistOpen,
                             .z = kChecklistZ,
                             .sheet = "P1Ready_Check_List.png",
                             .tick = "checkList_Right.png",
                             .ticks = kTicks,
                             .isDone = [this](int line) { return Task_Done[line + 1]; },
                             .closeButton = Checklist::CloseButton::PopsUp,
                             .sheetScale = upright(),
                             .tickScale = upright()});
}

void Phase1_ReadyPrincess::Start_Vocal() { audio().playEffect("Let's help Emma to look more beautiful.mp3"); }

void Phase1_ReadyPrincess::Tap_Sound() { audio().playEffect("tap button.mp3"); }

// A story that has been told hands over 0.3 s late, without raising its flag: until then the level is not
// built.
bool Phase1_ReadyPrincess::isCovered() const {
    return !Girl || isStatingScreen || isTryPopupOpen || isPerfumeOpen;
}

void Phase1_ReadyPrincess::onTouchBegan() {
    Drag_From = Touch_Point;
    // The checklist and the photo stop only new touches; the moves and the lift of a stroke
    // already begun still get through.
    if (isCovered() || isChecklistOpen || isPhotoOpen) return;
    offerTouchToTools();
    offerTouchToButtons();
}

void Phase1_ReadyPrincess::onTouchMoved() {
    if (!isCovered()) useTool();
}

void Phase1_ReadyPrincess::onTouchEnded() {
    if (!isCovered()) endStroke();
}

void Phase1_ReadyPrincess::offerTouchToButtons() {
    if (touched(Checklist_Button)) {
        // After the last task an opening is already due within 3 s and would come on top of this
        // one.
        unschedule(&Self::CheckedList_Open);
        CheckedList_Open();
    } else if (touched(Menu_Button)) {
        unschedule(&Self::Start_Vocal);
        pressExit(*Menu_Button, &Self::redirLevel);
    } else if (touched(Next_Button) && Next_Button->opacity() >= 250) {
        pressExit(*Next_Button, &Self::redirNext);
    } else if (touched(Camera_Button)) {
        // Raised before the photo opens, so that no other touch gets in during the 0.3 s.
        isPhotoOpen = true;
        audio().playEffect("Camera Click.mp3");
        Camera_Button->run(pulse(upright(0.95f), upright()));
        scheduleOnce(&Self::show_Photo, 0.3f);
        Touch_Method(2.0f);
    }
}

void Phase1_ReadyPrincess::onBackKey() {
    // One press deals with one thing, the first that is found open in this order. Only when there
    // is none is the level replaced.
    if (isPhotoOpen) return photoFrame_.Close_Action();
    if (P1_Perfume) return P1_Perfume->ClosePerfume();
    if (skipStory()) return;
    if (isChecklistOpen) {
        Touch_Method(2.0f);
        checklist_.dismiss();
    } else {
        Replace_Level();
    }
}

void Phase1_ReadyPrincess::displayChar() {
    // A second tap on the dress leaves the full figure as it is.
    if (isFullBodyView) return;
    isFullBodyView = Full_Body_Request;
    Girl->stopActions();
    settleDress();  // its fade may have been among those actions
    Girl->run(together(scaleTo(upright(isFullBodyView ? 0.3f : 1), 1.0f),
                       moveTo(isFullBodyView ? kFullBody : kCloseUp, 1.0f)));
    Shadow->run(sequence(wait(1.0f), isFullBodyView ? show() : hide()));
}

void Phase1_ReadyPrincess::hideUI() {
    // Its endless pulse would otherwise go on setting the scale that is made 0 below.
    Next_Button->stopActions();
    for (const Handle<Sprite>& button : {Menu_Button, Camera_Button, Next_Button}) button->setScale(0);
}

// Runs at each lift of the finger, so the old pulse is stopped before a new one starts; otherwise
// they would pile up.
void Phase1_ReadyPrincess::showUI() {
    for (const Handle<Sprite>& button : {Menu_Button, Camera_Button, Next_Button}) {
        button->stopActions();
        button->setScale(upright());
    }
    Next_Button->run(forever(pulse(upright(1.1f), upright(), 0.5f)));
}

void Phase1_ReadyPrincess::OpenPerfume() {
    // Under the popup this layer would not hear the finger lift from a tool picked in the meantime.
    if (Current_Tool != kNoTool) endStroke();
    P1_Perfume = add(Perfume_Popup::create(), {.z = 200, .tag = 3000});
}

// The perfume comes last in the chain of tasks, so endStroke calls this with the bottle still in
// hand. The flag set first keeps later strokes from celebrating again.
void Phase1_ReadyPrincess::celebrate() {
    Task_Done[kAllTasks] = true;
    isChecklistOpen = true;
    Next_Button->setOpacity(kNormal);
    P1_Prtcl->ResetParticle(true, kCentre, 0.5f);
    audio().playEffect("Wow I look so Pretty.mp3");
    scheduleOnce(&Self::happyAnim, 0);
    scheduleOnce(&Self::CheckedList_Open, 3.0f);
}

}  // namespace game
