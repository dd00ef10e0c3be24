#pragma once

#include <array>

#include "Classes/frame/Game.h"

namespace game {

using ColourMatrix = std::array<std::array<float, 3>, 3>;

/// The rotation of colours about the grey axis; row j is where channel j goes.
ColourMatrix hueMatrix(float radians);

/// A picture whose colours are turned by a hue angle, so that one drawing of a garment gives every colour.
/// Its tint is ignored. All such sprites share one program, each with uniforms of its own.
class SpriteWithHue : public Sprite {
public:
    SpriteWithHue() { initShader(); }
    static Ptr<SpriteWithHue> create(const std::string& file);

    float hue() const { return hue_; }
    void setHue(float radians);

    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    void initShader();
    void updateColorMatrix();
    void updateAlpha(float alpha);
    void hueUniformCallback(const Program& program) const;

    ShaderState shader_;
    float hue_ = 0;
    float alpha_ = 1;
    ColourMatrix matrix_{};
};

}  // namespace game
