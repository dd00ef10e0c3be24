/*
 * Turns passing time into bone poses. Each advance moves the clocks of the tracks, rebuilds local
 * poses and shown attachments from rest, mixes in the pose saved when the last animation began,
 * and then derives world transforms from parent to child. Starting an animation only saves that
 * pose and restarts the blend, so nothing moves until the next advance. A track in the map has at
 * least one entry, which the calls to front() rely on.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.2f;

float ease(SkeletonData::Easing easing, float t) {
    switch (easing) {
        case SkeletonData::Easing::Smooth: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        case SkeletonData::Easing::In: return t * t;
        case SkeletonData::Easing::Out: return 1 - (1 - t) * (1 - t);
        // Holds the earlier key's value until the next key's time, when sample moves on to that
        // key.
        case SkeletonData::Easing::Step: return 0;
        case SkeletonData::Easing::Linear: break;
    }
    return t;
}

// Needs keys in order of time. With linear keys of 10 at 1 s and 20 at 3 s, time 2 gives t = (2 -
// 1) / (3 - 1) = 0.5 and so 15; times before 1 give 10, and from 3 on 20. A channel without keys
// gives unkeyed.
Vec2 sample(const std::vector<SkeletonData::Key>& keys, float time, Vec2 unkeyed) {
    if (keys.empty()) return unkeyed;
    // Strictly later, so next->time exceeds last.time and the division below is never by zero,
    // even if two keys share a time.
    const auto next = std::ranges::find_if(keys, [time](const auto& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const SkeletonData::Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return lerp(last.value, next->value, ease(last.easing, (time - last.time) / (next->time - last.time)));
}

}  // namespace

std::optional<Skeleton::Entry> Skeleton::entryFor(const std::string& name, bool loop) const {
    const int animation = SkeletonData::find(data_.animations, name);
    if (animation >= 0) return Entry{animation, loop};
    if (!bones_.empty()) logError("Skeleton: Animation not found: " + name);
    return std::nullopt;
}

void Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    if (const auto entry = entryFor(name, loop)) {
        tracks_[track] = {{*entry}, 0};
        // The tracks share one blend, so this restarts it for the entire figure.
        beginBlend();
    }
}

void Skeleton::addAnimation(int track, const std::string& name, bool loop) {
    // With nothing on the track there is no end to wait for.
    if (!tracks_.contains(track)) return setAnimation(track, name, loop);
    if (const auto entry = entryFor(name, loop)) tracks_[track].entries.push_back(*entry);
}

std::vector<std::string> Skeleton::animationsOn(int track) const {
    std::vector<std::string> names;
    if (!tracks_.contains(track)) return names;
    for (const Entry& entry : tracks_.at(track).entries)
        names.push_back(data_.animations[entry.animation].name);
    return names;
}

void Skeleton::beginBlend() {
    // local already includes any unfinished blend, so an animation that interrupts one starts
    // without a jump.
    for (BoneState& bone : bones_) bone.blendFrom = bone.local;
    blended_ = 0;
}

void Skeleton::advance(float seconds) {
    // Leaves the bones as they are, which is how a figure holds its pose after clearTracks.
    if (tracks_.empty()) return;
    for (auto& [number, track] : tracks_) advanceTrack(track, seconds);
    blended_ = std::min(blended_ + seconds / kBlendSeconds, 1.0f);
    applyTracks();
    placeBones();
}

void Skeleton::advanceTrack(Track& track, float seconds) {
    const Entry playing = track.entries.front();
    const float duration = data_.animations[playing.animation].duration;
    track.time += seconds;
    if (track.time < duration) return;
    // The overshoot carries over: at 1.05 s into a 1 s animation, the next starts at 0.05 s. A
    // looping animation gives way here too, at the end of its current round.
    if (track.entries.size() > 1) {
        track.entries.pop_front();
        track.time -= duration;
        beginBlend();
    } else {
        // A loop wraps, 1.05 s of 1 s becoming 0.05 s; fmod needs the duration above zero, which
        // loading ensures. Otherwise the clock stops at the end, so the last pose holds and an
        // animation queued later starts on the next advance.
        track.time = playing.loop ? std::fmod(track.time, duration) : duration;
    }
}

void Skeleton::applyTracks() {
    // Starts again from rest, or what earlier frames left would stay in channels and slots that no
    // track keys now.
    for (BoneState& bone : bones_) bone.local = {};
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) slots_[slot].shows = data_.slots[slot].shows;

    // The map runs from the lowest track number up. A higher track overwrites the channels it
    // keys, and passes the lower track's value as unkeyed for the rest.
    for (const auto& [number, track] : tracks_) {
        const SkeletonData::Animation& animation = data_.animations[track.entries.front().animation];
        for (const SkeletonData::BoneKeys& keys : animation.bones) {
            LocalPose& pose = bones_[keys.bone].local;
            pose = {sample(keys.translate, track.time, pose.shift),
                    sample(keys.rotate, track.time, {pose.rotation, 0}).x,
                    sample(keys.scale, track.time, pose.scale)};
        }
        for (const SkeletonData::SlotKeys& keyed : animation.slots) {
            for (const SkeletonData::SlotKey& key : keyed.keys) {
                // The last key reached wins, so these must be in time order too. Before the first
                // key, the slot keeps what a lower track or rest gave it.
                if (key.time <= track.time) slots_[keyed.slot].shows = key.attachment;
            }
        }
    }

    const float t = ease(SkeletonData::Easing::Smooth, blended_);
    for (BoneState& bone : bones_) {
        bone.local = {lerp(bone.blendFrom.shift, bone.local.shift, t),
                      std::lerp(bone.blendFrom.rotation, bone.local.rotation, t),
                      lerp(bone.blendFrom.scale, bone.local.scale, t)};
    }
}

// One pass is enough because a parent comes before its children in the data, so its world
// transform is already new when they read it.
void Skeleton::placeBones() {
    const BoneState root;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonData::Bone& rest = data_.bones[i];
        const BoneState& parent = rest.parent < 0 ? root : bones_[rest.parent];
        const auto& [shift, rotation, scale] = bones_[i].local;
        bones_[i].world = parent.world * Transform::of(rest.offset + shift, -rotation, {scale.x, scale.y});
        // Multiplies per axis and leaves rotation out: 2 on the parent and 0.5 on the bone give 1.
        bones_[i].worldScale = {parent.worldScale.x * scale.x, parent.worldScale.y * scale.y};
    }
}

}  // namespace engine
