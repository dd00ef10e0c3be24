#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

struct Outline {
    Colour colour = {};
    float width = 0;
};

struct TextStyle {
    /// A ".ttf" asset, or the name of a system font. Scripts that it lacks come from the system's fonts.
    std::string font;
    float size = 12;
    Colour colour = {};
    Outline outline = {};
    /// With a box, lines wrap to its width and start at its top left (top right for right-to-left text).
    std::optional<Size> box = {};
    /// A code such as "ja": it chooses among the forms of characters that several languages share.
    std::string language = "en";
};

}  // namespace engine
