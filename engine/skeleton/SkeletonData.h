#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// A picture on a bone.
struct Attachment {
    std::shared_ptr<Texture> texture;
    Rect region;  ///< of the texture, in pixels from its bottom left
    Rect area;    ///< where it is drawn, in the bone's space
};

/// What a skeleton's files hold (see docs/assets.md). It never changes once loaded.
struct SkeletonData {
    enum class Easing { Linear, Smooth, In, Out, Step };

    struct Key {
        float time;
        Vec2 value;  ///< a rotation is in x
        Easing easing;
    };
    struct BoneKeys {
        int bone;
        std::vector<Key> rotate, translate, scale;
    };
    struct SlotKey {
        float time;
        int attachment;  ///< -1 for none
    };
    struct SlotKeys {
        int slot;
        std::vector<SlotKey> keys;
    };
    struct Animation {
        std::string name;
        float duration;
        std::vector<BoneKeys> bones;
        std::vector<SlotKeys> slots;
    };
    struct Bone {
        std::string name;
        int parent;  ///< an earlier bone, or -1
        Vec2 offset;
    };
    struct Slot {
        std::string name;
        int bone;
        float alpha;
        int shows;  ///< at rest; -1 for none
        std::vector<Attachment> attachments;
        std::map<std::string, int> attachmentNames;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;

    /// Nothing, with a line in the log, if either file is missing or malformed.
    static std::optional<SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile);

    /// The index of the item of that name, or -1.
    template <class Item>
    static int find(const std::vector<Item>& items, const std::string& name) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
