#pragma once

#include <array>

#include "engine/render/Image.h"
#include "engine/render/Material.h"

namespace engine {

/// Draws a picture's quad into pixels in memory as the GPU draws one on the screen: as two triangles, each
/// pixel whose centre they cover taking the picture between its four nearest pixels, times the corners'
/// tint, blended in. What is drawn this way outlives any GL context without ever being read back from one.
///
/// Positions are in the target's pixels from its bottom left, texture coordinates from the picture's top
/// left. Returns the part of the target that it may have changed, in the same coordinates.
Rect rasterize(Image& target, const Image& picture, const std::array<Vertex, 4>& quad, Blend blend);

}  // namespace engine
