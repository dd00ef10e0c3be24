#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Material.h"

namespace engine {

/// Rubs a canvas out with a round brush, a stroke at a time. A finger that rubs stamps the brush once for
/// each pixel of its path, so a fast stroke is hundreds of stamps that mostly fall where the stroke has
/// already cleared. Each stamp only scales the pixels under it, so they can wait and be applied together:
/// each pixel under a row of evenly spaced stamps is visited once, and its share of every stamp is looked up
/// at once. A canvas owns one, and lets it apply what waits before anything else reads or draws into its
/// pixels.
class Rubbing {
public:
    /// Keeps a stamp that rubs out with the picture, if it is a round brush at the size at which it is
    /// stamped, drawn whole, upright or turned, at one scale; else it is left for the rasteriser, and false
    /// returned. A stamp of another brush first applies those of the last.
    bool take(Image& target, const Image& picture, const std::array<Vertex, 4>& quad);
    /// Applies the stamps that wait, and returns the part of the target changed since the last call.
    Rect settle(Image& target);

    /// How much of a round brush's stamp rubs out at each distance from its centre, and what a row of them
    /// leaves of a pixel.
    class Brush;

    Rubbing();
    Rubbing(const Rubbing&) = delete;
    ~Rubbing();

private:
    /// Applies the stamps that wait, adding what they change to `changed_`.
    void apply(Image& target);

    std::unique_ptr<Brush> brush_;
    std::vector<Vec2> centres_;  ///< of the stamps that wait, in the target's pixels from its bottom left
    Rect changed_;
};

}  // namespace engine
