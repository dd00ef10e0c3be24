#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace engine {

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool isFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

Vec2 lerp(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

Vec2 direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

bool Rect::contains(Vec2 point) const {
    return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
    return !empty() && !other.empty() && other.x <= right() && x <= other.right() && other.y <= top() &&
           y <= other.top();
}

Rect Rect::overlap(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return boundsOf({{{x, y}, {right(), top()}, {other.x, other.y}, {other.right(), other.top()}}});
}

Rect boundsOf(const std::array<Vec2, 4>& points) {
    const auto [left, right] = std::minmax({points[0].x, points[1].x, points[2].x, points[3].x});
    const auto [bottom, top] = std::minmax({points[0].y, points[1].y, points[2].y, points[3].y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::of(Vec2 position, float degrees, Scale scale) {
    const Vec2 across = degrees == 0 ? Vec2{1, 0} : direction(-degrees);
    return {across * scale.x, Vec2{-across.y, across.x} * scale.y, position};
}

std::array<Vec2, 4> Transform::corners(const Rect& rect) const {
    auto points = rect.corners();
    for (Vec2& point : points) point = apply(point);
    return points;
}

Transform Transform::inverse() const {
    const glm::mat2 linear{xAxis.x, xAxis.y, yAxis.x, yAxis.y};
    if (glm::determinant(linear) == 0) {
        constexpr float kFar = std::numeric_limits<float>::infinity();
        return {{}, {}, {kFar, kFar}};
    }
    const glm::mat2 undone = glm::inverse(linear);
    const glm::vec2 shift = undone * glm::vec2{-origin.x, -origin.y};
    return {{undone[0].x, undone[0].y}, {undone[1].x, undone[1].y}, {shift.x, shift.y}};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

}  // namespace engine
