#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

namespace engine {

RenderTarget::RenderTarget(Size size) {
    const auto texture = std::make_shared<Texture>(size);
    setTexture(texture);
    glGenFramebuffers(1, &framebuffer_);
    const Drawing drawing = bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->glName(), 0);
    drawing.clear();
}

RenderTarget::~RenderTarget() { glDeleteFramebuffers(1, &framebuffer_); }

}  // namespace engine
