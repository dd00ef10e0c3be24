#pragma once

#include <map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

struct Vertex {
    Vec2 position;
    Vec2 texCoord;  ///< from the picture's top left
    Colour colour;  ///< premultiplied
};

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
        Vec2 margin = {};  ///< pixels left free on each side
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

    // A host may lose its GL context while the game is in the background, and with it all that was built.

    /// Copies to memory the pictures that exist only in the context: those drawn into or made in memory. A
    /// host that may lose its context calls it as the game goes to the background. Every copy is kept, even
    /// once it has been uploaded again, until `letGoOfCopies`. A context that does not hold the game's
    /// pictures, because it is new or there is none, has nothing to copy, and the copies stay as they are.
    void keepContents();
    /// Takes the context that is current now. If it is a new one, every program is built again in it and
    /// every texture is uploaded again when next drawn, from its copy or its file. True if it was new.
    bool adoptContext();
    /// The context is the one that stays: lets go of the copies of what it holds.
    void letGoOfCopies();

private:
    void setUpContext();
    void switchTo(const Surface& surface);
    void flush();
    void applyMaterial();

    std::map<std::string, Program> programs_;
    const Program& tinted_;
    const Program& plain_;
    Surface surface_;
    Material material_;
    std::vector<Vertex> vertices_;
    bool batchIsTinted_ = false;
    int drawCalls_ = 0;
};

Renderer& renderer();

}  // namespace engine
