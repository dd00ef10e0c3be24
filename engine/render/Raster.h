#pragma once

#include <array>
#include <bit>
#include <cstdint>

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

/// A pixel times kept / 255, each channel rounded, as rubbing out leaves it; two channels to a
/// multiplication.
inline Colour scaled(Colour pixel, int kept) {
    auto packed = std::bit_cast<std::uint32_t>(pixel);
    const auto lanes = [kept](std::uint32_t two) {
        const std::uint32_t product = two * static_cast<std::uint32_t>(kept) + 0x00800080U;
        return ((product + ((product >> 8) & 0x00FF00FFU)) >> 8) & 0x00FF00FFU;
    };
    packed = lanes(packed & 0x00FF00FFU) | lanes((packed >> 8) & 0x00FF00FFU) << 8;
    return std::bit_cast<Colour>(packed);
}

}  // namespace engine
