#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture can be drawn into, one pixel to the design unit. It starts transparent.
class RenderTarget : public Sprite {
public:
    /// While it lives, drawing goes into the target, batched as on the screen.
    class Drawing {
    public:
        explicit Drawing(const Renderer::Surface& surface) : pass_(surface) {}

        void clear(Colour colour = {0, 0, 0, 0}) const { renderer().clear(colour); }
        /// With the node's own transform and its children's, not its ancestors'. It need not be in a scene.
        void draw(Node& node) const { renderer().draw(node); }
        Image pixels() const { return renderer().readPixels(); }

    private:
        Renderer::Pass pass_;
    };

    explicit RenderTarget(Size size = {1, 1});
    static Ptr<RenderTarget> create(Size size) { return std::make_shared<RenderTarget>(size); }

    [[nodiscard]] Drawing bind() const {
        return Drawing{{canvas_->framebuffer(), size(), size(), {}, canvas_.get()}};
    }

private:
    Ptr<Texture> canvas_;
};

}  // namespace engine
