#include <GLES2/gl2.h>

#include <algorithm>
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

bool Program::exists() const { return glIsProgram(id_) == GL_TRUE; }

void Program::use() const {
    glUseProgram(id_);
    given_.clear();
}

void Program::setUniform(const char* name, float value) const { setUniform({name, {value}}); }

void Program::setUniform(const char* name, const std::array<std::array<float, 3>, 3>& matrix) const {
    Uniform uniform{name, {}, true};
    for (std::size_t row = 0; row < matrix.size(); ++row)
        std::ranges::copy(matrix[row], uniform.values.begin() + 3 * row);
    setUniform(uniform);
}

void Program::setUniform(const Uniform& uniform) const {
    const GLint location = glGetUniformLocation(id_, uniform.name.c_str());
    if (uniform.isMatrix) {
        glUniformMatrix3fv(location, 1, GL_FALSE, uniform.values.data());
    } else {
        glUniform1f(location, uniform.values[0]);
    }
    given_.push_back(uniform);
}

}  // namespace engine
