#pragma once

#include "tests/replay/Driver.h"

// The touches that play level 6. Each task starts and ends with the scene at rest and no panel open.
namespace game::horse {

using replay::Driver;

/// Where the finger is when the cloth that rides above it is on each of the cart's dusty patches.
inline constexpr Vec2 kDustPatches[] = {{385, 540}, {560, 492}, {447, 288}};

/// Where a point of the squeezed level is in the window.
Vec2 inWindow(Vec2 point);
/// The picture of tool 1 to 5 on the panel.
std::string tool(int number);
/// Moves the finger to and fro over a point of the level.
void rub(Driver& game, Vec2 finger, int moves);
/// The numbers of the jigsaw pieces on the tray.
std::vector<int> piecesOnTray(const Driver& game);
/// Drags a piece from the tray and drops it that far from the middle of its target.
void dropPiece(Driver& game, int number, Vec2 miss = {});
/// Fits all eight pieces, and returns before the hand-back.
void fitAllPieces(Driver& game);
void closeSubPanel(Driver& game);
/// Drags the fruit on the plate to the horse's mouth.
void offerFruit(Driver& game);
/// Holds the shower, which is in the hand already, over mud patch 0 to 3.
void rinse(Driver& game, int patch, double seconds);

/// Closes the story and waits for the tools.
void begin(Driver& game);
void wipeCart(Driver& game);
void solveJigsaw(Driver& game);
void chooseTyre(Driver& game);
void combHorse(Driver& game);
void feedHorse(Driver& game);
/// Returns as soon as the last mud has gone.
void showerHorse(Driver& game);

}  // namespace game::horse

namespace game {

/// From just after the fade into the level to just after the tap on Next.
void playHorse(replay::Driver& game);

}  // namespace game
