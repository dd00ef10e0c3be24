/*
 * Builds the horse scene and decides which touches and Back presses count. init creates
 * everything, and Start_Vocal later brings in the tools and the checklist button. The locks are
 * shared: the checklist holds a pointer to Input_Block and the photo frame one to Frame_IsOpen, so
 * each can block the scene while it is up. A touch goes to an open photo frame first, and
 * otherwise passes the locks before it reaches the fruit, the buttons and the tools.
 */
#include "Classes/levels/horse/Phase6.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kButtonZ = 99;
constexpr float kIntroSeconds = 1.85f;

// A butterfly crosses from one of these to the other, and then starts over.
constexpr float kBehindPanel = 0, kFarRight = 1300;

float between(float low, float high) { return low + (high - low) * randomFraction(); }

// One crossing, with random places and times so that no two look alike: from wherever the
// butterfly is to the middle, out near `to`, then a jump back to `from`. With `from` at 1300 it
// reappears between 1300 and 1400, level again and ready for the next flight.
Action flight(float from, float to) {
    const auto near = [](float x) { return Vec2{between(x, x + 100), between(550, 750)}; };
    const Action approach = moveTo({between(600, 700), randomBetween(650, 750)}, between(7, 9));
    const Vec2 exit = near(to);
    const Action leave = moveTo(exit, between(5, 8));
    const auto tilt = static_cast<float>(randomBelow(11));
    const Action bank = rotateTo(tilt, between(5, 8));
    return sequence(approach, together(leave, bank), place(near(from)), rotateTo(0, 0), show());
}

// Moves by an offset, so a second run on the same node would carry it further instead of leaving
// it in place.
Action glide(Vec2 offset) { return elasticOut(moveBy(offset, 1.0f)); }

}  // namespace

void Phase6::init() {
    announceScreen("ZKVD : HorseView");
    for (auto& layer : Particle_Layers) layer = add(ParticleSetup::create(), {.z = 100});
    RunningPhase = 6;
    Hint_Layer = add(HintAnimation::create(), {.z = 10000});
    addStoryPanel(100000);

    Background = createSprite(*this, "p6_Background.png", kCentre);
    buildTopBar();
    Grass = createSprite(*this, "p6_BgGrass.png", {410, 28 - I5_Height}, 9);
    buildButterflies();
    Tool_Caption = add(Sprite::create("p6_ToolHint1.png"), {.at = {282, 836}, .scale = 0, .z = 15});
    Create_PlayArea();
    Cart_replace();
    squeezeLayer(*Background);
    schedule(&Phase6::update);
}

void Phase6::buildTopBar() {
    const int top = 970 + I5_Height;
    Btn_Menu = createSprite(*this, "UI_menu.png", {55, top}, kButtonZ);
    Btn_Camera = createSprite(*this, "UI_camera.png", {155, top}, kButtonZ);
    photoFrame_.build(*this, PhotoFrame::kSqueezed, Frame_IsOpen, [this] { return photograph(); });
    Btn_Next = add(Sprite::create("UI_next.png"), {.at = {717, top}, .scale = 0, .z = kButtonZ});
}

void Phase6::buildButterflies() {
    Butterfly_1 = add(Sprite::create(), {.at = {730, 564}, .scale = 0.5f});
    Butterfly_2 = add(Sprite::create(), {.at = {-100, 564}, .scale = 0.5f});
    Butterfly_2->setFlippedX(true);
    // Anything else that runs on a butterfly for good would count as a flight in update, and no
    // new flight would ever start.
    Butterfly_1->run(flapWings());
    Butterfly_2->run(flapWings());
}

// A butterfly whose only action is its wing beat has no flight under way.
void Phase6::update() {
    if (Butterfly_1->actionCount() == 1) Butterfly_1->run(flight(kFarRight, kBehindPanel));
    if (Butterfly_2->actionCount() == 1) Butterfly_2->run(flight(kBehindPanel, kFarRight));
}

void Phase6::Create_PlayArea() {
    buildHorse();
    buildCart();
    Water_Area = add(Sprite::create("DummyForShower.png"), {.at = kParked, .rotation = 30, .visible = false});
    Shower_Particles = add(ParticleSystem::create("shower_view1_particle.plist"), {.at = kParked, .z = 10});
    Shower_Particles->stop();
    layDust();
    buildChecklist();
    buildTools();
    buildSubPanel();
    buildPlate();
    buildProgressBar();
}

void Phase6::buildChecklist() {
    Btn_Checklist = createSprite(*this, "p6_Checklist_Btn.png", {996, 84 - I5_Height}, kButtonZ);
    checklist_.build(*this, {.isOpen = &Input_Block,
                             .z = 100,
                             .sheet = "p6_Checklist.png",
                             .tick = "Dressup_Right.png",
                             .ticks = {{279, 525}, {564, 525}, {423, 432}, {281, 339}, {572, 337}},
                             .isDone = [this](int line) { return Task_Done[kTools[line]]; },
                             .closeButton = Checklist::CloseButton::SlidesIn});
}

void Phase6::buildProgressBar() {
    // The star and the bar are its children, so making this one node visible shows the whole
    // display.
    Progress_Back =
        add(Sprite::create("Progress-back.png"), {.at = {460, 960 + I5_Height}, .z = 9, .visible = false});
    const Vec2 middle = Progress_Back->size().centre();
    createSprite(*Progress_Back, "Progress_Star.png", {20, middle.y}, 100);
    Progress_Bar = Progress_Back->add(ProgressBar::create("Progress-front.png"), {.at = middle});
}

void Phase6::View_Start() { scheduleOnce(&Phase6::Start_Vocal, 0); }

void Phase6::Start_Vocal() {
    // The button waits off to the right at x = 996 and ends at 696.
    Btn_Checklist->run(
        sequence(wait(kIntroSeconds), together(glide({-300, 0}), SoundAction("panel open.mp3", 1.0f))));
    const Action enter = sequence(wait(kIntroSeconds), glide(SubPanel::kTravel));
    Tool_Panel->run(enter);
    // The tools are not children of the panel, so they need the same wait and the same travel to
    // stay in place on it.
    for (const Tool tool : kTools) Tool_Items[tool]->run(enter);
    audio().playEffect("Let's Repair it.mp3");
}

void Phase6::onTouchBegan() {
    // The save button is a plain sprite in this scene, and learns of a tap only through this call.
    if (Frame_IsOpen) return photoFrame_.touchBegan(Touch_Point);
    if (touchesLocked() || isStatingScreen) return;
    pickUpFruit();
    tapButton();
    // An open sub panel puts the tools out of reach, but not the fruit or the buttons above.
    if (subPanel_.isOpen()) return;
    for (const Tool tool : kTools) {
        if (touched(Tool_Items[tool])) return pickTool(tool);
    }
}

void Phase6::tapButton() {
    const auto press = [this](Node& button, void (Phase6::*then)()) {
        Tap_Sound();
        button.run(sequence(pulse(0.95f), call(this, then)));
    };
    // Both ways out mark the menu button, so that only the first of them counts.
    const bool mayLeave = Btn_Menu->opacity() == kNormal;
    if (touched(Btn_Checklist)) {
        // Locks at the tap and not when the sheet opens, so nothing else can be started while the
        // button is still being pressed.
        expectChecklist();
        press(*Btn_Checklist, &Phase6::CheckedList_Open);
    } else if (touched(Btn_Menu) && mayLeave) {
        Btn_Menu->setOpacity(kMarked);
        press(*Btn_Menu, &Phase6::Replace_Level);
    } else if (touched(Btn_Next) && mayLeave) {
        Btn_Menu->setOpacity(kMarked);
        press(*Btn_Next, &Phase6::Replace_Next);
    } else if (touched(Btn_Camera)) {
        photoFrame_.pressCamera(*Btn_Camera);
    }
}

void Phase6::onBackKey() {
    // The camera stays faded for up to 1.5 s after its tap, while its photo may still be in the
    // making. A checklist that is still due has no sheet to dismiss yet.
    const bool busy = Btn_Camera->opacity() != kNormal || checklistDue_;
    if (busy || skipStory()) return;

    // One press undoes one thing: the frame, else the checklist, else the jigsaw. Only when none
    // of them is up does it leave the level.
    if (Frame_IsOpen) {
        photoFrame_.Close_Action();
    } else if (Input_Block) {
        checklist_.dismiss();
    } else if (const auto jigsaw = childByTag(kJigsawTag)) {
        jigsaw->removeFromParent();
    } else {
        Replace_Level();
    }
}

// Celebrates once, when every task is done; the backdrop keeps the mark.
void Phase6::Phase_Complete() {
    // Goes through kTools and not through Task_Done itself, whose entry 0 belongs to NoTool and is
    // no task.
    if (!std::ranges::all_of(kTools, [this](Tool tool) { return Task_Done[tool]; })) return;
    if (Background->opacity() != kNormal) return;
    Background->setOpacity(kMarked);
    // The button was built at scale 0, so this pulse is also what brings it into view.
    Btn_Next->run(forever(pulse(0.95f, 1, 0.5f)));
    scheduleOnce(&Phase6::CheckedList_Open, 2.0f);
    Particle_Layers[0]->ResetParticle(true, kCentre, 0);
    idleAfter({"Neigh", "Idle"});
    audio().playEffect("horse_neigh.mp3");
}

void Phase6::CheckedList_Open() {
    checklistDue_ = false;
    checklist_.CheckedList_Open();
}

Photo Phase6::photograph() {
    // The result needs a name: an unnamed one would end with this statement and show the controls
    // again before the capture.
    const ScopedHide hidden = Hide_all();
    return capture({this});
}

ScopedHide Phase6::Hide_all() {
    // Pages of every shelf are included, as well as the panel and its buttons.
    std::vector<Handle<Node>> controls = subPanel_.nodes();
    controls.insert(controls.end(), {Btn_Menu, Btn_Camera, Btn_Next, Btn_Checklist, Tool_Panel});
    controls.insert(controls.end(), Tool_Items.begin(), Tool_Items.end());
    return ScopedHide{controls};
}

// 0 hides the four buttons and any other value shows them. Unlike Hide_all, it leaves the tools
// and the sub panel alone, and nothing undoes it automatically.
void Phase6::Hide_UI(int show) {
    for (const auto& button : {Btn_Menu, Btn_Camera, Btn_Next, Btn_Checklist}) button->setVisible(show != 0);
}

void Phase6::Entry_Sound() { audio().playEffect("tap button.mp3"); }

// A line that comes too early is dropped, not queued. The lock goes by `seconds` and not by the
// sound, so the caller has to pass a time that covers the line.
void Phase6::say(const char* line, float seconds) {
    if (Voice_Lock) return;
    Voice_Lock = true;
    scheduleOnce(&Phase6::Vocal_Reset, seconds);
    audio().playEffect(line);
}

// Tap_Reset lifts this lock after the given time. The other locks that touchesLocked checks are
// not affected.
void Phase6::lockTaps(float seconds) {
    Tap_Lock = true;
    scheduleOnce(&Phase6::Tap_Reset, seconds);
}

}  // namespace game
