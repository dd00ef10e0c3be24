#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace engine {

class Node;

/// A picture of nodes that the GPU draws off screen and that is read back at once, as for a photo. It lives
/// within one call, as what it draws is only in the GL context.
class Snapshot {
public:
    Snapshot(Size size, Colour background);

    /// With the node's own transform and its children's, not its ancestors'. It need not be in a scene.
    void draw(Node& node) const { renderer().draw(node); }
    /// Top row first. None if the context could not hold the picture, as when it was lost while the picture
    /// was drawn or read, or if GL reports an error for the read: then what was read is not the picture.
    std::optional<Image> pixels() const;

private:
    /// The texture drawn into and its framebuffer, made before the pass and deleted after it.
    class Target {
    public:
        explicit Target(Size size);
        Target(const Target&) = delete;
        ~Target();

        unsigned texture = 0;
        unsigned framebuffer = 0;
    };

    Target target_;
    Renderer::Pass pass_;
};

}  // namespace engine
