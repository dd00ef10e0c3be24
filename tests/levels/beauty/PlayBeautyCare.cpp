/*
 * Plays level 1 through the driver, as touches at fixed places followed by fixed waits. Each task
 * relies on the one before it having ended, so the functions must be called in the order
 * groomAndDress and playBeautyCare use.
 */
#include "tests/levels/beauty/PlayBeautyCare.h"

namespace replay::beauty {
namespace {

// The wait lets the tool leave and the next one unlock.
void rubWithTool(Driver& game, int tool, Vec2 place, int moves) {
    game.down(placeOfTool(tool));
    rub(game, place, moves);
    game.up(place);
    game.wait(1);
}

}  // namespace

Vec2 placeOfTool(int number) {
    // Tools 2 and 3 share a place. Numbers outside 1 to 6 would read past the array.
    constexpr int kHeights[] = {812, 640, 640, 489, 333, 153};
    return {83, kHeights[number - 1]};
}

// Two rows of four: jar 6 is second in the lower row, at (161 + 152, 519) = (313, 519).
Vec2 placeOfJar(int number) { return {161 + 152 * ((number - 1) % 4), number <= 4 ? 746 : 519}; }

void rub(Driver& game, Vec2 place, int moves) {
    // Swings 12 to either side, so that each move really changes the place.
    for (int move = 0; move < moves; ++move) game.move(place + Vec2{move % 2 ? 12 : -12, 0});
}

// The counts of moves here and below are the fewest that finish each task.
void combHair(Driver& game) { rubWithTool(game, 1, kOnHair, 334); }

void brushTeeth(Driver& game) { rubWithTool(game, 2, kOnTeeth, 251); }

void rinse(Driver& game) {
    game.drag({473, 200}, {473, 300});
    game.wait(3.2);
}

void wipeFace(Driver& game) { rubWithTool(game, 4, kOnFace, 335); }

void putOnDress(Driver& game) {
    game.drag(placeOfTool(5), {450, 400}, 60);
    game.wait(1);
}

void openPerfumePopup(Driver& game) {
    game.tap(placeOfTool(6));
    game.wait(1);
}

void pour(Driver& game, int jar) {
    game.drag(placeOfJar(jar), kOverBowl);
    game.wait(5.1);
}

void mixPerfume(Driver& game, const std::vector<int>& jars) {
    // Three jars must be in the bowl before the ladle can be moved.
    for (const int jar : jars) pour(game, jar);
    game.drag(kLadle, kHighOverBowl, 1);
    game.wait(7.6);
}

void sprayPerfume(Driver& game) { game.drag(placeOfTool(6), {420, 200}, 40); }

void groomAndDress(Driver& game) {
    for (const auto task : {combHair, brushTeeth, rinse, wipeFace, putOnDress}) task(game);
}

}  // namespace replay::beauty

namespace replay {

void playBeautyCare(Driver& game) {
    game.closeStory();
    beauty::groomAndDress(game);
    beauty::openPerfumePopup(game);
    beauty::mixPerfume(game, {1, 4, 6});
    beauty::sprayPerfume(game);
    game.wait(6);
    game.tapOn("Story_Close.png");
    game.wait(1);
    game.tapOn("UI_next.png");
}

}  // namespace replay
