#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/host/Host.h"
#include "engine/render/Es3State.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

/// A tint at an opacity from 0 to 1, as vertices carry it.
Colour faded(Colour tint, float alpha);

/// Draws textured quads through OpenGL ES 2, batching those that share a material and skipping those that
/// cannot be seen. The engine owns it, and it needs a current GL context, of GL ES 2 or later, for as long as
/// it lives.
class Renderer {
public:
    struct Surface {
        unsigned framebuffer = 0;  ///< 0 is the screen
        Size pixels = {};
        Size units = {};
        Vec2 margin = {};           ///< pixels left free on each side
        Texture* canvas = nullptr;  ///< drawn into in memory, in place of a framebuffer
    };

    /// Directs drawing to a surface. When it ends, all has been drawn and the earlier surface is back; after
    /// the outermost, it is the screen.
    class Pass {
    public:
        explicit Pass(const Surface& surface);
        Pass(const Pass&) = delete;
        ~Pass();

    private:
        Surface previous_;
    };

    /// The host hands over the GL functions that a context has beyond GL ES 2.
    explicit Renderer(Host& host);

    Colour backgroundColour{0, 0, 0};
    /// The size in pixels of the host's whole surface. Between passes it is what GL draws on, with the
    /// viewport over all of it, as a host that draws there too expects to find it. A side that is negative
    /// or not a number is taken as 0, and one beyond the largest viewport of the context as that. Gives
    /// the size taken.
    Size setScreen(Size pixels);

    void clear(Colour colour);
    /// Draws a node with its own transform and its children's, not its ancestors'.
    void draw(Node& root);
    /// Draws a part of the material's texture, given in its pixels from the bottom left, which `transform`
    /// places.
    void drawPicture(const Material& material, const Rect& part, const Transform& transform, Colour colour);
    void drawQuad(const Material& material, const std::array<Vertex, 4>& quad);
    /// Waits until all has been drawn, for a host that shows no frames and so never waits otherwise.
    void finish();
    /// What the current surface holds. From the GPU it is a read-back, which stalls it: a host calls it only
    /// for a photo. None if GL reports an error for the read, which then holds no picture.
    std::optional<Image> readPixels();

    /// The program stored under that name, built from `fragmentSource` on first use.
    const Program& program(const std::string& name, const std::string& fragmentSource);
    int drawCalls() const { return drawCalls_; }

    // A host may lose its GL context at any time, and with it all that was built: in the background, or
    // between two frames, when it finds the context lost as it shows a frame. It may even go on calling with
    // the lost context current for a while, and there every call draws and reads nothing.

    /// What the current context is to the renderer.
    enum class Context {
        Known,  ///< the one it draws in, or one sharing its objects; what a host deleted is made again when
                ///< used
        New,    ///< now taken: every program is built in it, and every texture uploaded when next drawn
        Lost,   ///< one that can hold nothing: nothing is built in it, and nothing is forgotten
    };
    /// Takes the context that is current now, and sets again all the state that drawing relies on, which a
    /// host may have changed by drawing in it too. Nothing is deleted in a new context, where the old names
    /// may be a host's.
    Context adoptContext();
    /// Whether the current context holds what the renderer built, so that what is read from it is what
    /// was drawn.
    bool holdsItsContext() const { return plain_.exists(); }

private:
    /// A buffer and a renderbuffer of the renderer's own, each of traits that nothing else gives one of its
    /// kind: the buffer's size and use, the renderbuffer's size and format. A host that deletes every object
    /// of one kind leaves the other, which tells a context that still holds what the renderer made from a new
    /// one, where the same names may be a host's. The driver describes both without handing back any data.
    class Mark {
    public:
        Mark() { make(); }
        Mark(const Mark&) = delete;
        ~Mark();

        /// In a new context; the old names are left to whoever has them there.
        void make();
        /// Whether the current context still holds either half; it then holds both again.
        bool survives();

    private:
        std::array<unsigned, 2> names_{};  ///< the buffer's and the renderbuffer's
    };

    /// What a new context offers, asked once.
    void learnContext();
    Context recognise();
    void makeAgainWhatIsMissing();
    void enterNewContext();
    void setUpContext();
    Surface screen() const { return {0, screen_, screen_}; }
    void switchTo(const Surface& surface);
    void flush();
    void drawBatch(const Batch& batch);
    void applyMaterial(const Batch& batch);

    Host& host_;
    Es3State es3_;
    Size largestViewport_;
    std::map<std::string, Program> programs_;
    const Program& tinted_;
    const Program& plain_;
    Mark mark_;
    Size screen_;
    Surface surface_;
    int passes_ = 0;
    int attributeSlots_ = 0;  ///< as many as the driver has, which a host may have left enabled
    Batch batch_;
    int drawCalls_ = 0;
};

Renderer& renderer();

}  // namespace engine
