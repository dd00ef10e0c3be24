#pragma once

#include <map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

/// A tint at an opacity from 0 to 1, as vertices carry it.
Colour faded(Colour tint, float alpha);

/// Draws textured quads through OpenGL ES 2, batching those that share a material and skipping those that
/// cannot be seen. The engine owns it, and it needs a current GL context for as long as it lives.
class Renderer {
public:
    struct Surface {
        unsigned framebuffer = 0;  ///< 0 is the screen
        Size pixels = {};
        Size units = {};
        Vec2 margin = {};           ///< pixels left free on each side
        Texture* canvas = nullptr;  ///< which keeps a record of what is drawn into it
    };

    /// Directs drawing to a surface. When it ends, all has been drawn and the earlier surface is back.
    class Pass {
    public:
        explicit Pass(const Surface& surface);
        Pass(const Pass&) = delete;
        ~Pass();

    private:
        Surface previous_;
    };

    Renderer();

    Colour backgroundColour{0, 0, 0};

    void clear(Colour colour);
    /// Draws a node with its own transform and its children's, not its ancestors'.
    void draw(Node& root);
    /// Draws a part of the material's texture, given in its pixels from the bottom left, which `transform`
    /// places.
    void drawPicture(const Material& material, const Rect& part, const Transform& transform, Colour colour);
    void drawQuad(const Material& material, const std::array<Vertex, 4>& quad);
    /// Waits until all has been drawn, for a host that shows no frames and so never waits otherwise.
    void finish();
    /// What the current surface holds.
    Image readPixels();

    /// The program stored under that name, built from `fragmentSource` on first use.
    const Program& program(const std::string& name, const std::string& fragmentSource);
    int drawCalls() const { return drawCalls_; }

    // A host may lose its GL context at any time, and with it all that was built: in the background, or
    // between two frames, when it finds the context lost as it shows a frame.

    /// Copies to memory what was drawn into pictures, in place of their records of the draws, which would
    /// otherwise grow for as long as the pictures are drawn into. It reads from the GPU, so a host calls it
    /// only as the game goes to the background. A context that does not hold the game's pictures, because it
    /// is new or there is none, has nothing to copy.
    void keepContents();
    /// Takes the context that is current now. If it is a new one, every program is built again in it, each
    /// picture that was drawn into is drawn again, and every other texture is uploaded again when next drawn.
    /// True if it was new.
    bool adoptContext();

private:
    void setUpContext();
    void switchTo(const Surface& surface);
    void flush();
    void drawBatch(const Batch& batch);
    void applyMaterial(const Batch& batch);
    void drawAgain(Texture& canvas);

    std::map<std::string, Program> programs_;
    const Program& tinted_;
    const Program& plain_;
    Surface surface_;
    Batch batch_;
    int drawCalls_ = 0;
};

Renderer& renderer();

}  // namespace engine
