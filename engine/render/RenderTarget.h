#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture can be drawn into, one pixel to the design unit. It starts transparent. Its pixels
/// are drawn in memory and only uploaded, so what is drawn into it survives any loss of the GL context and
/// costs the GPU no read-back; a node's own shader does not apply there.
class RenderTarget : public Sprite {
public:
    /// While it lives, drawing goes into the target.
    class Drawing {
    public:
        explicit Drawing(Texture& canvas)
            : canvas_(canvas), pass_({0, canvas.size(), canvas.size(), {}, &canvas}) {}

        void clear(Colour colour = {0, 0, 0, 0}) const { canvas_.fill(colour); }
        /// With the node's own transform and its children's, not its ancestors'. It need not be in a scene.
        void draw(Node& node) const { renderer().draw(node); }
        /// Top row first.
        const Image& pixels() const { return *canvas_.pixels(); }

    private:
        Texture& canvas_;
        Renderer::Pass pass_;
    };

    explicit RenderTarget(Size size = {1, 1});
    static Ptr<RenderTarget> create(Size size) { return std::make_shared<RenderTarget>(size); }

    [[nodiscard]] Drawing bind() const { return Drawing{*canvas_}; }

private:
    Ptr<Texture> canvas_;
};

}  // namespace engine
