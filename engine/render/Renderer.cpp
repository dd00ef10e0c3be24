#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr const char* kTintedSource = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_colour;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour; })";

// Most of what is drawn has no tint, which saves a software renderer a product for every pixel.
constexpr const char* kPlainSource = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

// A host may leave any of these on, and the game draws with none of them.
constexpr GLenum kUnusedCapabilities[] = {
    GL_DITHER,    GL_DEPTH_TEST,          GL_STENCIL_TEST,    GL_SCISSOR_TEST,
    GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_SAMPLE_COVERAGE, GL_SAMPLE_ALPHA_TO_COVERAGE};
// Rows of pixels in memory are whole pixels of four bytes, with nothing between them.
constexpr GLint kRowAlignment = 4;
// GL keeps a flag for each kind of error, and glGetError clears one at a time. A lost context may report its
// loss at every call, so the flags are cleared no more times than there are kinds.
constexpr int kErrorKinds = 8;

struct Trait {
    GLenum parameter;
    GLint value;
};

// Each half of the mark has odd traits, which no other object of its kind is likely to have.
constexpr GLsizeiptr kMarkBytes = 1021;
constexpr GLenum kMarkUse = GL_STREAM_DRAW;
constexpr GLsizei kMarkWidth = 7;
constexpr GLsizei kMarkHeight = 3;
constexpr GLenum kMarkFormat = GL_RGB5_A1;
constexpr Trait kMarkBufferTraits[] = {{GL_BUFFER_SIZE, kMarkBytes}, {GL_BUFFER_USAGE, kMarkUse}};
constexpr Trait kMarkRenderbufferTraits[] = {{GL_RENDERBUFFER_WIDTH, kMarkWidth},
                                             {GL_RENDERBUFFER_HEIGHT, kMarkHeight},
                                             {GL_RENDERBUFFER_INTERNAL_FORMAT, kMarkFormat}};

/// A half of the mark: an object of a kind that is bound to one target and describes itself there.
struct MarkHalf {
    void (*generate)(GLsizei, GLuint*);
    void (*remove)(GLsizei, const GLuint*);
    GLboolean (*is)(GLuint);
    void (*bind)(GLenum, GLuint);
    void (*describe)(GLenum, GLenum, GLint*);
    GLenum target;
    void (*giveTraits)();  ///< to the one bound
    std::span<const Trait> traits;
};

const std::array<MarkHalf, 2> kMarkHalves = {{
    {glGenBuffers, glDeleteBuffers, glIsBuffer, glBindBuffer, glGetBufferParameteriv, GL_ARRAY_BUFFER,
     [] { glBufferData(GL_ARRAY_BUFFER, kMarkBytes, nullptr, kMarkUse); }, kMarkBufferTraits},
    {glGenRenderbuffers, glDeleteRenderbuffers, glIsRenderbuffer, glBindRenderbuffer,
     glGetRenderbufferParameteriv, GL_RENDERBUFFER,
     [] { glRenderbufferStorage(GL_RENDERBUFFER, kMarkFormat, kMarkWidth, kMarkHeight); },
     kMarkRenderbufferTraits},
}};

GLuint makeHalf(const MarkHalf& half) {
    GLuint name = 0;
    half.generate(1, &name);
    half.bind(half.target, name);
    half.giveTraits();
    half.bind(half.target, 0);
    return name;
}

/// Whether the object of that name is this half.
bool isHalf(GLuint name, const MarkHalf& half) {
    // Bound only once it is known to be of the kind, as binding any other name would make one of it.
    if (!name || half.is(name) != GL_TRUE) return false;
    half.bind(half.target, name);
    const bool has = std::ranges::all_of(half.traits, [&half](Trait trait) {
        GLint value = 0;
        half.describe(half.target, trait.parameter, &value);
        return value == trait.value;
    });
    half.bind(half.target, 0);
    return has;
}

/// It is uploaded again when next drawn, and its file, if it has one, is decoded ahead.
void forget(Texture& texture) {
    texture.forgetContext();
    if (texture.hasFile()) textures().decodeAhead(texture);
}

/// Clears the errors that GL has to report, and says whether there were any.
bool clearErrors() {
    bool any = false;
    for (int kind = 0; kind < kErrorKinds && glGetError() != GL_NO_ERROR; ++kind) any = true;
    return any;
}

/// From 0 to `largest`, and 0 if it is not a number.
float fitted(float side, float largest) { return side > 0 ? std::min(side, largest) : 0; }

bool hidesAllBehind(const Appearance& appearance, Size surface) {
    const auto& [node, transform, alpha] = appearance;
    if (alpha < 1 || transform.xAxis.y != 0 || transform.yAxis.x != 0) return false;
    const Rect box = transform.bounds(Rect::of(node->size()));
    return box.contains({0, 0}) && box.contains({surface.width, surface.height}) && node->isSolid();
}

}  // namespace

Colour faded(Colour tint, float alpha) {
    const float factor = std::clamp(alpha, 0.0f, 1.0f);
    const auto scaled = [factor](int channel) {
        return static_cast<std::uint8_t>(static_cast<float>(channel) * factor + 0.5f);
    };
    return {scaled(tint.red), scaled(tint.green), scaled(tint.blue), scaled(255)};
}

Renderer::Pass::Pass(const Surface& surface) : previous_(renderer().surface_) {
    ++renderer().passes_;
    renderer().switchTo(surface);
}

Renderer::Pass::~Pass() {
    Renderer& drawing = renderer();
    drawing.switchTo(--drawing.passes_ > 0 ? previous_ : drawing.screen());
}

Renderer::Mark::~Mark() {
    for (std::size_t half = 0; half < kMarkHalves.size(); ++half) kMarkHalves[half].remove(1, &names_[half]);
}

void Renderer::Mark::make() {
    for (std::size_t half = 0; half < kMarkHalves.size(); ++half) names_[half] = makeHalf(kMarkHalves[half]);
}

bool Renderer::Mark::survives() {
    std::array<bool, kMarkHalves.size()> held{};
    for (std::size_t half = 0; half < kMarkHalves.size(); ++half)
        held[half] = isHalf(names_[half], kMarkHalves[half]);
    if (std::ranges::none_of(held, std::identity{})) return false;
    // The old name of a half that is not held has gone, or it is a host's now.
    for (std::size_t half = 0; half < kMarkHalves.size(); ++half) {
        if (!held[half]) names_[half] = makeHalf(kMarkHalves[half]);
    }
    return true;
}

Renderer::Renderer(Host& host)
    : host_(host), tinted_(program("tinted", kTintedSource)), plain_(program("plain", kPlainSource)) {
    learnContext();
    setUpContext();
}

Renderer::Context Renderer::adoptContext() {
    const Context context = recognise();
    if (context == Context::Lost) return context;
    if (context == Context::New) learnContext();
    Texture::doubtUploads();
    setUpContext();
    return context;
}

void Renderer::learnContext() {
    es3_.enter(host_);
    GLint largest[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    largestViewport_ = {static_cast<float>(largest[0]), static_cast<float>(largest[1])};
}

Size Renderer::setScreen(Size pixels) {
    screen_ = {fitted(pixels.width, largestViewport_.width), fitted(pixels.height, largestViewport_.height)};
    return screen_;
}

Renderer::Context Renderer::recognise() {
    if (std::ranges::all_of(programs_, [](const auto& each) { return each.second.exists(); }))
        return Context::Known;
    // Where a name cannot even be made, the context is lost, not new.
    const GLuint probe = glCreateProgram();
    if (!probe) return Context::Lost;
    glDeleteProgram(probe);
    if (!mark_.survives()) {
        enterNewContext();
        return Context::New;
    }
    makeAgainWhatIsMissing();
    return Context::Known;
}

void Renderer::makeAgainWhatIsMissing() {
    for (auto& [name, built] : programs_) {
        if (!built.exists()) built.build();
    }
}

void Renderer::enterNewContext() {
    for (Texture* texture : Texture::uploaded()) forget(*texture);
    for (auto& [name, built] : programs_) built.build();
    mark_.make();
}

void Renderer::setUpContext() {
    // First, as it binds the vertex array whose attributes are set next.
    es3_.set();
    // Vertices come from memory, through the game's own attributes alone: a host's may point anywhere.
    if (!attributeSlots_) glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &attributeSlots_);
    for (GLuint slot = 0; slot < kVertexAttributes; ++slot) glEnableVertexAttribArray(slot);
    for (GLuint slot = kVertexAttributes; slot < static_cast<GLuint>(attributeSlots_); ++slot)
        glDisableVertexAttribArray(slot);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Every picture comes from texture unit 0, and is blended by adding, in every channel.
    glActiveTexture(GL_TEXTURE0);
    for (const GLenum unused : kUnusedCapabilities) glDisable(unused);
    glBlendEquation(GL_FUNC_ADD);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const GLenum rows : {GL_PACK_ALIGNMENT, GL_UNPACK_ALIGNMENT}) glPixelStorei(rows, kRowAlignment);
    switchTo(passes_ > 0 ? surface_ : screen());
}

const Program& Renderer::program(const std::string& name, const std::string& fragmentSource) {
    return programs_.try_emplace(name, fragmentSource).first->second;
}

void Renderer::switchTo(const Surface& surface) {
    flush();
    surface_ = surface;
    if (surface.canvas) return;
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(static_cast<int>(surface.margin.x), static_cast<int>(surface.margin.y),
               static_cast<int>(surface.pixels.width), static_cast<int>(surface.pixels.height));
}

void Renderer::clear(Colour colour) {
    if (surface_.canvas) return surface_.canvas->fill(colour);
    flush();
    glClearColor(colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f, colour.alpha / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::draw(Node& root) {
    const std::vector<Appearance> all = root.appearances();
    auto each = all.end();
    while (each != all.begin() && !hidesAllBehind(*--each, surface_.units)) continue;
    for (; each != all.end(); ++each) {
        if (each->alpha > 0) each->node->draw(*this, each->transform, each->alpha);
    }
}

void Renderer::drawPicture(const Material& material, const Rect& part, const Transform& transform,
                           Colour colour) {
    // Tested before the texture is touched, so that a picture that waits off screen is not even uploaded.
    if (!transform.bounds(part).intersects(Rect::of(surface_.units))) return;
    // Drawn into memory, it is measured there, and needs no context.
    if (surface_.canvas) material.texture->pixels();
    const Rect drawn = part.overlap(material.texture->content());
    if (drawn.empty()) return;

    const Size size = material.texture->size();
    std::array<Vertex, 4> quad;
    std::ranges::transform(drawn.corners(), quad.begin(), [&](Vec2 corner) {
        return Vertex{transform.apply(corner), {corner.x / size.width, 1 - corner.y / size.height}, colour};
    });
    drawQuad(material, quad);
}

void Renderer::drawQuad(const Material& material, const std::array<Vertex, 4>& quad) {
    if (Texture* canvas = surface_.canvas) {
        if (material.shader) logError("a picture drawn into a canvas is drawn without its own shader");
        return canvas->paint(*material.texture, quad, material.blend);
    }
    if (material != batch_.material) {
        flush();
        batch_.material = material;
    }
    // A texture's first row is its top, so what is drawn into one goes upside down.
    const float up = surface_.framebuffer == 0 ? 1 : -1;
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        Vertex vertex = quad[corner];
        vertex.position = {2 * vertex.position.x / surface_.units.width - 1,
                           up * (2 * vertex.position.y / surface_.units.height - 1)};
        batch_.isTinted = batch_.isTinted || vertex.colour != Colour{};
        batch_.vertices.push_back(vertex);
    }
}

void Renderer::flush() {
    if (batch_.vertices.empty()) return;
    drawBatch(batch_);
    batch_.material = {};
    batch_.isTinted = false;
    batch_.vertices.clear();  // keeping its room for the next batch
}

void Renderer::drawBatch(const Batch& batch) {
    applyMaterial(batch);
    const Vertex* first = batch.vertices.data();
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first->position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first->texCoord);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first->colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    ++drawCalls_;
}

void Renderer::applyMaterial(const Batch& batch) {
    const auto& [texture, blend, shader] = batch.material;
    glBindTexture(GL_TEXTURE_2D, texture->glName());
    if (shader) {
        shader->program->use();
        shader->setUniforms(*shader->program);
    } else {
        (batch.isTinted ? tinted_ : plain_).use();
    }

    if (blend == Blend::Normal && !batch.isTinted && texture->isOpaque()) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(blend == Blend::Erase ? GL_ZERO : GL_ONE,
                blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::finish() {
    flush();
    glFinish();
}

std::optional<Image> Renderer::readPixels() {
    if (surface_.canvas) {
        const Image* pixels = surface_.canvas->pixels();
        return pixels ? *pixels : Image{};
    }
    flush();
    Image image{static_cast<int>(surface_.pixels.width), static_cast<int>(surface_.pixels.height)};
    image.pixels.resize(image.width * image.height);
    // An error left from before, the host's or the game's, is not the read's.
    clearErrors();
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (clearErrors()) return std::nullopt;
    if (surface_.framebuffer == 0) {
        const auto row = [&image](int y) { return image.pixels.begin() + y * image.width; };
        for (int y = 0; y < image.height / 2; ++y)
            std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    }
    return image;
}

}  // namespace engine
