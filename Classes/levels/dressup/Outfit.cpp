/*
 * Dresses the princess by changing the alpha of slots in her skeleton, driven by one table that
 * ties each category to its global choice, its item count and its slot names. A change of clothes
 * takes two steps: all numbered slots of the category go to 0, then either the chosen item's slots
 * or the default slot go to 1. The choice itself stays in the globals, so a skeleton created later
 * comes out dressed the same.
 */
#include "Classes/levels/dressup/Outfit.h"

#include "Classes/frame/Globals.h"

namespace game {
namespace {

struct SlotFamily {
    int* selected;
    int itemCount;
    std::vector<std::string> prefixes;  ///< an item has one slot for each, which ends in its number
    std::string defaultSlot = {};
};

// The rows must keep the order of Category, since ByCategory finds a row by the enum value minus
// 1.
const ByCategory<SlotFamily> kFamilies{{{
    {&Selected_Dress, 15, {"D_"}, "D_Dress_New"},
    {&Selected_Crown, 10, {"C_"}, "D_Crown"},
    {&Selected_Glove, 10, {"L_g_", "R_g_"}},
    {&Selected_Shoes, 12, {"S_"}, "S_0"},
    {&Selected_Earring, 20, {"E_"}},
    {&Selected_Neckless, 20, {"N_"}},
}}};

std::vector<std::string> slotsOf(Category category, int item) {
    // This dress has a train that hangs behind her body.
    if (category == kDress && item == 2) return {"D_2_back", "D_2_up"};

    // A copy, because the loop turns each prefix into a full name: item 7 of kGloves gives L_g_7
    // and R_g_7.
    std::vector<std::string> slots = kFamilies[category].prefixes;
    for (std::string& slot : slots) slot += std::to_string(item);
    return slots;
}

void HideSlots(Skeleton& princess, Category category) {
    for (int item = 1; item <= kFamilies[category].itemCount; ++item) {
        for (const std::string& slot : slotsOf(category, item)) princess.setSlotAlpha(slot, 0);
    }
}

void Hide_Slots(Skeleton& princess) {
    for (const Category category : kCategories) HideSlots(princess, category);
}

void ShowSlots(Skeleton& princess, Category category) {
    for (const std::string& slot : slotsOf(category, selectedItem(category))) princess.setSlotAlpha(slot, 1);
}

void showChoiceOrDefault(Skeleton& princess, Category category) {
    const bool chosen = selectedItem(category) != 0;
    if (chosen) ShowSlots(princess, category);

    // Default slots such as S_0 are outside the numbers from 1 that HideSlots covers, so they have
    // to be switched both on and off here.
    const std::string& defaultSlot = kFamilies[category].defaultSlot;
    if (!defaultSlot.empty()) princess.setSlotAlpha(defaultSlot, chosen ? 0 : 1);
}

}  // namespace

int& selectedItem(Category category) { return *kFamilies[category].selected; }

Ptr<Skeleton> createPrincess() {
    const auto princess = Skeleton::create("Girl_Dressup_Character.json", "Girl_Dressup_Character.atlas");
    princess->setSlotAlpha("Default_dress", 0);
    Hide_Slots(*princess);
    for (const Category category : kCategories) showChoiceOrDefault(*princess, category);
    return princess;
}

void wearSelected(Skeleton& princess, Category category) {
    HideSlots(princess, category);
    showChoiceOrDefault(princess, category);
}

}  // namespace game
