// Choosing: a tool from the panel, a tyre or a fruit from a sub panel, and the plate that serves the fruit.

#include "Classes/levels/horse/Phase6.h"
#include "Classes/levels/horse/Phase6_Jigsaw.h"

namespace game {
namespace {

constexpr Vec2 kPanelClosed{-216, 497};
// Indexed by tool, so the empty first entry fills index 0 and the five real places follow.
// buildTools sets each item back from here by SubPanel::kTravel, to match a panel that starts
// closed.
constexpr Vec2 Tool_Home[] = {{}, {87, 817}, {87, 666}, {80, 502}, {83, 344}, {83, 188}};

const std::vector<Vec2> kTyrePage{{-217, 755}, {-216, 517}, {-217, 258}};
const std::vector<Vec2> kFruitPage{{-223, 785}, {-214, 654}, {-211, 495}, {-214, 353}, {-216, 207}};

constexpr Vec2 kPlateServed{287, 406};
// One design width to the right of the served place, so its x is past the right edge.
// sendPlateAway relies on that to recognise a plate at rest.
constexpr Vec2 kPlateWaiting = kPlateServed + Vec2{kDesignSize.width, 0};
/// The first fruits are tall, and stand higher on the plate.
constexpr int kTallFruits = 2;

constexpr const char* kFoodLines[] = {"Delecious.mp3", "Favorite One.mp3", "Healthy.mp3", "Tasty.mp3",
                                      "Yummy.mp3"};

std::string fruitPicture(int number) { return format("p6_Use_Fruit%d.png", number); }

// Copies a page without its last place, for shelves that do not fill their final page: 3 + 3 + 2
// gives eight tyres, 5 + 4 gives nine fruits. The page must not be empty.
std::vector<Vec2> lastPage(const std::vector<Vec2>& full) { return {full.begin(), full.end() - 1}; }

Action slidePlate(Vec2 to, const char* sound) {
    return together(elasticOut(moveTo(to, 0.5f)), SoundAction(sound, 1.0f));
}

}  // namespace

void Phase6::buildTools() {
    Tool_Panel = createSprite(*this, "Dressup_Panel.png", kPanelClosed);
    for (const Tool tool : kTools) {
        Tool_Items[tool] =
            createSprite(*this, format("p6_Panel_Item%d.png", tool), Tool_Home[tool] - SubPanel::kTravel);
        // Only dragged tools get a sprite for the finger, so Use_Items must not be used for the
        // others.
        if (isDragged(tool))
            Use_Items[tool] = createSprite(*this, format("p6_Use_Item%d.png", tool), kParked, 11);
    }
}

void Phase6::buildSubPanel() {
    subPanel_.build(*this, {.panel = kPanelClosed,
                            .closeButton = {-134, 909},
                            .pageDown = {-218, 113},
                            .pageUp = {-218, 918},
                            .pageButtonZ = 11,
                            .inSound = "OBJECT IN.mp3",
                            .outSound = "OBJECT OUT.mp3",
                            .carriesFirstPage = false,
                            .onClose = std::bind_front(&Phase6::Panel_Close, this),
                            .onPageButton = std::bind_front(&Phase6::UpDown_main, this)});
    // Each shelf is filed under its tool, which is why openSubPanel can pass Current_Tool straight
    // on.
    subPanel_.addShelf(Wheel,
                       {.picture = "p6_Panel_Tyre", .pages = {kTyrePage, kTyrePage, lastPage(kTyrePage)}},
                       std::bind_front(&Phase6::Tyre_Thumb, this));
    subPanel_.addShelf(Food, {.picture = "p6_Panel_Fruit", .pages = {kFruitPage, lastPage(kFruitPage)}},
                       std::bind_front(&Phase6::Food_Thumb, this));
}

void Phase6::buildPlate() {
    Plate = createSprite(*this, "p6_Plate.png", kPlateWaiting, 6);
    const auto [width, height] = Plate->size();
    // A child of the plate, so it slides along with it and is placed in the plate's own
    // coordinates. Drag_Fruit belongs to the layer instead and can follow the finger anywhere.
    Plate_Fruit = createSprite(*Plate, fruitPicture(1), {width / 2, height});
    Drag_Fruit = createSprite(*this, fruitPicture(1), kParked, 12);
}

// The tools

void Phase6::pickTool(Tool tool) {
    Entry_Sound();
    // Each tool but Cloth needs the task numbered one below its own to be done. A refused tool
    // returns here, before the stage or the caption changes.
    if (tool != Cloth && !Task_Done[tool - 1]) return refuseTool(tool);
    // Set before Cart_replace, startDrag and openSubPanel, which all read it.
    Current_Tool = tool;
    Cart_replace();
    Tool_Caption->setPicture(format("p6_ToolHint%d.png", tool));
    // A caption that is still shrinking from hideCaption would otherwise work against the growth
    // that starts next.
    Tool_Caption->stopActions();
    Tool_Caption->run(elasticOut(scaleTo(1, 0.3f)));

    if (isDragged(tool)) {
        startDrag();
    } else if (tool == Wheel && !Jigsaw_Solved) {
        // The tyre shelf stays out of reach until Jigsaw_done has set Jigsaw_Solved; from then on
        // the same tool opens the shelf.
        openJigsaw();
    } else {
        openSubPanel();
    }
}

void Phase6::refuseTool(Tool tool) {
    Current_Tool = NoTool;
    lockTaps(0.3f);
    Tool_Items[tool]->run(pulse(0.9f));
    // The item before the refused one hops, to show what has to be done first. pickTool never
    // sends Cloth here, so there is such an item.
    Tool_Items[tool - 1]->run(jumpBy({}, 20, 1, 0.3f));
}

void Phase6::hideCaption() {
    Tool_Caption->stopActions();
    Tool_Caption->run(scaleTo(0, 0.3f));
}

void Phase6::openJigsaw() {
    hideCaption();
    // Must be a direct child of this layer, because the overlay casts its parent to Phase6 when it
    // is solved.
    add(Phase6_Jigsaw::create(), {.z = 1000, .tag = kJigsawTag});
    audio().playEffect("panel open.mp3");
}

// The sub panels

void Phase6::openSubPanel() {
    if (Current_Tool == Wheel) {
        say("Select the Wheel.mp3", 2.05f);
    } else {
        say("Wow,This is my Favorite food.mp3", 3.15f);
    }
    Tool_Items[Current_Tool]->run(pulse(0.9f));
    subPanel_.open(Current_Tool);
}

void Phase6::UpDown_main(MenuItem& sender) {
    // turnPage comes last in the test because it does the turning: a locked or covered screen
    // stops the evaluation before any page moves.
    if (Tap_Lock || isCovered() || !subPanel_.turnPage(sender)) return;
    Tap_Sound();
    lockTaps(1.05f);
}

void Phase6::Panel_Close(MenuItem&) {
    if (isCovered() || !subPanel_.isOpen()) return;
    Tap_Sound();
    subPanel_.close();
    // Also reached from the tyre shelf, where it does nothing if the plate is already at rest off
    // the stage.
    sendPlateAway(0);
}

void Phase6::pressThumbnail(MenuItem& sender) {
    Tap_Sound();
    // Comes first, so that it acts on what an earlier choice left running and not on the pulse and
    // wiggle about to start.
    subPanel_.calmThumbnails();
    sender.run(pulse(0.9f));
}

void Phase6::Tyre_Thumb(MenuItem& sender) {
    if (Tap_Lock || isCovered()) return;
    pressThumbnail(sender);
    sender.run(SubPanel::wiggle());
    Task_Done[Wheel] = true;
    Tap_Lock = true;  // until the wheels have landed
    // The tag is the design number. It must be stored before the flight, since flyWheelsFrom and
    // later Slot_Change build picture names from it.
    Chosen_Tyre = sender.tag();
    flyWheelsFrom(SubPanel::placeOf(sender));
}

void Phase6::Food_Thumb(MenuItem& sender) {
    if (Tap_Lock || isCovered()) return;
    pressThumbnail(sender);
    Task_Done[Food] = true;
    Chosen_Fruit = sender.tag();

    const std::string picture = fruitPicture(Chosen_Fruit);
    const auto [width, height] = Plate->size();
    // Both sprites change together, so that the fruit looks the same when it is lifted off the
    // plate.
    Drag_Fruit->setPicture(picture);
    Plate_Fruit->setPicture(picture);
    // On a plate 100 high, fruit 2 is placed at 100 and fruit 3 at 75.
    Plate_Fruit->setPosition({width / 2, Chosen_Fruit > kTallFruits ? 0.75f * height : height});
    // An earlier feeding may have left it hidden, since pickUpFruit hides it.
    Plate_Fruit->setVisible(true);
    bringPlate();
    say(randomOf(kFoodLines), 1.7f);
}

// The plate. Each slide replaces the last and has a fixed end, so no order of taps can lose it.

void Phase6::bringPlate() {
    if (plateServed_) return;
    plateServed_ = true;
    // Cancels a departure that is under way or still waiting out its delay. plateServed_ goes
    // false as soon as a departure is ordered, so a fruit chosen in that time brings the plate
    // back.
    Plate->stopActions();
    Plate->run(slidePlate(kPlateServed, "OBJECT IN.mp3"));
}

void Phase6::sendPlateAway(float delay) {
    // The flag is tested as well as the position, because a plate just called for may not have
    // crossed the edge yet. A departure already pending is replaced: closing the panel during the
    // two seconds after a meal sends the plate off at once.
    if (!plateServed_ && Plate->position().x >= kDesignSize.width) return;
    plateServed_ = false;
    Plate->stopActions();
    Plate->run(sequence(wait(delay), slidePlate(kPlateWaiting, "OBJECT OUT.mp3")));
}

}  // namespace game
