/*
 * Copies the pose of a named bone onto a picture at each advance. The skeleton takes the picture
 * as its child, and the picture keeps a handle to it for looking the bone up by name.
 */
#include "Classes/toolkit/SkeletonSprite.h"

namespace game {

Handle<SkeletonSprite> SkeletonSprite::create(const std::string& file, const Handle<Skeleton>& skeleton) {
    check(!file.empty(), "Invalid filename for sprite");
    const auto sprite = skeleton->add(std::make_shared<SkeletonSprite>(file));
    sprite->skeleton_ = skeleton;
    return sprite;
}

void SkeletonSprite::AttachBone(const std::string& bone) {
    check(skeleton_->bone(bone).has_value(), "Argument must be non-NULL, Can not find Bone");
    bone_ = bone;
}

void SkeletonSprite::AttachBone(const std::string& bone, float offsetX, float offsetY) {
    AttachBone(bone);
    SetOffsetPosition(offsetX, offsetY);
}

void SkeletonSprite::advance(float) {
    const std::optional<BonePose> pose = skeleton_->bone(bone_);
    // Without a pose the sprite stays as it last was.
    if (!pose) return;
    if (followsScale_) setScale({pose->worldScale.y, pose->worldScale.x});  // the axes cross on purpose
    if (followsRotation_) setRotation(-pose->rotation);
    // The offset is not turned or scaled with the bone: {10, 0} still means 10 along x after a
    // quarter turn.
    if (followsPosition_) setPosition(pose->worldPosition + offset_);
}

}  // namespace game
