#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Geometry.h"

namespace engine {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(Scale scale, std::ostream* out) { *out << scale.x << " x " << scale.y; }
inline void PrintTo(Colour colour, std::ostream* out) {
    *out << "rgb(" << +colour.red << ", " << +colour.green << ", " << +colour.blue << ')';
}

/// Equal but for rounding on the GPU.
MATCHER_P3(LooksLike, red, green, blue, "") {
    return std::abs(arg.red - red) <= 3 && std::abs(arg.green - green) <= 3 && std::abs(arg.blue - blue) <= 3;
}

MATCHER_P2(IsAbout, x, y, "") { return distance(arg, {x, y}) < 0.05f; }

}  // namespace engine
