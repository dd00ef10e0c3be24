#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// A point or an offset in design units; y runs upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that layout tables can mix whole and fractional ones.
    template <class X, class Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2& operator+=(Vec2 offset) { return *this = *this + offset; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

float distance(Vec2 a, Vec2 b);
/// False if either coordinate is infinite or not a number.
bool isFinite(Vec2 point);
/// Exactly `to` when `t` is 1.
Vec2 lerp(Vec2 from, Vec2 to, float t);
/// The unit vector at an anticlockwise angle from the x axis.
Vec2 direction(float degrees);

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// A factor for each axis; one number stands for both.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(float both) : x(both), y(both) {}
    constexpr Scale(float across, float up) : x(across), y(up) {}
    friend constexpr bool operator==(Scale, Scale) = default;
};

/// An upright rectangle from its bottom left corner, edges included. One with no area touches nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// Anticlockwise from the bottom left.
    constexpr std::array<Vec2, 4> corners() const {
        return {{{x, y}, {right(), y}, {right(), top()}, {x, top()}}};
    }

    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    Rect overlap(const Rect& other) const;
    Rect united(const Rect& other) const;
};

Rect boundsOf(const std::array<Vec2, 4>& points);

/// An affine map of the plane: where the two axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, float degrees = 0, Scale scale = 1);

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    std::array<Vec2, 4> corners(const Rect& rect) const;
    Rect bounds(const Rect& rect) const { return boundsOf(corners(rect)); }
    /// A map that flattens the plane has no inverse: then every point goes infinitely far away.
    Transform inverse() const;
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace engine
