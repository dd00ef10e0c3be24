#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Where a bone is now, in the skeleton node's own space.
struct BonePose {
    Vec2 worldPosition;
    Scale worldScale;
    float rotation = 0;  ///< anticlockwise, relative to its parent bone
};

/// An animated figure of pictures on bones, placed by its origin. If its files cannot be loaded it is blank;
/// a name that a loaded one lacks is logged and changes nothing.
class Skeleton : public Node {
public:
    Skeleton() = default;
    Skeleton(const std::string& skeletonFile, const std::string& atlasFile);
    static Ptr<Skeleton> create(const std::string& skeletonFile, const std::string& atlasFile) {
        return std::make_shared<Skeleton>(skeletonFile, atlasFile);
    }

    const std::string& file() const { return file_; }
    const SkeletonData& data() const { return data_; }

    /// Plays at once, blending from the current pose, and drops the track's queue. Higher tracks play over
    /// lower.
    void setAnimation(int track, const std::string& name, bool loop = false);
    /// Plays when the one before it has ended, or has completed a loop.
    void addAnimation(int track, const std::string& name, bool loop = false);
    /// The figure holds its pose until the next animation.
    void clearTracks() { tracks_.clear(); }
    /// The animation playing on the track, then those queued.
    std::vector<std::string> animationsOn(int track) const;

    bool hasSlot(const std::string& slot) const { return SkeletonData::find(data_.slots, slot) >= 0; }
    float slotAlpha(const std::string& slot) const;
    /// Animations never change it.
    void setSlotAlpha(const std::string& slot, float alpha);
    /// The picture that the files give the slot at rest.
    std::optional<Attachment> restingAttachment(const std::string& slot) const;
    /// Shows a picture made at run time wherever the slot would show its resting one.
    bool setAttachment(const std::string& slot, Attachment attachment);

    std::optional<BonePose> bone(const std::string& name) const;

    /// Around the pictures that show in the current pose.
    Rect extent() const override;
    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    struct LocalPose {
        Vec2 shift;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct BoneState {
        LocalPose local;
        LocalPose blendFrom;
        Transform world;
        Scale worldScale;
    };
    struct SlotState {
        float alpha;
        int shows;
        std::optional<Attachment> replacement;
    };
    struct Entry {
        int animation;
        bool loop;
    };
    struct Track {
        std::deque<Entry> entries;
        float time = 0;
    };

    void advance(float seconds) override;
    void advanceTrack(Track& track, float seconds);
    void beginBlend();
    void applyTracks();
    void placeBones();
    int slotIndex(const std::string& slot) const;
    std::optional<Entry> entryFor(const std::string& name, bool loop) const;
    const Attachment* shownOn(std::size_t slot) const;

    std::string file_;
    SkeletonData data_;
    std::vector<BoneState> bones_;
    std::vector<SlotState> slots_;
    std::map<int, Track> tracks_;
    float blended_ = 1;
};

}  // namespace engine
