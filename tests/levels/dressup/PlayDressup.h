#pragma once

#include "Classes/levels/dressup/Outfit.h"
#include "tests/replay/Driver.h"

// The touches that play level 5.
namespace game {

constexpr ByCategory<int> kTestOutfit{{2, 7, 10, 5, 19, 6}};

std::string thumbnailOf(Category category, int item);

/// From the story card to the moment the wardrobe has come to rest.
void startDressup(replay::Driver& game);
/// Closes the sub panel if it is open, and waits for the category's first page.
void openCategory(replay::Driver& game, Category category);
/// Pages to the item and taps it; it is on her when this returns. The sub panel stays open.
void wear(replay::Driver& game, Category category, int item);
/// Wears a whole outfit, closes the checklist and taps Done.
void finishDressing(replay::Driver& game, const ByCategory<int>& outfit = kTestOutfit);
/// From the story card to the tap on Next.
void playDressup(replay::Driver& game, const ByCategory<int>& outfit = kTestOutfit);

}  // namespace game
