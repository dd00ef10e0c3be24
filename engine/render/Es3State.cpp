/*
 * Looks up functions that ES 3 adds and uses them to put back defaults that ES 2 drawing relies on
 * but cannot itself restore. `enter()` belongs at the start of each context, since it replaces the
 * pointers; until it has found them all, `set()` does nothing.
 */
#include "engine/render/Es3State.h"

#include <GLES3/gl3.h>

#include <charconv>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {
namespace {

// Every driver begins its version so, with the major version next.
constexpr std::string_view kVersionPrefix = "OpenGL ES ";

constexpr GLenum kPixelRows[] = {GL_UNPACK_ROW_LENGTH,  GL_UNPACK_IMAGE_HEIGHT, GL_UNPACK_SKIP_ROWS,
                                 GL_UNPACK_SKIP_PIXELS, GL_UNPACK_SKIP_IMAGES,  GL_PACK_ROW_LENGTH,
                                 GL_PACK_SKIP_ROWS,     GL_PACK_SKIP_PIXELS};
constexpr GLenum kPixelBuffers[] = {GL_PIXEL_PACK_BUFFER, GL_PIXEL_UNPACK_BUFFER};

/// A string query, which waits on nothing. A lost context gives no version.
int majorVersion() {
    const auto* given = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const std::string_view version = given ? given : "";
    if (!version.starts_with(kVersionPrefix)) return 0;
    // Parsing stops at the point, so "OpenGL ES 3.2" gives 3; without digits it stays 0.
    int major = 0;
    std::from_chars(version.data() + kVersionPrefix.size(), version.data() + version.size(), major);
    return major;
}

template <typename Function>
void find(Host& host, const char* name, Function& function, bool& allFound) {
    function = reinterpret_cast<Function>(host.glFunction(name));
    allFound = allFound && function;
}

}  // namespace

struct Es3State::Functions {
    PFNGLBINDVERTEXARRAYPROC bindVertexArray;
    PFNGLVERTEXATTRIBDIVISORPROC vertexAttribDivisor;
    PFNGLBINDSAMPLERPROC bindSampler;
    PFNGLDRAWBUFFERSPROC drawBuffers;
    PFNGLREADBUFFERPROC readBuffer;
};

Es3State::Es3State() = default;
Es3State::~Es3State() = default;

void Es3State::enter(Host& host) {
    // Pointers from an earlier context must not outlive it, even if this one turns out to be older
    // than ES 3.
    functions_.reset();
    if (majorVersion() < 3) return;
    Functions found{};
    bool allFound = true;
    find(host, "glBindVertexArray", found.bindVertexArray, allFound);
    find(host, "glVertexAttribDivisor", found.vertexAttribDivisor, allFound);
    find(host, "glBindSampler", found.bindSampler, allFound);
    find(host, "glDrawBuffers", found.drawBuffers, allFound);
    find(host, "glReadBuffer", found.readBuffer, allFound);
    if (allFound) functions_ = std::make_unique<const Functions>(found);
}

void Es3State::set() const {
    if (!functions_) return;
    // Divisors belong to the vertex array, as do the attributes that the renderer sets after this.
    functions_->bindVertexArray(0);
    for (GLuint slot = 0; slot < kVertexAttributes; ++slot) functions_->vertexAttribDivisor(slot, 0);
    // A row length left over from elsewhere would make texture uploads read their rows at the
    // wrong stride.
    for (const GLenum rows : kPixelRows) glPixelStorei(rows, 0);
    // With a buffer bound here, the pointers given to uploads and pixel reads would be taken as
    // offsets into it.
    for (const GLenum target : kPixelBuffers) glBindBuffer(target, 0);
    // A bound sampler would override the filtering and wrapping of the texture in unit 0.
    functions_->bindSampler(0, 0);
    glDisable(GL_RASTERIZER_DISCARD);
    // Comes before the two calls below, which act on the bound framebuffer and accept `GL_BACK`
    // only for the default one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const GLenum back = GL_BACK;
    functions_->drawBuffers(1, &back);
    functions_->readBuffer(GL_BACK);
}

}  // namespace engine
