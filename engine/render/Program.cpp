#include <GLES2/gl2.h>

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// The attributes' names are the game's own, so that a program of a host's, which may have the same name in a
// new context, does not pass for one of these.
constexpr const char* kVertexSource = R"(
attribute vec2 a_druvanePosition;
attribute vec2 a_druvaneTexCoord;
attribute vec4 a_druvaneColour;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_druvanePosition, 0.0, 1.0);
    v_texCoord = a_druvaneTexCoord;
    v_colour = a_druvaneColour;
})";
constexpr const char* kAttributes[kVertexAttributes] = {"a_druvanePosition", "a_druvaneTexCoord",
                                                        "a_druvaneColour"};

// The program that the game last made current. Only that one can be flagged for deletion, and not gone, when
// a host deletes it: a host uses programs of its own.
GLuint inUse = 0;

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
    for (GLuint slot = 0; slot < kVertexAttributes; ++slot)
        glBindAttribLocation(id_, slot, kAttributes[slot]);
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
    // Asked of the driver only what it must know for drawing to work at all: every driver answers it, and
    // none has to hand back a shader's source. The position is active in every program, as it places the
    // vertex.
    return id_ && glIsProgram(id_) == GL_TRUE && !isFlaggedForDeletion() &&
           glGetAttribLocation(id_, kAttributes[0]) == 0;
}

bool Program::isFlaggedForDeletion() const {
    // GL keeps a deleted program for as long as it is in use, and it goes at the next glUseProgram.
    if (id_ != inUse) return false;
    GLint flagged = GL_FALSE;
    glGetProgramiv(id_, GL_DELETE_STATUS, &flagged);
    return flagged == GL_TRUE;
}

void Program::use() const {
    glUseProgram(id_);
    inUse = id_;
}

void Program::setUniform(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(id_, name), value);
}

void Program::setUniform(const char* name, const std::array<std::array<float, 3>, 3>& matrix) const {
    glUniformMatrix3fv(glGetUniformLocation(id_, name), 1, GL_FALSE, matrix[0].data());
}

}  // namespace engine
