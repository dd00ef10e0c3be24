#pragma once

#include "tests/replay/Driver.h"

// The touches that play level 1. Each task's function ends when the next tool can be picked.
namespace replay::beauty {

// Places for the finger
constexpr Vec2 kOnHair{480, 640};
constexpr Vec2 kOnTeeth{334, 210};
constexpr Vec2 kOnFace{474, 360};
constexpr Vec2 kOverBowl{290, 280};
constexpr Vec2 kHighOverBowl{300, 380};
constexpr Vec2 kLadle{140, 109};

Vec2 placeOfTool(int number);
Vec2 placeOfJar(int number);

/// Moves the finger, which is already down, to and fro about a place.
void rub(Driver& game, Vec2 place, int moves);

void combHair(Driver& game);
void brushTeeth(Driver& game);
void rinse(Driver& game);
void wipeFace(Driver& game);
void putOnDress(Driver& game);
void openPerfumePopup(Driver& game);
void pour(Driver& game, int jar);
/// In the open popup, until it has closed itself.
void mixPerfume(Driver& game, const std::vector<int>& jars);
void sprayPerfume(Driver& game);

/// From the end of the story to the moment when only the perfume is left.
void groomAndDress(Driver& game);

}  // namespace replay::beauty

namespace replay {

/// From the level's story card to just after the tap on Next.
void playBeautyCare(Driver& game);

}  // namespace replay
