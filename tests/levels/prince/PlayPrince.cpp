/*
 * Plays level 7 by tapping and dragging pictures found by their names. playPrince runs the steps
 * in the order they need: the carousel's intro must be over before a prince is picked, and his
 * dressing room must be open before wear can page through a panel. Fixed waits between the touches
 * give the screen time to settle.
 */
#include "tests/levels/prince/PlayPrince.h"

namespace game {

std::string thumbnailOf(Garment garment, int item) {
    constexpr std::array kNames{"Shirt", "Pent", "Shoes", "Crown", "Cloth"};
    // The garment's value is the index into kNames, so the two orders must agree: value 1 with
    // item 10 gives "Phase7_PentThumb10.png".
    return format("Phase7_%sThumb%d.png", kNames[garment], item);
}

void startCarousel(replay::Driver& game) {
    game.closeStory();
    game.wait(4.1);
}

void choosePrince(replay::Driver& game, const std::string& name) {
    for (int turns = 0; turns < 2 && !game.shows(name); ++turns) {
        game.tapOn("UI_next.png");
        game.wait(1.1);
    }
    game.tapOn(name);
    game.waitForScene("Phase7_MenDressup");
    game.wait(1.1);
}

void openPanel(replay::Driver& game, Garment garment) {
    if (game.shows("Story_Close.png")) {
        game.tapOn("Story_Close.png");
        game.wait(0.4);
    }
    // Garments count from 0, the buttons' pictures from 1.
    game.tapOn(format("Phase7_Btn%d.png", garment + 1));
    game.wait(0.55);
}

void wear(replay::Driver& game, Garment garment, int item) {
    constexpr int kMostPages = 4;
    openPanel(game, garment);
    // openPanel has already brought up page 1, so at most three taps on the arrow follow.
    for (int page = 1; page < kMostPages && !game.shows(thumbnailOf(garment, item)); ++page) {
        game.tapOn("Phase7_NextBtn.png");
        game.wait(0.55);
    }
    game.tapOn(thumbnailOf(garment, item));
    game.wait(0.55);
}

void slideHue(replay::Driver& game, float hue) {
    const Vec2 knob = game.placeOf("hue_slider_scroll_btn_sel.png");
    const Rect track = game.find("hue_slider.png").value().box;
    // The knob keeps its x and goes down from the track's top in proportion to the hue: 3.4 ends
    // half the track's height below it.
    game.drag(knob, {knob.x, track.top() - track.height * hue / 6.8f});
}

void dressPrince(replay::Driver& game, const PrinceOutfit& outfit) {
    for (const Garment garment : kGarments) wear(game, garment, outfit[garment]);
    game.wait(3);
    game.tapOn("Story_Close.png");
    game.wait(0.8);
}

void playPrince(replay::Driver& game) {
    startCarousel(game);
    choosePrince(game, "William");
    dressPrince(game);
    game.tapOn("UI_next.png");
}

}  // namespace game
