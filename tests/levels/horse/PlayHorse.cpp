/*
 * Turns the tasks of level 6 into finger movements that the tests can call one by one or, through
 * playHorse, in a row. Positions are kept in level coordinates and pass through inWindow just
 * before they reach the driver, while positions from placeOf are used as they come. The tasks
 * build on one another, so they have to run in playHorse's order.
 */
#include "tests/levels/horse/PlayHorse.h"

namespace game::horse {
namespace {

constexpr Vec2 kPieceTargets[] = {{322, 598}, {368, 634}, {415, 637}, {450, 600},
                                  {448, 541}, {416, 508}, {359, 502}, {320, 539}};

constexpr Vec2 kTangles[] = {{687, 264}, {285, 359}, {420, 499}};
constexpr Vec2 kMudPatches[] = {{400, 380}, {540, 350}, {670, 460}, {690, 300}};

std::string trayPicture(int number) { return format("p6_Jigsaw_Panel%d.png", number); }

// Taking exactly three patches by reference makes the compiler reject a list of another length.
// The finger stays down from the tool to the last patch, so the tool is never dropped between
// patches.
void rubAll(Driver& game, int toolNumber, const Vec2 (&patches)[3]) {
    game.down(game.placeOf(tool(toolNumber)));
    for (const Vec2 patch : patches) rub(game, patch, 20);
    game.wait(0.5);
    game.up(inWindow(patches[2]));
}

}  // namespace

// Only y is scaled, about the centre: a point 100 above kCentre.y lands 100 * scaleY above it.
Vec2 inWindow(Vec2 point) { return {point.x, kCentre.y + (point.y - kCentre.y) * scaleY}; }

std::string tool(int number) { return format("p6_Panel_Item%d.png", number); }

void rub(Driver& game, Vec2 finger, int moves) {
    // Even moves go 8 to the left and odd ones 8 to the right, so successive positions lie 16
    // apart.
    for (int i = 0; i < moves; ++i) game.move(inWindow(finger + Vec2{i % 2 ? 8 : -8, 0}));
}

std::vector<int> piecesOnTray(const Driver& game) {
    std::vector<int> numbers;
    for (int number = 1; number <= 8; ++number) {
        if (game.shows(trayPicture(number))) numbers.push_back(number);
    }
    return numbers;
}

void dropPiece(Driver& game, int number, Vec2 miss) {
    // The held piece rides above the finger, so the finger aims 80 lower than the target: piece 1
    // belongs at {322, 598} and the finger goes to {322, 518} before scaling.
    game.drag(game.placeOf(trayPicture(number)), inWindow(kPieceTargets[number - 1] + miss - Vec2{0, 80}));
}

void fitAllPieces(Driver& game) {
    // The tray is read again before each drop because a fitted piece leaves it and another may
    // take its place.
    for (int i = 0; i < 8; ++i) dropPiece(game, piecesOnTray(game).at(0));
}

void closeSubPanel(Driver& game) {
    game.tapOn("Dressup_SubPanel_Close.png");
    game.wait(1);
}

void offerFruit(Driver& game) { game.drag(inWindow({287, 440}), inWindow({239, 518})); }

void rinse(Driver& game, int patch, double seconds) {
    game.move(inWindow(kMudPatches[patch]));
    // The menu button stays away while mud is left, so the first three patches use up their full
    // time and the last one returns early.
    game.waitUntil([&] { return game.shows("UI_menu.png"); }, seconds);
}

void begin(Driver& game) {
    game.closeStory();
    game.wait(3);
}

void wipeCart(Driver& game) { rubAll(game, 1, kDustPatches); }

void solveJigsaw(Driver& game) {
    game.tapOn(tool(2));
    fitAllPieces(game);
    game.wait(2.5);
}

void chooseTyre(Driver& game) {
    game.tapOn(tool(2));
    game.wait(0.6);
    game.tapOn("p6_Panel_Tyre1.png");
    game.wait(1);
    closeSubPanel(game);
}

void combHorse(Driver& game) { rubAll(game, 3, kTangles); }

void feedHorse(Driver& game) {
    game.tapOn(tool(4));
    game.wait(0.6);
    game.tapOn("p6_Panel_Fruit3.png");
    game.wait(0.6);
    offerFruit(game);
    game.wait(3);
    closeSubPanel(game);
}

void showerHorse(Driver& game) {
    game.down(game.placeOf(tool(5)));
    for (int patch = 0; patch < 4; ++patch) rinse(game, patch, 2.5);
    game.up(inWindow(kMudPatches[3]));
}

}  // namespace game::horse

namespace game {

void playHorse(replay::Driver& game) {
    using namespace horse;
    for (const auto step : {begin, wipeCart, solveJigsaw, chooseTyre, combHorse, feedHorse, showerHorse}) {
        step(game);
    }
    game.wait(5.5);
    game.tapOn("Story_Close.png");
    game.wait(1);
    game.tapOn("UI_next.png");
}

}  // namespace game
