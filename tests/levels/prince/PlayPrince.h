#pragma once

#include "Classes/levels/prince/LayeredPrince.h"
#include "tests/replay/Driver.h"

// The touches that play level 7.
namespace game {

using PrinceOutfit = std::array<int, kGarmentCount>;
constexpr PrinceOutfit kTestPrinceOutfit{3, 10, 4, 6, 4};
constexpr Vec2 kFrontPrince{387, 500};

std::string thumbnailOf(Garment garment, int item);

/// From the story card to the end of the carousel's intro.
void startCarousel(replay::Driver& game);
/// Turns the carousel to the prince of that name and taps him; returns 1 s into his dressing room.
void choosePrince(replay::Driver& game, const std::string& name);

/// Closes the open panel, if any, and waits for the garment's first page.
void openPanel(replay::Driver& game, Garment garment);
/// Pages to the item and taps it; returns as soon as input is on again. The panel stays open.
void wear(replay::Driver& game, Garment garment, int item);
/// Drags the slider to that many radians.
void slideHue(replay::Driver& game, float hue);
/// Wears a whole outfit and closes the checklist.
void dressPrince(replay::Driver& game, const PrinceOutfit& outfit = kTestPrinceOutfit);
/// From the story card to the tap on Next, with William.
void playPrince(replay::Driver& game);

}  // namespace game
