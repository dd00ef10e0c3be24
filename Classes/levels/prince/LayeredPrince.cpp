/*
 * Builds the prince from stacked pictures and keeps his clothes in step with the globals.
 * choiceOf() links a garment to its item and hue, partsOf() links it to its pictures, and wear()
 * and tint() join the two. A caller therefore changes the global first and then calls wear() or
 * tint().
 */
#include "Classes/levels/prince/LayeredPrince.h"

#include <algorithm>

namespace game {
namespace {

// In the order of the parts. The number is that of the item for clothes, and of the prince for the rest.
constexpr const char* kPictures[LayeredPrince::kPartCount] = {
    "Phase7_Shirt%d.png",
    "Phase7_Pent%d.png",
    "Phase7_Shoes%d.png",
    "Phase7_Crown%d.png",
    "Phase7_ClothBack%d.png",
    "Phase7_ClothUp%d.png",
    "Shadow.png",
    "Phase7_Body_CH_%d.png",
    "Phase7_char_Eye_White_part.png",
    "Phase7_Eyeball_Ch_%d.png",
    "Phase7_Face_CH_%d.png",
    "Phase7_Normal_Lips.png",
    "Phase7_EyebrowCH_%d.png",
    "CH_%d_Eb.png",
};

// The cast holds because Part begins with the garments in the order of Garment; worn() rests on
// the same order.
std::vector<LayeredPrince::Part> partsOf(Garment garment) {
    if (garment == kPrinceCoat) return {LayeredPrince::Wear_CoatBack, LayeredPrince::Wear_CoatFront};
    return {static_cast<LayeredPrince::Part>(garment)};
}

}  // namespace

// The table is local, but its entries hold references to the globals, so writing to the result's
// item or hue changes the global itself.
GarmentChoice choiceOf(Garment garment) {
    const GarmentChoice choices[kGarmentCount] = {
        {SelectedShirt, shirtManage}, {SelectedPent, pentManage}, {SelectedShoes, shoesManage},
        {SelectedCrown, crownManage}, {SelectedCoat, coatManage},
    };
    return choices[garment];
}

// The stack must list every clothing part and Prince_EyeClosed, which are used below without a
// check.
Ptr<LayeredPrince> LayeredPrince::create(std::span<const Place> stack) {
    const auto prince = std::make_shared<LayeredPrince>();
    for (const Place& place : stack) prince->addPart(place);
    for (const Garment garment : kGarments) {
        prince->wear(garment);
        prince->tint(garment);
    }
    const auto shutEyes = prince->part(Prince_EyeClosed);
    shutEyes->setVisible(false);
    shutEyes->run(forever(sequence(wait(3.0f), show(), wait(0.2f), hide())));
    return prince;
}

void LayeredPrince::addPart(const Place& place) {
    const auto [part, position] = place;
    // The clothes come first in Part, so this comparison singles them out. They have no picture
    // until wear() sets one.
    if (part <= Wear_CoatFront) {
        parts_[part] = clothes_[part] = add(std::make_shared<SpriteWithHue>(), {.at = position});
    } else {
        parts_[part] = add(Sprite::create(format(kPictures[part], WhichCharacter)), {.at = position});
    }
}

void LayeredPrince::wear(Garment garment) {
    const int item = choiceOf(garment).item;
    for (const Part part : partsOf(garment)) {
        // A garment that is not worn still has a box, which the photo shoot takes him by.
        parts_[part]->setPicture(format(kPictures[part], std::max(item, 1)));
        parts_[part]->setVisible(item != 0);
    }
}

void LayeredPrince::tint(Garment garment) {
    for (const Part part : partsOf(garment)) clothes_[part]->setHue(choiceOf(garment).hue);
}

void LayeredPrince::showExpression(const char* mood) {
    parts_[Prince_Eyebrow]->setPicture(format("Phase7_char%d%s_Eye_Brow.png", WhichCharacter, mood));
    parts_[Prince_Lips]->setPicture(format("Phase7_%s_Lips.png", mood));
}

}  // namespace game
