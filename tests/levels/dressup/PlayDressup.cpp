/*
 * Turns the level into touches with fixed waits, in layers: playDressup starts the level and
 * dresses her, dressing calls wear for each category, and wear goes through openCategory. Nothing
 * is stored here; the current choice is read from the game.
 */
#include "tests/levels/dressup/PlayDressup.h"

namespace game {

std::string thumbnailOf(Category category, int item) {
    // The spellings are those of the picture files and must stay as they are: dress 3 gives
    // "Dressup_Thumd_Dress3.png".
    constexpr ByCategory<const char*> kNames{
        {"Thumd_Dress", "Thumb_Crown", "Thumd_Glove", "Thumb_Shoes", "Thumb_Earring", "Thumb_Neckless"}};
    return format("Dressup_%s%d.png", kNames[category], item);
}

void startDressup(replay::Driver& game) {
    game.closeStory();
    game.wait(4.8);
}

void openCategory(replay::Driver& game, Category category) {
    if (game.shows("Dressup_SubPanel_Close.png")) {
        game.tapOn("Dressup_SubPanel_Close.png");
        game.wait(0.6);
    }
    game.tapOn(format("Dressup_MainPanelItem%d.png", category));
    game.wait(0.6);
}

void wear(replay::Driver& game, Category category, int item) {
    // Twenty earrings at three to a page make seven pages, so six turns reach the last.
    constexpr int kMostPages = 7;
    openCategory(game, category);
    for (int page = 1; page < kMostPages && !game.shows(thumbnailOf(category, item)); ++page) {
        game.tapOn("Dressup_Prev_Button.png");
        game.wait(1.1);
    }
    game.tapOn(thumbnailOf(category, item));
    game.wait(0.35);
}

void finishDressing(replay::Driver& game, const ByCategory<int>& outfit) {
    for (const Category category : kCategories) {
        // Read before the tap, which changes it.
        const bool wornBefore = selectedItem(category) == outfit[category];
        wear(game, category, outfit[category]);
        if (wornBefore) wear(game, category, outfit[category]);  // the first tap took it off
    }
    // With the outfit complete the checklist opens by itself; Done can be tapped once it is
    // closed.
    game.wait(4);
    game.tapOn("Story_Close.png");
    game.wait(0.8);
    game.tapOn("UI_done.png");
    game.wait(1.5);
}

void playDressup(replay::Driver& game, const ByCategory<int>& outfit) {
    startDressup(game);
    finishDressing(game, outfit);
    game.tapOn("UI_next.png");
}

}  // namespace game
