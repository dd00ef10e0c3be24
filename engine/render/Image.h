#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Pixels in memory, top row first, premultiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels = {};

    Colour at(int x, int y) const { return pixels[y * width + x]; }

    /// From the bytes of a PNG or JPEG file. Safe on any thread.
    static std::optional<Image> decode(const std::string& bytes);
    /// The size in a whole PNG file's header, without decoding it.
    static std::optional<Size> sizeOfPng(const std::string& bytes);

    /// Writes a PNG without alpha, whole or not at all. A failure is logged.
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const;
};

}  // namespace engine
