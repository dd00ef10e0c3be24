#pragma once

#include <deque>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

/// A ribbon that fades behind a moving point. The picture's height is stretched along it.
class MotionStreak : public Node {
public:
    static Ptr<MotionStreak> create(const std::string& file, float fadeSeconds, float width);

    /// `point` is in the node's own space, which is its parent's while the node stays at (0, 0).
    void extendTo(Vec2 point);
    /// Has the streak remove itself when what it has drawn so far has faded.
    void removeWhenFaded() { removesItself_ = true; }

    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    struct Joint {
        Vec2 point;
        float life = 1;
    };

    void advance(float seconds) override;
    Vec2 halfWidthAt(std::size_t joint) const;

    Ptr<Texture> texture_;
    std::deque<Joint> joints_;
    float fadeSeconds_ = 1;
    float width_ = 0;
    bool removesItself_ = false;
};

}  // namespace engine
