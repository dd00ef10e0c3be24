/*
 * Replaces the picture in a skeleton slot with one loaded from a file, centred on the slot's
 * resting place plus a shift.
 */
#include "Classes/levels/beauty/PrincessSkeleton.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace game {

bool PrincessSkeleton::EyeRotation_setTexture(const std::string& file, const std::string& slot, float dx,
                                              float dy) {
    const std::optional<Attachment> attachment = EyeRotation_regionWithTexture2d(file, slot, dx, dy);
    return attachment && setAttachment(slot, *attachment);
}

std::optional<Attachment> PrincessSkeleton::EyeRotation_regionWithTexture2d(const std::string& file,
                                                                            const std::string& slot, float dx,
                                                                            float dy) const {
    const Ptr<Texture> texture = textures().load(file);
    const std::optional<Attachment> own = restingAttachment(slot);
    if (!texture || !own) return std::nullopt;

    // Truncation drops the fraction towards zero, so 2.7 shifts by 2 and -2.7 by -2. The shift is
    // added to the resting centre, not to the last one, so repeated calls do not add up.
    const Vec2 centre = own->area.centre() + Vec2{std::trunc(dx), std::trunc(dy)};
    return Attachment{texture, Rect::of(texture->size()), Rect::around(centre, texture->size())};
}

}  // namespace game
