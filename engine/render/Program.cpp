#include <GLES2/gl2.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_colour;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_colour = a_colour;
})";

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

std::string sourceOf(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_SHADER_SOURCE_LENGTH, &length);
    if (length <= 1) return {};
    std::string source(static_cast<std::size_t>(length), '\0');
    GLsizei written = 0;
    glGetShaderSource(shader, length, &written, source.data());
    source.resize(static_cast<std::size_t>(std::max(written, 0)));
    return source;
}

}  // namespace

Program::Program(std::string fragmentSource) : fragmentSource_(std::move(fragmentSource)) { build(); }

void Program::build() {
    id_ = glCreateProgram();
    attach(id_, GL_VERTEX_SHADER, kVertexSource);
    attach(id_, GL_FRAGMENT_SHADER, fragmentSource_.c_str());
    glBindAttribLocation(id_, 0, "a_position");
    glBindAttribLocation(id_, 1, "a_texCoord");
    glBindAttribLocation(id_, 2, "a_colour");
    glLinkProgram(id_);

    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char complaint[512] = "";
        glGetProgramInfoLog(id_, sizeof complaint, nullptr, complaint);
        logError(format("cannot build a shader program: %s", complaint));
    }
}

Program::~Program() { glDeleteProgram(id_); }

bool Program::exists() const {
    if (!id_ || glIsProgram(id_) != GL_TRUE) return false;
    // A new context numbers its objects afresh, so a program of the host's own may have this one's name
    // there. Only this one has this one's fragment shader.
    GLuint shaders[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(id_, 2, &count, shaders);
    return std::ranges::any_of(std::span{shaders, static_cast<std::size_t>(std::max(count, 0))},
                               [this](GLuint shader) { return sourceOf(shader) == fragmentSource_; });
}

void Program::use() const { glUseProgram(id_); }

void Program::setUniform(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(id_, name), value);
}

void Program::setUniform(const char* name, const std::array<std::array<float, 3>, 3>& matrix) const {
    glUniformMatrix3fv(glGetUniformLocation(id_, name), 1, GL_FALSE, matrix[0].data());
}

}  // namespace engine
