#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, placed by its centre. If its file cannot be loaded it is blank: no size, nothing drawn.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(const std::string& file) { setPicture(file); }
    static Ptr<Sprite> create(const std::string& file) { return std::make_shared<Sprite>(file); }
    static Ptr<Sprite> create() { return std::make_shared<Sprite>(); }

    /// The sprite takes the picture's size. A file that cannot be loaded changes nothing.
    void setPicture(const std::string& file);
    void setTexture(Ptr<Texture> texture);
    /// The file shown now; empty if none.
    std::string picture() const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

    bool isSolid() const override;
    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

protected:
    /// Draws through a shader of its own, which must live as long as the sprite.
    void setShader(const ShaderState* shader) { shader_ = shader; }
    /// Draws only that share of the width, from the left.
    void setShownWidth(float share) { shownWidth_ = share; }

private:
    Ptr<Texture> texture_;
    const ShaderState* shader_ = nullptr;
    Blend blend_ = Blend::Normal;
    float shownWidth_ = 1;
    bool flippedX_ = false;
};

}  // namespace engine
