/*
 * Makes one texture both the drawing canvas and the sprite's picture.
 */
#include "engine/render/RenderTarget.h"

namespace engine {

RenderTarget::RenderTarget(Size size) : canvas_(std::make_shared<Texture>(size)) { setTexture(canvas_); }

}  // namespace engine
