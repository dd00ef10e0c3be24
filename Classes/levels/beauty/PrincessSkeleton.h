#pragma once

#include "Classes/frame/Game.h"

namespace game {

/// A skeleton that can draw a slot from a separate picture, shifted, so that her eyeballs can follow the
/// finger. A slot holds its replacement by value, so doing this on every frame leaves nothing behind.
class PrincessSkeleton : public Skeleton {
public:
    using Skeleton::Skeleton;
    static Ptr<PrincessSkeleton> create(const std::string& skeletonFile, const std::string& atlasFile) {
        return std::make_shared<PrincessSkeleton>(skeletonFile, atlasFile);
    }

    /// Shows the picture in the place of the slot's own, moved by whole pixels. If the picture or the slot
    /// is missing, it returns false and nothing changes.
    bool EyeRotation_setTexture(const std::string& file, const std::string& slot, float dx, float dy);
    std::optional<Attachment> EyeRotation_regionWithTexture2d(const std::string& file,
                                                              const std::string& slot, float dx,
                                                              float dy) const;
};

}  // namespace game
