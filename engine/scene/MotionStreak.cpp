/*
 * Draws a ribbon through the points given to extendTo, oldest joint first. Each frame ages the
 * joints and drops spent ones from the front; draw then joins the remaining neighbours with quads.
 */
#include "engine/scene/MotionStreak.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Ptr<MotionStreak> MotionStreak::create(const std::string& file, float fadeSeconds, float width) {
    const auto streak = std::make_shared<MotionStreak>();
    streak->texture_ = textures().load(file);
    streak->fadeSeconds_ = fadeSeconds;
    streak->width_ = width;
    return streak;
}

void MotionStreak::extendTo(Vec2 point) {
    if (joints_.empty() || joints_.back().point != point) joints_.push_back({point});
}

void MotionStreak::advance(float seconds) {
    // Every joint loses the same amount, so the oldest runs out first: with a fade of 0.5 seconds,
    // a step of 0.1 takes 0.2 of a life.
    for (Joint& joint : joints_) joint.life -= seconds / fadeSeconds_;
    while (!joints_.empty() && joints_.front().life <= 0) joints_.pop_front();
    if (removesItself_ && joints_.empty()) removeFromParent();
}

Vec2 MotionStreak::halfWidthAt(std::size_t joint) const {
    const Vec2 before = joints_[joint > 0 ? joint - 1 : 0].point;
    const Vec2 after = joints_[std::min(joint + 1, joints_.size() - 1)].point;
    const Vec2 along = after - before;
    // A quarter turn of the direction between the neighbours, scaled to half the width. The 0.001
    // avoids dividing by zero when they coincide.
    return Vec2{-along.y, along.x} * (width_ / 2 / std::max(distance(before, after), 0.001f));
}

void MotionStreak::draw(Renderer& renderer, const Transform& transform, float alpha) {
    if (!texture_) return;
    const auto edge = [&](std::size_t joint, float side) {
        const float along = static_cast<float>(joint) / static_cast<float>(joints_.size() - 1);
        return Vertex{transform.apply(joints_[joint].point + halfWidthAt(joint) * side),
                      {(side + 1) / 2, along},
                      faded(colour(), alpha * joints_[joint].life)};
    };
    // With fewer than two joints nothing is drawn, so edge never divides by zero.
    for (std::size_t i = 1; i < joints_.size(); ++i) {
        renderer.drawQuad({texture_}, {edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1)});
    }
}

}  // namespace engine
