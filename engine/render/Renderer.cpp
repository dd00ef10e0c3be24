#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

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
    glDisable(GL_DITHER);
}

void Renderer::keepContents() {
    // A context holds the programs if it holds anything of the game's.
    if (!plain_.exists()) return;

    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    for (Texture* texture : Texture::uploaded()) {
        const Size size = texture->size();
        if (!texture->isCanvas() || texture->drawn().empty() || size.width < 1 || size.height < 1) continue;
        const Pass reading{{reader, size, size}};
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->glName(), 0);
        texture->keep(readPixels());
    }
    glDeleteFramebuffers(1, &reader);
}

bool Renderer::adoptContext() {
    // A new context holds nothing built in another, unless it shares the other's objects and so needs
    // nothing.
    if (plain_.exists()) return false;

    const std::vector<Texture*> held = Texture::uploaded();
    for (Texture* texture : held) texture->forgetContext();
    for (auto& [name, built] : programs_) built.build();
    setUpContext();
    for (Texture* texture : held) {
        if (texture->hasFile()) textures().decodeAhead(*texture);
    }
    // At once, so that whatever is drawn into them next lands on what they held.
    for (Texture* texture : held) {
        if (texture->isCanvas()) drawAgain(*texture);
    }
    return true;
}

void Renderer::drawAgain(Texture& canvas) {
    // Not into the canvas's own surface, which would record every batch a second time.
    const Pass into{{canvas.framebuffer(), canvas.size(), canvas.size()}};
    for (const Batch& batch : canvas.drawn()) drawBatch(batch);
}

const Program& Renderer::program(const std::string& name, const std::string& fragmentSource) {
    return programs_.try_emplace(name, fragmentSource).first->second;
}

void Renderer::switchTo(const Surface& surface) {
    flush();
    surface_ = surface;
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(static_cast<int>(surface.margin.x), static_cast<int>(surface.margin.y),
               static_cast<int>(surface.pixels.width), static_cast<int>(surface.pixels.height));
}

void Renderer::clear(Colour colour) {
    flush();
    if (surface_.canvas) surface_.canvas->cleared(colour);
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
        const Rect box = boundsOf({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
        // Rubbing out where nothing has been drawn changes nothing, and would only lengthen the record.
        if (material.blend == Blend::Erase && !box.intersects(canvas->content())) return;
        if (material.blend != Blend::Erase) canvas->inked(box);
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
    if (surface_.canvas) {
        Batch kept = batch_;
        if (const ShaderState* shader = std::exchange(kept.material.shader, nullptr)) {
            kept.program = shader->program;
            kept.uniforms = shader->program->given();
        }
        surface_.canvas->record(std::move(kept));
    }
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
    } else if (batch.program) {
        batch.program->use();
        for (const Uniform& uniform : batch.uniforms) batch.program->setUniform(uniform);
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
