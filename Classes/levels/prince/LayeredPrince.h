#pragma once

#include <array>
#include <span>

#include "Classes/frame/Globals.h"
#include "Classes/toolkit/SpriteWithHue.h"

namespace game {

/// What a category of the prince's clothes leaves in memory.
struct GarmentChoice {
    /// From 1 to 10; a crown or a coat may be 0, for none.
    int& item;
    float& hue;
};

enum Garment { kPrinceShirt, kPrincePent, kPrinceShoes, kPrinceCrown, kPrinceCoat, kGarmentCount };
inline constexpr std::array kGarments{kPrinceShirt, kPrincePent, kPrinceShoes, kPrinceCrown, kPrinceCoat};

GarmentChoice choiceOf(Garment garment);

/// The chosen prince as a stack of pictures, wearing what the globals say, and blinking. The dressing room
/// and the photo shoot each stack him in their own way, and own him as a child.
class LayeredPrince : public Layer {
public:
    enum Part {
        Wear_Shirt,
        Wear_Pent,
        Wear_Shoes,
        Wear_Crown,
        Wear_CoatBack,
        Wear_CoatFront,
        Prince_Shadow,
        Prince_Body,
        Prince_EyeWhite,
        Prince_Eyeball,
        Prince_Face,
        Prince_Lips,
        Prince_Eyebrow,
        Prince_EyeClosed,
        kPartCount,
    };
    struct Place {
        Part part;
        Vec2 position;
    };

    /// From back to front.
    static Ptr<LayeredPrince> create(std::span<const Place> stack);

    Handle<Sprite> part(Part which) const { return parts_[which]; }
    /// For a coat, its back.
    Handle<Sprite> worn(Garment garment) const { return parts_[garment]; }

    /// Each brings the garment's pictures up to date with its choice.
    void wear(Garment garment);
    void tint(Garment garment);
    /// "Normal", "Happy" or "Sad".
    void showExpression(const char* mood);

private:
    void addPart(const Place& place);

    std::array<Handle<Sprite>, kPartCount> parts_;
    std::array<Handle<SpriteWithHue>, Wear_CoatFront + 1> clothes_;
};

}  // namespace game
