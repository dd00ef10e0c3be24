#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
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
    renderer().switchTo(surface);
}

Renderer::Pass::~Pass() { renderer().switchTo(previous_); }

Renderer::Renderer() : tinted_(program("tinted", kTintedSource)), plain_(program("plain", kPlainSource)) {
    setUpContext();
}

void Renderer::setUpContext() {
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    // Vertices come from memory, and every picture from texture unit 0.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const GLenum unused : {GL_DITHER, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE})
        glDisable(unused);
}

Renderer::Context Renderer::adoptContext() {
    if (plain_.exists()) {
        setUpContext();
        return Context::Known;
    }
    // Where a name cannot even be made, the context is lost, not new.
    const GLuint probe = glCreateProgram();
    if (!probe) return Context::Lost;
    glDeleteProgram(probe);

    for (Texture* texture : Texture::uploaded()) {
        texture->forgetContext();
        if (texture->hasFile()) textures().decodeAhead(*texture);
    }
    for (auto& [name, built] : programs_) built.build();
    setUpContext();
    return Context::New;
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

Image Renderer::readPixels() {
    if (surface_.canvas) {
        const Image* pixels = surface_.canvas->pixels();
        return pixels ? *pixels : Image{};
    }
    flush();
    Image image{static_cast<int>(surface_.pixels.width), static_cast<int>(surface_.pixels.height)};
    image.pixels.resize(image.width * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (surface_.framebuffer == 0) {
        const auto row = [&image](int y) { return image.pixels.begin() + y * image.width; };
        for (int y = 0; y < image.height / 2; ++y)
            std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    }
    return image;
}

}  // namespace engine
