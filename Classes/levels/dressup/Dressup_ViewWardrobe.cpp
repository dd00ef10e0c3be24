/*
 * Lays out the wardrobe and handles taps on its categories, page buttons, close button and
 * thumbnails. A category tap sets Current_Category, brings up the matching shelf of subPanel_ and
 * may speak a prompt; a thumbnail tap ends in putOn or takeOff. The handlers first check the flags
 * that block input, and opening a shelf or turning a page then locks taps for a set time.
 */
#include "Classes/levels/dressup/Dressup_View.h"

namespace game {
namespace {

constexpr Vec2 kPanel{-211, 472};
// The places of the category buttons after their entrance; they are created short of these by the
// distance that Start_Vocal moves them.
constexpr ByCategory<Vec2> Category_Home{
    {{{92, 808}, {90, 685}, {91, 573}, {92, 462}, {90, 311}, {90, 132}}}};

struct Prompt {
    const char* voice;
    float seconds;
};
constexpr ByCategory<Prompt> kPrompts{{{
    {"Select a beautiful Dress.mp3", 2.6f},
    {"Choose your favorite crown.mp3", 2.25f},
    {"Pick a nice pair of Gloves.mp3", 2.3f},
    {"Select the Foot Wears.mp3", 1.95f},
    {"Choose the Earrings.mp3", 1.95f},
    {"Select the beautiful Neckless.mp3", 2.64f},
}}};

const std::vector<Vec2> kShoePage{{-216, 754}, {-215, 558}, {-215, 360}, {-215, 183}};
const std::vector<Vec2> kEarringPage{{-223, 720}, {-214, 474}, {-212, 223}};
const std::vector<Vec2> kNecklacePage{{-211, 765}, {-210, 611}, {-204, 451}, {-212, 302}, {-212, 150}};

// Each inner list is one page, and each point is the place of one thumbnail, so the gloves have 3
// + 3 + 3 + 1 = 10 items. An added place also needs a flying picture with its number, since putOn
// builds the file name from it.
const ByCategory<SubPanel::Shelf> kShelves{{{
    {.picture = "Dressup_Thumd_Dress",
     .pages = {{{-211, 751}, {-209, 488}, {-208, 217}},
               {{-210, 708}, {-210, 474}, {-211, 226}},
               {{-212, 714}, {-216, 485}, {-212, 238}},
               {{-211, 700}, {-208, 462}, {-206, 231}},
               {{-211, 709}, {-206, 455}, {-213, 210}}}},
    {.picture = "Dressup_Thumb_Crown",
     .pages = {{{-217, 763}, {-215, 627}, {-218, 484}, {-218, 316}, {-215, 176}},
               {{-214, 766}, {-214, 628}, {-215, 474}, {-215, 324}, {-214, 171}}}},
    {.picture = "Dressup_Thumd_Glove",
     .pages = {{{-210, 716}, {-212, 474}, {-212, 230}},
               {{-194, 716}, {-209, 483}, {-209, 223}},
               {{-191, 720}, {-209, 472}, {-210, 211}},
               {Vec2{-206, 712}}},
     .scale = 0.8f},
    {.picture = "Dressup_Thumb_Shoes",
     .pages = {kShoePage, kShoePage, {{-216, 754}, {-215, 568}, {-215, 385}, {-215, 205}}}},
    {.picture = "Dressup_Thumb_Earring",
     .pages = {kEarringPage,
               {{-212, 713}, {-217, 481}, {-212, 223}},
               kEarringPage,
               {{-214, 720}, {-214, 474}, {-217, 223}},
               kEarringPage,
               {{-115, 680}, {-214, 474}, {-212, 223}},
               {Vec2{-214, 720}, Vec2{-214, 474}}},
     .scale = 0.9f},
    {.picture = "Dressup_Thumb_Neckless",
     .pages = {kNecklacePage, kNecklacePage, kNecklacePage, kNecklacePage},
     .scale = 0.7f,
     .overlapsPages = true},
}}};

}  // namespace

void Dressup_View::addWardrobe() {
    Main_Panel = createSprite(*this, "Dressup_Panel.png", kPanel);
    Category_Menu = add(Menu::create());
    for (const Category category : kCategories) {
        const auto item = MenuItem::create(format("Dressup_MainPanelItem%d.png", category), this,
                                           &Dressup_View::MainPanel_Thumb);
        // The tag carries the category, which MainPanel_Thumb casts back. The marked opacity makes
        // the first tap speak the prompt for certain.
        Category_Item[category] = Category_Menu->add(
            item, {.at = Category_Home[category] - SubPanel::kTravel, .tag = category, .opacity = kMarked});
    }

    subPanel_.build(*this, {.panel = kPanel,
                            .closeButton = {-128, 882},
                            .pageDown = {-217, 62},
                            .pageUp = {-217, 878},
                            .inSound = "panel open.mp3",
                            .outSound = "panel close.mp3",
                            .carriesFirstPage = true,
                            .onClose = std::bind_front(&Dressup_View::Panel_Close, this),
                            .onPageButton = std::bind_front(&Dressup_View::UpDown_main, this)});
    // Looked up by category like the shelves, so a handler in the wrong place would put items into
    // another category.
    constexpr ByCategory<void (Dressup_View::*)(MenuItem&)> kOnPick{
        {&Dressup_View::Dress_Thumb, &Dressup_View::Crown_Thumb, &Dressup_View::Glove_Thumb,
         &Dressup_View::Shoes_Thumb, &Dressup_View::Earring_Thumb, &Dressup_View::Neckless_Thumb}};
    for (const Category category : kCategories) {
        subPanel_.addShelf(category, kShelves[category], std::bind_front(kOnPick[category], this));
    }
}

void Dressup_View::MainPanel_Thumb(MenuItem& sender) {
    // While a shelf is open, its category can't be switched; the panel has to be closed first.
    if (isTapLocked || subPanel_.isOpen() || isOverlayOpen()) return;
    sender.run(pulse(0.9f));
    Tap_Sound();
    // Has to be set before the calls below: prompt picks its voice by it, and later Slot_Change
    // picks the slot to dress.
    Current_Category = static_cast<Category>(sender.tag());
    // The panel can be closed and yet still be on screen. Reopening it then holds taps for 1.1
    // seconds, twice the 0.55 of a plain opening.
    if (subPanel_.isOnScreen()) {
        subPanel_.reopen(Current_Category);
        lockTaps(1.1f);
    } else {
        subPanel_.open(Current_Category);
        lockTaps(0.55f);
    }
    prompt(sender);
}

void Dressup_View::prompt(MenuItem& categoryItem) {
    const bool firstTime = categoryItem.opacity() == kMarked;
    // After the first time, a tap on the category speaks only when the draw is 0, about one time
    // in three.
    if (!firstTime && randomBelow(3) != 0) return;
    categoryItem.setOpacity(kNormal);
    // Cuts off a prompt that is still being spoken, so that two categories do not talk over each
    // other.
    audio().stopEffect(Prompt_Sound_ID);
    // Keeps praise quiet for the length of the prompt, such as 2.6 seconds for the dresses.
    lockVoice(kPrompts[Current_Category].seconds);
    Prompt_Sound_ID = audio().playEffect(kPrompts[Current_Category].voice);
}

void Dressup_View::Panel_Close(MenuItem&) {
    // Unlike the other handlers, this one does not ask isTapLocked, so the panel can be closed
    // while a picture is still flying to her.
    if (isOverlayOpen() || !subPanel_.isOpen()) return;
    Tap_Sound();
    subPanel_.close();
}

void Dressup_View::UpDown_main(MenuItem& sender) {
    // turnPage has to stand last, because it does the turning and the checks before it keep it
    // from being called. When it returns false, there is neither a sound nor a lock.
    if (isTapLocked || isOverlayOpen() || !subPanel_.turnPage(sender)) return;
    sender.tag() == SubPanel::kPageDownTag ? OtherButton_Sound() : Tap_Sound();
    lockTaps(1.05f);
}

void Dressup_View::tapThumbnail(Category category, MenuItem& sender) {
    if (isTapLocked || isOverlayOpen()) return;
    Tap_Sound();
    // Comes before the pulse and the wiggle that putOn starts, so that it cannot disturb either of
    // them.
    subPanel_.calmThumbnails();
    // The pulse is given the shelf's own scale to return to. A glove thumbnail goes to 0.7 and
    // back to 0.8, where a fixed 1 would leave it too large.
    const float scale = kShelves[category].scale;
    sender.run(pulse(scale - 0.1f, scale));
    // Tapping the worn item takes it off. With crown 3 on, a tap on 3 stores 0, while a tap on 5
    // stores 5 directly, without a takeOff in between.
    sender.tag() == selectedItem(category) ? takeOff(category) : putOn(category, sender);
}

}  // namespace game
