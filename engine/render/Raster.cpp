#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// The three edges of a triangle, each as a function of a point that is positive on the triangle's side.
/// A centre that lies exactly on an edge that two triangles share belongs to only one of them, the one in
/// which the edge runs upwards (or leftwards, if it is level), so that a quad's diagonal is blended once.
struct Edge {
    float perX = 0;
    float perY = 0;
    float offset = 0;
    bool ownsItsLine = false;

    Edge(Vec2 from, Vec2 to)
        : perX(from.y - to.y),
          perY(to.x - from.x),
          offset(-(perX * from.x + perY * from.y)),
          ownsItsLine(to.y > from.y || (to.y == from.y && to.x < from.x)) {}

    float at(float x, float y) const { return perX * x + perY * y + offset; }
    bool covers(float value) const { return value > 0 || (value == 0 && ownsItsLine); }
};

struct Channels {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
};

Channels channelsOf(Colour colour) {
    return {static_cast<float>(colour.red), static_cast<float>(colour.green), static_cast<float>(colour.blue),
            static_cast<float>(colour.alpha)};
}

std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

/// The picture at a texture coordinate, between its four nearest pixels, with its edge repeated beyond it.
Channels sample(const Image& picture, Vec2 at) {
    const float x = at.x * static_cast<float>(picture.width) - 0.5f;
    const float y = at.y * static_cast<float>(picture.height) - 0.5f;
    const float left = std::floor(x);
    const float top = std::floor(y);
    const auto clamped = [](float place, int size) {
        return std::clamp(static_cast<int>(place), 0, size - 1);
    };
    const int x0 = clamped(left, picture.width);
    const int x1 = clamped(left + 1, picture.width);
    const int y0 = clamped(top, picture.height);
    const int y1 = clamped(top + 1, picture.height);
    const float across = x - left;
    const float down = y - top;
    const auto mix = [](Channels one, Channels other, float t) {
        return Channels{one.red + (other.red - one.red) * t, one.green + (other.green - one.green) * t,
                        one.blue + (other.blue - one.blue) * t, one.alpha + (other.alpha - one.alpha) * t};
    };
    const Channels upper = mix(channelsOf(picture.at(x0, y0)), channelsOf(picture.at(x1, y0)), across);
    const Channels lower = mix(channelsOf(picture.at(x0, y1)), channelsOf(picture.at(x1, y1)), across);
    return mix(upper, lower, down);
}

/// Blends premultiplied channels into a pixel with the GPU's factors for each blend. False if it is as it
/// was.
bool blendInto(Colour& pixel, Channels source, Blend blend) {
    if (blend == Blend::Erase) {
        if (source.alpha <= 0) return false;
        const float kept = 1 - source.alpha / 255;
        pixel = {toChannel(pixel.red * kept), toChannel(pixel.green * kept), toChannel(pixel.blue * kept),
                 toChannel(pixel.alpha * kept)};
        return true;
    }
    if (source.red <= 0 && source.green <= 0 && source.blue <= 0 && source.alpha <= 0) return false;
    const float kept = blend == Blend::Additive ? 1 : 1 - source.alpha / 255;
    const Channels under = channelsOf(pixel);
    pixel = {toChannel(source.red + under.red * kept), toChannel(source.green + under.green * kept),
             toChannel(source.blue + under.blue * kept), toChannel(source.alpha + under.alpha * kept)};
    return true;
}

/// The pixels that have changed, as whole columns and rows from the bottom left.
struct Changed {
    int left = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::max();
    int right = -1;
    int top = -1;

    void include(int column, int row) {
        left = std::min(left, column);
        right = std::max(right, column);
        bottom = std::min(bottom, row);
        top = std::max(top, row);
    }
    Rect area() const {
        if (right < left) return {};
        return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left + 1),
                static_cast<float>(top - bottom + 1)};
    }
};

void fillTriangle(Image& target, const Image& picture, std::array<const Vertex*, 3> corners, Blend blend,
                  Changed& changed) {
    const auto& [a, b, c] = corners;
    float area = Edge{a->position, b->position}.at(c->position.x, c->position.y);
    if (area == 0) return;
    // Anticlockwise, so that the inside is on the positive side of every edge.
    if (area < 0) {
        std::swap(corners[1], corners[2]);
        area = -area;
    }
    const std::array<Vertex, 3> vertex{*corners[0], *corners[1], *corners[2]};
    // Each edge's value, divided by the area, is the weight of the corner that faces it.
    const std::array<Edge, 3> edges{Edge{vertex[1].position, vertex[2].position},
                                    Edge{vertex[2].position, vertex[0].position},
                                    Edge{vertex[0].position, vertex[1].position}};
    const std::array<Channels, 3> tint{channelsOf(vertex[0].colour), channelsOf(vertex[1].colour),
                                       channelsOf(vertex[2].colour)};

    const auto [lowX, highX] =
        std::minmax({vertex[0].position.x, vertex[1].position.x, vertex[2].position.x});
    const auto [lowY, highY] =
        std::minmax({vertex[0].position.y, vertex[1].position.y, vertex[2].position.y});
    const int firstRow = std::max(0, static_cast<int>(std::floor(lowY - 0.5f)));
    const int lastRow = std::min(target.height - 1, static_cast<int>(std::ceil(highY - 0.5f)));
    const int firstColumn = std::max(0, static_cast<int>(std::floor(lowX - 0.5f)));
    const int lastColumn = std::min(target.width - 1, static_cast<int>(std::ceil(highX - 0.5f)));

    for (int row = firstRow; row <= lastRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        // Where the row crosses the triangle, give or take a pixel: only those centres are tested.
        float from = static_cast<float>(firstColumn);
        float to = static_cast<float>(lastColumn) + 1;
        for (const Edge& edge : edges) {
            if (edge.perX == 0) continue;
            const float crossing = -(edge.perY * y + edge.offset) / edge.perX;
            if (edge.perX > 0) {
                from = std::max(from, crossing);
            } else {
                to = std::min(to, crossing);
            }
        }
        if (from > to + 1) continue;
        const int first = std::max(firstColumn, static_cast<int>(std::floor(from - 0.5f)));
        const int last = std::min(lastColumn, static_cast<int>(std::ceil(to - 0.5f)));
        Colour* const line =
            target.pixels.data() + static_cast<std::ptrdiff_t>(target.height - 1 - row) * target.width;

        for (int column = first; column <= last; ++column) {
            const float x = static_cast<float>(column) + 0.5f;
            const std::array<float, 3> value{edges[0].at(x, y), edges[1].at(x, y), edges[2].at(x, y)};
            if (!edges[0].covers(value[0]) || !edges[1].covers(value[1]) || !edges[2].covers(value[2]))
                continue;
            Colour& pixel = line[column];
            // Nothing is left there to rub out, which spares a finger that rubs one place its cost.
            if (blend == Blend::Erase && pixel.alpha == 0) continue;

            const std::array<float, 3> weight{value[0] / area, value[1] / area, value[2] / area};
            Vec2 at;
            Channels shade;
            for (int corner = 0; corner < 3; ++corner) {
                at += vertex[corner].texCoord * weight[corner];
                shade.red += tint[corner].red * weight[corner];
                shade.green += tint[corner].green * weight[corner];
                shade.blue += tint[corner].blue * weight[corner];
                shade.alpha += tint[corner].alpha * weight[corner];
            }
            const Channels texel = sample(picture, at);
            const Channels source{texel.red * shade.red / 255, texel.green * shade.green / 255,
                                  texel.blue * shade.blue / 255, texel.alpha * shade.alpha / 255};
            if (blendInto(pixel, source, blend)) changed.include(column, row);
        }
    }
}

}  // namespace

Rect rasterize(Image& target, const Image& picture, const std::array<Vertex, 4>& quad, Blend blend) {
    Changed changed;
    if (picture.width < 1 || picture.height < 1) return {};
    fillTriangle(target, picture, {&quad[0], &quad[1], &quad[2]}, blend, changed);
    fillTriangle(target, picture, {&quad[0], &quad[2], &quad[3]}, blend, changed);
    return changed.area();
}

}  // namespace engine
