// The tool panel: picking a tool up in its turn, putting it down, and refilling the perfume bottle.

#include <algorithm>
#include <utility>

#include "Classes/levels/beauty/Phase1_ReadyPrincess.h"

namespace game {
namespace {

using ToolNumber = Phase1_ReadyPrincess::ToolNumber;
using enum ToolNumber;

// By tool number.
constexpr Vec2 Tool_Home[] = {{}, {83, 812}, {84, 640}, {84, 640}, {83, 489}, {83, 333}, {77, 153}};
/// The task that must be done first.
constexpr ToolNumber kFollows[] = {kNoTool, kNoTool, kComb, kComb, kBrush, kTowel, kDress};
constexpr ToolNumber kPanelTools[] = {kComb, kBrush, kToothpaste, kTowel, kDress, kPerfume};
// The toothpaste is left out because nothing sets its flag in Task_Done, and the celebration waits
// for all of these.
constexpr ToolNumber kTasks[] = {kComb, kBrush, kTowel, kDress, kPerfume};

constexpr Vec2 kFilledBottleHome{92, 171};

}  // namespace

void Phase1_ReadyPrincess::addToolPanel() {
    Tool_Panel = add(Layer::create(), {.z = 18});
    createSprite(*Tool_Panel, "Phase1_Panel.png", {82, 477});
    for (const ToolNumber tool : kPanelTools) stockPanel(tool);
}

void Phase1_ReadyPrincess::stockPanel(ToolNumber tool) {
    replaceTool(tool, format("Phase1_Tool%d.png", tool), Tool_Home[tool]);
}

// The old sprite goes with its actions and its children, which is why a filled perfume bottle has
// its liquid added anew.
void Phase1_ReadyPrincess::replaceTool(ToolNumber tool, const std::string& picture, Vec2 home) {
    Tool[tool]->removeFromParent();
    Tool[tool] = Tool_Panel->add(Sprite::create(picture), {.at = home, .scale = upright()});
}

Handle<Sprite> Phase1_ReadyPrincess::addLiquid(Node& bottle) {
    return createSprite(bottle, "Phase1_USELiquid.png", {56, 90}, -1);
}

// Runs every frame from init on. Lowering the flag as it is read makes each finished perfume be
// bottled once.
void Phase1_ReadyPrincess::update() {
    if (!std::exchange(isPerfumeDone, false)) return;
    isPerfumeFilled = true;
    replaceTool(kPerfume, "Phase1_USEBottle.png", kFilledBottleHome);
    Tool_Liquid = addLiquid(*Tool[kPerfume]);

    // The cast keeps the low eight bits, so the values have to lie between 0 and 255: 256 would
    // become 0.
    const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
    const Colour colour{channel(R1), channel(G1), channel(B1)};
    Tool_Liquid->setColour(colour);
    Bottle_Liquid->setColour(colour);
    // It hops once the popup has gone.
    Tool[kPerfume]->run(sequence(wait(6.0f), jumpTo(kFilledBottleHome, 20, 2, 1.0f)));
}

void Phase1_ReadyPrincess::offerTouchToTools() {
    // It is busy for 1.5 s after a refused tool and for 3 s during the rinsing.
    if (Lock_Sprite->hasActions()) return;
    for (const ToolNumber tool : kPanelTools) {
        if (touched(Tool[tool])) return tapTool(tool);
    }
    // Keeps the glass from being taken before it has arrived: offstage its x is 1473, and on the
    // way in it lies somewhere between.
    if (touched(Brush_Glass) && Brush_Glass->position().x == kGlassPlace.x) {
        hntP1->HideHint();
        Tap_Sound();
        // The glass has no place in the array Tool, so takeInHand cannot be used for it.
        Current_Tool = kGlass;
        Brush_Glass->setPosition(Touch_Point);
    }
}

void Phase1_ReadyPrincess::tapTool(ToolNumber tool) {
    unschedule(&Self::Start_Vocal);
    audio().stopAllEffects();
    Tap_Sound();
    Tool[tool]->stopActions();

    const ToolNumber before = kFollows[tool];
    // Only the direct predecessor is looked at: a tap on the perfume at the very start makes the
    // dress hop, though the comb is due. The lock of 1.5 s outlasts the hop of 1 s.
    if (before == kNoTool || Task_Done[before]) {
        pickTool(tool);
    } else {
        hop(before);
        if (before == kBrush) hop(kToothpaste);
        Lock_Sprite->run(wait(1.5f));
    }
    // Once her face is wiped, the dress asks for the full figure and the other tools for the
    // close-up.
    if (Task_Done[kTowel]) {
        Full_Body_Request = tool == kDress;
        displayChar();
    }
}

void Phase1_ReadyPrincess::hop(ToolNumber tool) {
    Tool[tool]->stopActions();
    Tool[tool]->run(jumpTo(Tool_Home[tool], 20, 1, 1.0f));
}

void Phase1_ReadyPrincess::pickTool(ToolNumber tool) {
    // displayChar does nothing while this flag is up, so it is lowered here to allow the way back
    // to the close-up.
    if (tool != kDress) isFullBodyView = false;
    switch (tool) {
        case kComb:
            introduce(1, "The hair look must Stylish.mp3", Hair_Voice_Said);
            takeInHand(kComb, *Comb_In_Hand);
            if (!Task_Done[kComb]) setProgressVisible(true);
            break;
        case kTowel:
            introduce(3, "Wipe the Face.mp3", Face_Voice_Said);
            takeInHand(kTowel, *Towel_In_Hand);
            break;
        case kDress:
            introduce(4, "Choose your favorite dress.mp3", Dress_Voice_Said);
            takeInHand(kDress, *Dress_In_Hand);
            Dress_In_Hand->setScale(upright(kSmallestDress));
            break;
        case kPerfume: pickPerfume(); break;
        default: pickToothbrush();
    }
}

void Phase1_ReadyPrincess::pickToothbrush() {
    introduce(2, "Clean the teeth.mp3", Teeth_Voice_Said);
    Eye_Rotation_Began();
    takeInHand(kBrush, *Brush_In_Hand);
    // The two pictures stand for one toothbrush, so both have to vanish; takeInHand hides only the
    // first.
    for (const ToolNumber picture : {kBrush, kToothpaste}) {
        Tool[picture]->stopActions();  // it may be about to show again after the last stroke
        Tool[picture]->setVisible(false);
    }
    if (isUnfinished(kBrush)) brushYellow();
}

void Phase1_ReadyPrincess::pickPerfume() {
    if (isPerfumeFilled) {
        takeInHand(kPerfume, *Bottle_In_Hand);
        Bottle_In_Hand->setPosition(Touch_Point + kLift);
        return;
    }
    // With no perfume in the bottle, nothing is taken in hand. The popup is opened instead, just
    // as the hint goes away.
    scheduleOnce(&Self::OpenPerfume, 0.5f);
    showHint(5, 0.1f);
    Hint_Image->run(sequence(wait(0.5f), scaleTo(0, 0)));
}

void Phase1_ReadyPrincess::showHint(int number, float seconds) {
    // A shrinking left over from endStroke would work against the growing.
    Hint_Image->stopActions();
    Hint_Image->setPicture(format("Phase1_HintImg%d.png", number));
    Hint_Image->run(scaleTo(upright(), seconds));
}

void Phase1_ReadyPrincess::introduce(int hint, const char* voice, bool& said) {
    showHint(hint, 0.2f);
    if (!std::exchange(said, true)) audio().playEffect(voice);
}

void Phase1_ReadyPrincess::takeInHand(ToolNumber tool, Node& picture) {
    Current_Tool = tool;
    Tool[tool]->setVisible(false);
    picture.stopActions();  // it may still be flying home, to be parked when it lands
    picture.setPosition(Touch_Point);
}

void Phase1_ReadyPrincess::sendHome(ToolNumber tool, Node& picture) {
    audio().playEffect("THORN PUT.mp3");
    // After a lift, the flight lasts as long as the wait in endStroke, so the panel's picture
    // shows again just as this one is parked.
    picture.run(sequence(moveTo(Tool[tool]->position(), 0.5f), place(kParked)));
}

void Phase1_ReadyPrincess::endStroke() {
    isTowelAnimOn = false;
    Comb_Side = CombSide::Right;
    showUI();
    // Stops at the dress, because putBottleDown sees to the perfume bottle.
    for (int tool = kComb; tool <= kDress; ++tool) Tool[tool]->run(sequence(wait(0.5f), show()));
    const auto isDone = [this](ToolNumber task) { return Task_Done[task]; };
    if (std::ranges::all_of(kTasks, isDone) && !Task_Done[kAllTasks]) celebrate();

    Hint_Image->run(scaleTo(0, 0.3f));
    Bottle_In_Hand->setPosition(kParked);
    Perfume_Spray->setPosition(kParked);
    // A task finished in mid-stroke has already cleared Current_Tool, and putDown then does
    // nothing.
    putDown(std::exchange(Current_Tool, kNoTool));
    setProgressVisible(false);
}

void Phase1_ReadyPrincess::putDown(ToolNumber tool) {
    switch (tool) {
        case kComb:
            if (!Task_Done[kComb]) staySad();
            sendHome(kComb, *Comb_In_Hand);
            break;
        case kBrush:
            sendHome(kBrush, *Brush_In_Hand);
            Eye_Rotation_End();
            if (isUnfinished(kBrush)) brushYellow();
            break;
        case kGlass: Brush_Glass->setPosition(kGlassPlace); break;
        case kTowel:
            sendHome(kTowel, *Towel_In_Hand);
            IdelAnim();
            break;
        case kDress: sendHome(kDress, *Dress_In_Hand); break;
        case kPerfume: putBottleDown(); break;
        default: break;
    }
}

void Phase1_ReadyPrincess::putBottleDown() {
    // After spraying, the bottle is empty: the panel gets its first picture back and the next tap
    // opens the popup again, though the task stays done. An unused bottle returns still filled.
    if (std::exchange(isSprayed, false)) {
        isPerfumeFilled = false;
        stockPanel(kPerfume);
    } else {
        Tool[kPerfume]->setPosition(Tool_Home[kPerfume]);
        Tool[kPerfume]->setVisible(true);
    }
}

}  // namespace game
