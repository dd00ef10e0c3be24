/*
 * Draws into a texture through a framebuffer of its own: the constructor makes both, starts a pass
 * on them and clears it, and the pixels are read back while that pass lasts.
 */
#include "engine/render/Snapshot.h"

#include <GLES2/gl2.h>

namespace engine {

Snapshot::Target::Target(Size size) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Null data only reserves the storage; its contents are undefined until the Snapshot
    // constructor clears them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size.width), static_cast<int>(size.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Whatever is being drawn goes on where it was.
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

Snapshot::Target::~Target() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

Snapshot::Snapshot(Size size, Colour background) : target_(size), pass_({target_.framebuffer, size, size}) {
    renderer().clear(background);
}

std::optional<Image> Snapshot::pixels() const {
    // The name stays 0 if none could be generated, and 0 means the default framebuffer, not this
    // picture.
    if (!target_.framebuffer) return std::nullopt;
    std::optional<Image> image = renderer().readPixels();
    // Asked after the read, so that a loss during it counts too.
    if (!renderer().holdsItsContext()) return std::nullopt;
    return image;
}

}  // namespace engine
