/*
 * Holds the current state of one figure and paints it. The loaded data describes the figure at
 * rest, while bones_ and slots_ run parallel to it by index and carry what changes. Calls that
 * take a name turn it into an index first. Measuring and drawing both ask shownOn which picture a
 * slot has, then place it by its bone's world transform, so placeBones must run after each change
 * of pose.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

// A failed load leaves empty data and so no bones, which slotIndex takes as the sign of a blank
// figure. bones_ is sized from data_, so data_ must stay declared before it.
Skeleton::Skeleton(const std::string& skeletonFile, const std::string& atlasFile)
    : file_(skeletonFile),
      data_(SkeletonData::load(skeletonFile, atlasFile).value_or(SkeletonData{})),
      bones_(data_.bones.size()) {
    for (const SkeletonData::Slot& slot : data_.slots) {
        slots_.push_back({slot.alpha, slot.shows, {}});
        for (const Attachment& attachment : slot.attachments) {
            // Takes in all the slot's attachments, not just the resting one, since an animation
            // may switch to another.
            if (slot.alpha > 0 && attachment.texture) textures().decodeAhead(*attachment.texture);
        }
    }
    // Without this the bones would have no resting place until an animation advances.
    placeBones();
}

int Skeleton::slotIndex(const std::string& slot) const {
    const int index = SkeletonData::find(data_.slots, slot);
    // A figure without bones stays quiet, as its failed load has a log line already.
    if (index < 0 && !bones_.empty()) logError("Skeleton: Slot not found: " + slot);
    return index;
}

float Skeleton::slotAlpha(const std::string& slot) const {
    const int index = slotIndex(slot);
    return index < 0 ? 0 : slots_[index].alpha;
}

void Skeleton::setSlotAlpha(const std::string& slot, float alpha) {
    if (const int index = slotIndex(slot); index >= 0) slots_[index].alpha = std::clamp(alpha, 0.0f, 1.0f);
}

std::optional<Attachment> Skeleton::restingAttachment(const std::string& slot) const {
    const int index = slotIndex(slot);
    if (index < 0 || data_.slots[index].shows < 0) return std::nullopt;
    return data_.slots[index].attachments[data_.slots[index].shows];
}

bool Skeleton::setAttachment(const std::string& slot, Attachment attachment) {
    const int index = slotIndex(slot);
    if (index >= 0) slots_[index].replacement = std::move(attachment);
    return index >= 0;
}

std::optional<BonePose> Skeleton::bone(const std::string& name) const {
    const int index = SkeletonData::find(data_.bones, name);
    if (index < 0) return std::nullopt;
    return BonePose{bones_[index].world.origin, bones_[index].worldScale, bones_[index].local.rotation};
}

const Attachment* Skeleton::shownOn(std::size_t slot) const {
    const SlotState& state = slots_[slot];
    if (state.alpha <= 0 || state.shows < 0) return nullptr;
    // A replacement stands in for the resting picture alone. If a slot rests on 0 and an animation
    // shows 2, picture 2 appears, and the replacement returns with 0. A slot that rests on nothing
    // never shows one.
    if (state.replacement && state.shows == data_.slots[slot].shows) return &*state.replacement;
    return &data_.slots[slot].attachments[state.shows];
}

Rect Skeleton::extent() const {
    Rect all;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (const Attachment* shown = shownOn(slot)) {
            all = all.united(bones_[data_.slots[slot].bone].world.bounds(shown->area));
        }
    }
    return all;
}

void Skeleton::draw(Renderer& renderer, const Transform& transform, float alpha) {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const Attachment* shown = shownOn(slot);
        // An empty region would also divide by zero below.
        if (!shown || !shown->texture || shown->region.empty()) continue;
        const auto& [texture, region, area] = *shown;
        texture->setShrunk(std::abs(scale().x) < 0.55f);
        // Works from the right: region corner to the origin, scale to the area's size, then move
        // to the area's corner. With region x 100 and width 50, area x -20 and width 25, texture x
        // 120 becomes 20, then 10, then -10.
        const Transform regionToBone =
            Transform::of({area.x, area.y}, 0, {area.width / region.width, area.height / region.height}) *
            Transform::of({-region.x, -region.y});
        renderer.drawPicture({texture}, region,
                             transform * bones_[data_.slots[slot].bone].world * regionToBone,
                             faded(colour(), alpha * slots_[slot].alpha));
    }
}

}  // namespace engine
