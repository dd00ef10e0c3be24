#pragma once

#include <array>

#include "Classes/frame/Game.h"

// What the princess wears. Every item is already part of her skeleton, as one or two slots, so dressing her
// only changes which slots are opaque. The dressing room makes the choices, and the photo shoot repeats them.
namespace game {

enum Category { kDress = 1, kCrown, kGloves, kShoes, kEarrings, kNecklace };
constexpr std::array kCategories{kDress, kCrown, kGloves, kShoes, kEarrings, kNecklace};

/// One value for each category.
template <class T>
struct ByCategory {
    std::array<T, kCategories.size()> values{};

    constexpr T& operator[](Category category) { return values[category - 1]; }
    constexpr const T& operator[](Category category) const { return values[category - 1]; }
};

/// The global that holds the category's choice: an item's number from 1, or 0 for none.
int& selectedItem(Category category);

/// Her skeleton, wearing what has been chosen so far.
Ptr<Skeleton> createPrincess();
/// Shows the category's chosen item and no other; with none chosen, what she wears by default, if anything.
void wearSelected(Skeleton& princess, Category category);

}  // namespace game
