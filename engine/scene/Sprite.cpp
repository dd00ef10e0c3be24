/*
 * Shows a texture, whose size becomes the node's, and draws it with the sprite's blend, shader,
 * tint and shown width.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

void Sprite::setPicture(const std::string& file) { setTexture(textures().load(file)); }

void Sprite::setTexture(Ptr<Texture> texture) {
    if (!texture) return;
    texture_ = std::move(texture);
    setSize(texture_->size());
}

std::string Sprite::picture() const { return texture_ ? texture_->name() : std::string{}; }

bool Sprite::isSolid() const {
    // A partly shown picture leaves some of its extent bare, so it cannot count as solid.
    return texture_ && blend_ == Blend::Normal && shownWidth_ == 1 && texture_->isOpaque();
}

void Sprite::draw(Renderer& renderer, const Transform& transform, float alpha) {
    if (!texture_) return;
    const Rect shown{0, 0, size().width * shownWidth_, size().height};
    // Mirrors about x = 0, then shifts back by the full width: at width 100, x = 30 lands on 70.
    const Transform placed = flippedX_ ? transform * Transform::of({size().width, 0}, 0, {-1, 1}) : transform;
    renderer.drawPicture({texture_, blend_, shader_}, shown, placed, faded(colour(), alpha));
}

}  // namespace engine
