#pragma once

#include "Classes/frame/Game.h"

namespace game {

/// A picture glued to one bone of a skeleton, whose child it is. Every frame it takes the bone's position,
/// rotation and scale, each unless switched off.
class SkeletonSprite : public Sprite {
public:
    using Sprite::Sprite;
    static Handle<SkeletonSprite> create(const std::string& file, const Handle<Skeleton>& skeleton);

    void AttachBone(const std::string& bone);
    void AttachBone(const std::string& bone, float offsetX, float offsetY);
    void SetOffsetPosition(float x, float y) { offset_ = {x, y}; }
    void CanUpdateScaling(bool follows) { followsScale_ = follows; }
    void CanUpdateRotation(bool follows) { followsRotation_ = follows; }
    void CanUpdatePosition(bool follows) { followsPosition_ = follows; }

private:
    void advance(float seconds) override;

    Handle<Skeleton> skeleton_;
    std::string bone_;
    Vec2 offset_;
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
};

}  // namespace game
