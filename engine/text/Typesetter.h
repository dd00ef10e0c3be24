#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// A text as pixels, `kDensity` to the design unit, with `margin` units to spare around its `size`.
struct SetText {
    static constexpr float kDensity = 1.25f;

    Image image;
    Size size;
    float margin = 0;
    int missingGlyphs = 0;
};

/// Shapes, wraps and draws text in any script. The engine owns it; fonts are opened on first use.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    SetText set(const std::string& text, const TextStyle& style);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

Typesetter& typesetter();

}  // namespace engine
