#include "engine/render/Raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// A value that varies linearly over the target, as a function of a pixel's centre. In double precision, so
/// that a triangle whose corners lie as far as a float reaches is still placed to the pixel where it covers
/// the target: the products of two floats are exact in it, and none overflows.
struct Plane {
    double perX = 0;
    double perY = 0;
    double offset = 0;

    double at(double x, double y) const { return perX * x + perY * y + offset; }
    Plane operator*(double factor) const { return {perX * factor, perY * factor, offset * factor}; }
    Plane operator+(const Plane& other) const {
        return {perX + other.perX, perY + other.perY, offset + other.offset};
    }
};

/// An edge of a triangle, as a plane that is positive on the triangle's side. A centre that lies exactly on
/// an edge that two triangles share belongs to only one of them, the one in which it runs upwards (or
/// leftwards, if it is level), so that a quad's diagonal is blended once.
struct Edge : Plane {
    bool ownsItsLine = false;

    Edge(Vec2 from, Vec2 to)
        : Plane(leftOf(from, to)), ownsItsLine(to.y > from.y || (to.y == from.y && to.x < from.x)) {}

    bool covers(double value) const { return value > 0 || (value == 0 && ownsItsLine); }

private:
    /// Twice the area of the triangle that a point makes with the line, positive to the line's left.
    static Plane leftOf(Vec2 from, Vec2 to) {
        const auto [fromX, fromY, toX, toY] = std::array<double, 4>{from.x, from.y, to.x, to.y};
        return {fromY - toY, toX - fromX, fromX * toY - fromY * toX};
    }
};

/// In 1/65536, rounded, and clamped in floating point first: a float that an int cannot hold does not
/// convert, and NaN gives 0.
int toFixed(double value) {
    constexpr double kMost = 1 << 30;
    const double fixed = std::round(value * 65536);
    if (!(fixed > -kMost)) return fixed < 0 ? -(1 << 30) : 0;
    return static_cast<int>(std::min(fixed, kMost));
}

/// A column or row that a float may lie on, clamped to `low` and `high` in floating point first; NaN gives
/// `low`.
int clampedIndex(double value, int low, int high) {
    return value > low ? static_cast<int>(std::min(value, static_cast<double>(high))) : low;
}

/// NaN gives 0.
std::uint8_t toChannel(float value) {
    return value > -0.5f ? static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)) : 0;
}

/// A picture ready to be sampled, with a border that repeats its edge, so that the four pixels nearest any
/// point of it need no clamping.
class Sampler {
public:
    Sampler(const Image& picture, bool alphaOnly)
        : width_(picture.width), height_(picture.height), stride_(picture.width + 2) {
        const auto all = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_ + 2);
        if (alphaOnly) {
            alpha_.reserve(all);
        } else {
            colour_.reserve(all);
        }
        const auto source = [&picture](int x, int y) {
            return picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        };
        for (int y = -1; y <= height_; ++y) {
            for (int x = -1; x <= width_; ++x) {
                const Colour pixel = source(x, y);
                if (alphaOnly) {
                    alpha_.push_back(pixel.alpha);
                } else {
                    colour_.push_back(pixel);
                }
            }
        }
    }

    // A place in the picture is counted in 1/65536 of a pixel from the border's top left, where a texture
    // coordinate of 0 is the picture's edge and a pixel's centre lies half a pixel in.

    /// A place along one axis, and how far it moves from one pixel of the target to the next.
    struct Stepper {
        int start;
        int step;
    };
    Stepper stepperAcross(double u, double perPixel) const { return stepper(u, perPixel, width_); }
    Stepper stepperDown(double v, double perPixel) const { return stepper(v, perPixel, height_); }

    /// Whether a place lies within the border, where it needs no clamping.
    bool holds(std::int64_t across, std::int64_t down) const {
        return across >= 0 && across < limit(width_) && down >= 0 && down < limit(height_);
    }

    /// 0 to 255, between the four pixels nearest the place. It need not be checked if the sampler holds it.
    template <bool checked = true>
    int alphaAt(int across, int down) const {
        const auto [left, top, right, bottom] = checked ? weighed(across, down) : split(across, down);
        const std::uint8_t* upper = alpha_.data() + top * stride_ + left;
        const std::uint8_t* lower = upper + stride_;
        const int above = upper[0] * (256 - right) + upper[1] * right;
        const int below = lower[0] * (256 - right) + lower[1] * right;
        return (above * (256 - bottom) + below * bottom + (1 << 15)) >> 16;
    }

    std::array<float, 4> colourAt(double u, double v) const {
        const auto [left, top, right, bottom] = weighed(stepperAcross(u, 0).start, stepperDown(v, 0).start);
        const Colour* upper = colour_.data() + top * stride_ + left;
        const Colour* lower = upper + stride_;
        const float x = static_cast<float>(right) / 256;
        const float y = static_cast<float>(bottom) / 256;
        const auto mix = [x, y](float topLeft, float topRight, float bottomLeft, float bottomRight) {
            return (topLeft + (topRight - topLeft) * x) * (1 - y) +
                   (bottomLeft + (bottomRight - bottomLeft) * x) * y;
        };
        const auto channel = [&](std::uint8_t Colour::*part) {
            return mix(upper[0].*part, upper[1].*part, lower[0].*part, lower[1].*part);
        };
        return {channel(&Colour::red), channel(&Colour::green), channel(&Colour::blue),
                channel(&Colour::alpha)};
    }

private:
    int width_;
    int height_;
    int stride_;
    std::vector<std::uint8_t> alpha_;
    std::vector<Colour> colour_;

    static Stepper stepper(double coordinate, double perPixel, int size) {
        const auto pixels = static_cast<double>(size);
        return {toFixed(std::clamp(coordinate * pixels + 0.5, 0.0, pixels + 1)), toFixed(perPixel * pixels)};
    }

    /// The top left of the four nearest pixels, and the weights out of 256 of those to its right and below.
    struct Weighed {
        int left;
        int top;
        int right;
        int bottom;
    };
    Weighed weighed(int across, int down) const {
        // Within the border, so that the pixels to the right and below are there.
        return split(std::clamp(across, 0, limit(width_) - 1), std::clamp(down, 0, limit(height_) - 1));
    }
    static Weighed split(int across, int down) {
        return {across >> 16, down >> 16, (across >> 8) & 255, (down >> 8) & 255};
    }
    static int limit(int size) { return (size + 1) << 16; }
};

/// The pixels that have changed, as whole columns and rows from the bottom left.
struct Changed {
    int left = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::max();
    int right = -1;
    int top = -1;

    void include(int fromColumn, int toColumn, int row) {
        left = std::min(left, fromColumn);
        right = std::max(right, toColumn);
        bottom = std::min(bottom, row);
        top = std::max(top, row);
    }
    Rect area() const {
        if (right < left) return {};
        return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left + 1),
                static_cast<float>(top - bottom + 1)};
    }
};

/// What a triangle gives each pixel that it covers: its texture coordinate and its tint, each a plane.
struct Shading {
    Plane u;
    Plane v;
    std::array<Plane, 4> tint;  ///< premultiplied, 0 to 255
};

/// The pixels of one row whose centres a triangle covers.
struct Span {
    Colour* line;
    int first;
    int last;
    float y;  ///< of the centres
};

/// The columns of a span that `shade` changed, none if the first is past the last.
struct Columns {
    int first = std::numeric_limits<int>::max();
    int last = -1;
};

/// The columns from `first` to `last` whose centres on the row at `y` a triangle's edges all cover, none if
/// the first is past the last. Each edge covers one side of where it crosses the row, which is found from the
/// crossing and then made exact where rounding differs.
Columns coveredColumns(const std::array<Edge, 3>& edges, float y, int first, int last) {
    const auto covered = [y](const Edge& edge, int column) {
        return edge.covers(edge.at(static_cast<float>(column) + 0.5f, y));
    };
    for (const Edge& edge : edges) {
        if (edge.perX == 0) {
            if (!covered(edge, first)) return {};
            continue;
        }
        const double crossing = std::clamp(-(edge.perY * y + edge.offset) / edge.perX - 0.5,
                                           static_cast<double>(first - 1), static_cast<double>(last + 1));
        if (edge.perX > 0) {
            int column = std::max(first, static_cast<int>(std::ceil(crossing)));
            while (column > first && covered(edge, column - 1)) --column;
            while (column <= last && !covered(edge, column)) ++column;
            first = column;
        } else {
            int column = std::min(last, static_cast<int>(std::floor(crossing)));
            while (column < last && covered(edge, column + 1)) ++column;
            while (column >= first && !covered(edge, column)) --column;
            last = column;
        }
        if (first > last) return {};
    }
    return {first, last};
}

/// The texture coordinate and tint across a triangle whose edges are given, each the weight of the corner
/// that faces it once divided by the area.
Shading shadingOf(const std::array<const Vertex*, 3>& corners, const std::array<Edge, 3>& edges,
                  double area) {
    const auto interpolated = [&](auto valueOf) {
        return (edges[0] * valueOf(*corners[0]) + edges[1] * valueOf(*corners[1]) +
                edges[2] * valueOf(*corners[2])) *
               (1 / area);
    };
    const auto channel = [&](std::uint8_t Colour::*part) {
        return interpolated([part](const Vertex& corner) { return static_cast<float>(corner.colour.*part); });
    };
    return {
        interpolated([](const Vertex& corner) { return corner.texCoord.x; }),
        interpolated([](const Vertex& corner) { return corner.texCoord.y; }),
        {channel(&Colour::red), channel(&Colour::green), channel(&Colour::blue), channel(&Colour::alpha)}};
}

/// Calls `shade(span, shading)` for each row that the triangle covers.
template <class Shade>
void fillTriangle(Image& target, std::array<const Vertex*, 3> corners, Changed& changed, const Shade& shade) {
    // Where a corner lies nowhere, the triangle covers nothing that can be told.
    const auto finite = [](const Vertex* corner) {
        return std::isfinite(corner->position.x) && std::isfinite(corner->position.y);
    };
    if (!std::ranges::all_of(corners, finite)) return;
    double area =
        Edge{corners[0]->position, corners[1]->position}.at(corners[2]->position.x, corners[2]->position.y);
    if (area == 0) return;
    // Anticlockwise, so that the inside is on the positive side of every edge.
    if (area < 0) {
        std::swap(corners[1], corners[2]);
        area = -area;
    }
    const auto& [a, b, c] = corners;
    const std::array<Edge, 3> edges{Edge{b->position, c->position}, Edge{c->position, a->position},
                                    Edge{a->position, b->position}};
    const Shading shading = shadingOf(corners, edges, area);

    const auto [lowX, highX] = std::minmax({a->position.x, b->position.x, c->position.x});
    const auto [lowY, highY] = std::minmax({a->position.y, b->position.y, c->position.y});
    const int firstRow = clampedIndex(std::floor(lowY - 0.5), 0, target.height);
    const int lastRow = clampedIndex(std::ceil(highY - 0.5), -1, target.height - 1);
    const int firstColumn = clampedIndex(std::floor(lowX - 0.5), 0, target.width);
    const int lastColumn = clampedIndex(std::ceil(highX - 0.5), -1, target.width - 1);
    if (firstColumn > lastColumn) return;

    for (int row = firstRow; row <= lastRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const auto [first, last] = coveredColumns(edges, y, firstColumn, lastColumn);
        if (first > last) continue;
        Colour* const line =
            target.pixels.data() + static_cast<std::ptrdiff_t>(target.height - 1 - row) * target.width;
        const Columns shaded = shade(Span{line, first, last, y}, shading);
        if (shaded.first <= shaded.last) changed.include(shaded.first, shaded.last, row);
    }
}

/// Rubs out along a span: the pixel keeps what the picture's alpha, times the tint's, leaves of it. In whole
/// numbers, as this is what a finger does most.
Columns eraseSpan(const Span& span, const Shading& shading, const Sampler& sampler) {
    const double x = span.first + 0.5;
    const Sampler::Stepper across = sampler.stepperAcross(shading.u.at(x, span.y), shading.u.perX);
    const Sampler::Stepper down = sampler.stepperDown(shading.v.at(x, span.y), shading.v.perX);
    const int tintStart = std::clamp(toFixed(shading.tint[3].at(x, span.y) / 255), 0, 1 << 16);
    const int tintStep = toFixed(shading.tint[3].perX / 255);
    const std::int64_t steps = span.last - span.first;
    const auto erase = [&]<bool checked>() {
        // Wide enough that no step overflows, however far the place runs beyond the picture.
        const auto held = [](std::int64_t place) {
            return static_cast<int>(checked ? std::clamp<std::int64_t>(place, -1, 1 << 30) : place);
        };
        Columns changed;
        std::int64_t alongU = across.start;
        std::int64_t alongV = down.start;
        std::int64_t tint = tintStart;
        for (int column = span.first; column <= span.last;
             ++column, alongU += across.step, alongV += down.step, tint += tintStep) {
            Colour& pixel = span.line[column];
            // Nothing is left there to rub out, not even a colour: this spares a finger that rubs one place
            // all but this test.
            if (std::bit_cast<std::uint32_t>(pixel) == 0) continue;
            const auto shade = static_cast<int>(checked ? std::clamp<std::int64_t>(tint, 0, 1 << 16) : tint);
            const int alpha =
                (sampler.alphaAt<checked>(held(alongU), held(alongV)) * shade + (1 << 15)) >> 16;
            if (alpha == 0) continue;
            pixel = scaled(pixel, 255 - alpha);
            changed.first = std::min(changed.first, column);
            changed.last = column;
        }
        return changed;
    };
    // The place moves in a line, so if both ends lie within the picture's border, all of it does.
    const bool within = sampler.holds(across.start, down.start) &&
                        sampler.holds(across.start + steps * across.step, down.start + steps * down.step) &&
                        tintStart + steps * tintStep >= 0 && tintStart + steps * tintStep <= 1 << 16;
    return within ? erase.template operator()<false>() : erase.template operator()<true>();
}

/// Draws a picture over a span, or adds it, in the GPU's order of work.
Columns coverSpan(const Span& span, const Shading& shading, const Sampler& sampler, Blend blend) {
    Columns changed;
    for (int column = span.first; column <= span.last; ++column) {
        const double x = column + 0.5;
        const std::array<float, 4> texel = sampler.colourAt(shading.u.at(x, span.y), shading.v.at(x, span.y));
        std::array<float, 4> source{};
        for (std::size_t channel = 0; channel < 4; ++channel)
            source[channel] = static_cast<float>(texel[channel] * shading.tint[channel].at(x, span.y) / 255);
        if (std::ranges::all_of(source, [](float channel) { return channel <= 0; })) continue;
        Colour& pixel = span.line[column];
        const float kept = blend == Blend::Additive ? 1 : 1 - source[3] / 255;
        pixel = {toChannel(source[0] + static_cast<float>(pixel.red) * kept),
                 toChannel(source[1] + static_cast<float>(pixel.green) * kept),
                 toChannel(source[2] + static_cast<float>(pixel.blue) * kept),
                 toChannel(source[3] + static_cast<float>(pixel.alpha) * kept)};
        changed.first = std::min(changed.first, column);
        changed.last = column;
    }
    return changed;
}

}  // namespace

Rect rasterize(Image& target, const Image& picture, const std::array<Vertex, 4>& quad, Blend blend) {
    if (picture.width < 1 || picture.height < 1) return {};
    const bool erasing = blend == Blend::Erase;
    const Sampler sampler{picture, erasing};
    Changed changed;
    for (const auto& triangle :
         {std::array{&quad[0], &quad[1], &quad[2]}, std::array{&quad[0], &quad[2], &quad[3]}}) {
        fillTriangle(target, triangle, changed, [&](const Span& span, const Shading& shading) {
            return erasing ? eraseSpan(span, shading, sampler) : coverSpan(span, shading, sampler, blend);
        });
    }
    return changed.area();
}

}  // namespace engine
