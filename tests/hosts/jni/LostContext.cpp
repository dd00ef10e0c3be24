// Preloaded into the JVM, this stands between GL ES and whatever calls it, so that a scenario can lose the
// context while it stays current, as a phone's GL view does when a buffer swap fails: it runs the events
// queued for it in the lost context, and only then makes a new one. While it is lost, nothing is drawn,
// cleared, uploaded or read, and no output argument is written. A call that makes a name gives 0, and every
// other answer is 0, false or null; glGetError finds no error. It can also give back no shader's source, as
// some drivers do, report an error for a read, and count the calls made, those of GL ES 3 apart.

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

#include "tests/hosts/jni/LostContext.h"

#define EXPORTED __attribute__((visibility("default")))

extern "C" {
EXPORTED LostContext lostContext;
}

namespace {

enum class Kind {
    Plain,
    Names,  ///< glGen*, which gives 0 for each name asked for
    Reads,  ///< glReadPixels, in which the loss can begin
    Links,  ///< glLinkProgram, which is counted
    Es3,    ///< a function that only GL ES 3 has
    Named,  ///< one whose first argument names state, which may be state that only GL ES 3 has
};

// The names of state that GL ES 3 adds and that a GL ES 2 function can be given.
constexpr GLenum kEs3Names[] = {GL_UNPACK_ROW_LENGTH,   GL_UNPACK_IMAGE_HEIGHT, GL_UNPACK_SKIP_ROWS,
                                GL_UNPACK_SKIP_PIXELS,  GL_UNPACK_SKIP_IMAGES,  GL_PACK_ROW_LENGTH,
                                GL_PACK_SKIP_ROWS,      GL_PACK_SKIP_PIXELS,    GL_PIXEL_PACK_BUFFER,
                                GL_PIXEL_UNPACK_BUFFER, GL_RASTERIZER_DISCARD};

// An error that the next glGetError reports, before any of the driver's own.
GLenum madeUpError = GL_NO_ERROR;

template <typename Function>
struct Signature;

template <typename Result, typename... Arguments>
struct Signature<Result(Arguments...)> {
    using Return = Result;
    template <std::size_t index>
    using Argument = std::tuple_element_t<index, std::tuple<Arguments...>>;
};

template <auto function>
using Returned = typename Signature<std::remove_pointer_t<decltype(function)>>::Return;

/// The real function of that name, found past this library.
template <auto function>
decltype(function) real(const char* name) {
    static const auto found = reinterpret_cast<decltype(function)>(dlsym(RTLD_NEXT, name));
    if (!found) {
        std::fprintf(stderr, "lost_context: no %s to forward to\n", name);
        std::abort();
    }
    return found;
}

template <auto function, Kind kind, typename... Arguments>
Returned<function> pass(const char* name, Arguments... arguments) {
    ++lostContext.calls;
    if constexpr (kind == Kind::Links) ++lostContext.linkedPrograms;
    if constexpr (kind == Kind::Es3) ++lostContext.es3Calls;
    if constexpr (kind == Kind::Named) {
        if (std::ranges::count(kEs3Names, std::get<0>(std::tuple{arguments...}))) ++lostContext.es3Calls;
    }
    if constexpr (kind == Kind::Reads) {
        if (lostContext.state == LostContext::LostInTheNextRead) lostContext.state = LostContext::Lost;
        if (std::exchange(lostContext.errsInTheNextRead, false)) madeUpError = GL_INVALID_OPERATION;
    }
    if (lostContext.state != LostContext::Lost) return real<function>(name)(arguments...);
    if constexpr (kind == Kind::Names) {
        const auto [count, names] = std::tuple{arguments...};
        std::fill_n(names, std::max(count, 0), 0u);
    }
    return Returned<function>();
}

}  // namespace

// Each is defined with the parameters that gl3.h declares for it, so that a wrong count does not compile.
#define PARAMETER(function, index) Signature<decltype(function)>::Argument<index> a##index
#define PARAMETERS_0(function)
#define PARAMETERS_1(function) PARAMETER(function, 0)
#define PARAMETERS_2(function) PARAMETERS_1(function), PARAMETER(function, 1)
#define PARAMETERS_3(function) PARAMETERS_2(function), PARAMETER(function, 2)
#define PARAMETERS_4(function) PARAMETERS_3(function), PARAMETER(function, 3)
#define PARAMETERS_5(function) PARAMETERS_4(function), PARAMETER(function, 4)
#define PARAMETERS_6(function) PARAMETERS_5(function), PARAMETER(function, 5)
#define PARAMETERS_7(function) PARAMETERS_6(function), PARAMETER(function, 6)
#define PARAMETERS_8(function) PARAMETERS_7(function), PARAMETER(function, 7)
#define PARAMETERS_9(function) PARAMETERS_8(function), PARAMETER(function, 8)
#define ARGUMENTS_0
#define ARGUMENTS_1 , a0
#define ARGUMENTS_2 ARGUMENTS_1, a1
#define ARGUMENTS_3 ARGUMENTS_2, a2
#define ARGUMENTS_4 ARGUMENTS_3, a3
#define ARGUMENTS_5 ARGUMENTS_4, a4
#define ARGUMENTS_6 ARGUMENTS_5, a5
#define ARGUMENTS_7 ARGUMENTS_6, a6
#define ARGUMENTS_8 ARGUMENTS_7, a7
#define ARGUMENTS_9 ARGUMENTS_8, a8

#define FORWARD(function, count, kind)                                                                 \
    extern "C" EXPORTED Signature<decltype(function)>::Return function(PARAMETERS_##count(function)) { \
        return pass<&function, Kind::kind>(#function ARGUMENTS_##count);                               \
    }

// All of GL ES 2, not only what is called today, so that no call can slip past a loss.
FORWARD(glActiveTexture, 1, Plain)
FORWARD(glAttachShader, 2, Plain)
FORWARD(glBindAttribLocation, 3, Plain)
FORWARD(glBindBuffer, 2, Named)
FORWARD(glBindFramebuffer, 2, Plain)
FORWARD(glBindRenderbuffer, 2, Plain)
FORWARD(glBindTexture, 2, Plain)
FORWARD(glBlendColor, 4, Plain)
FORWARD(glBlendEquation, 1, Plain)
FORWARD(glBlendEquationSeparate, 2, Plain)
FORWARD(glBlendFunc, 2, Plain)
FORWARD(glBlendFuncSeparate, 4, Plain)
FORWARD(glBufferData, 4, Plain)
FORWARD(glBufferSubData, 4, Plain)
FORWARD(glCheckFramebufferStatus, 1, Plain)
FORWARD(glClear, 1, Plain)
FORWARD(glClearColor, 4, Plain)
FORWARD(glClearDepthf, 1, Plain)
FORWARD(glClearStencil, 1, Plain)
FORWARD(glColorMask, 4, Plain)
FORWARD(glCompileShader, 1, Plain)
FORWARD(glCompressedTexImage2D, 8, Plain)
FORWARD(glCompressedTexSubImage2D, 9, Plain)
FORWARD(glCopyTexImage2D, 8, Plain)
FORWARD(glCopyTexSubImage2D, 8, Plain)
FORWARD(glCreateProgram, 0, Plain)
FORWARD(glCreateShader, 1, Plain)
FORWARD(glCullFace, 1, Plain)
FORWARD(glDeleteBuffers, 2, Plain)
FORWARD(glDeleteFramebuffers, 2, Plain)
FORWARD(glDeleteProgram, 1, Plain)
FORWARD(glDeleteRenderbuffers, 2, Plain)
FORWARD(glDeleteShader, 1, Plain)
FORWARD(glDeleteTextures, 2, Plain)
FORWARD(glDepthFunc, 1, Plain)
FORWARD(glDepthMask, 1, Plain)
FORWARD(glDepthRangef, 2, Plain)
FORWARD(glDetachShader, 2, Plain)
FORWARD(glDisable, 1, Named)
FORWARD(glDisableVertexAttribArray, 1, Plain)
FORWARD(glDrawArrays, 3, Plain)
FORWARD(glDrawElements, 4, Plain)
FORWARD(glEnable, 1, Named)
FORWARD(glEnableVertexAttribArray, 1, Plain)
FORWARD(glFinish, 0, Plain)
FORWARD(glFlush, 0, Plain)
FORWARD(glFramebufferRenderbuffer, 4, Plain)
FORWARD(glFramebufferTexture2D, 5, Plain)
FORWARD(glFrontFace, 1, Plain)
FORWARD(glGenBuffers, 2, Names)
FORWARD(glGenerateMipmap, 1, Plain)
FORWARD(glGenFramebuffers, 2, Names)
FORWARD(glGenRenderbuffers, 2, Names)
FORWARD(glGenTextures, 2, Names)
FORWARD(glGetActiveAttrib, 7, Plain)
FORWARD(glGetActiveUniform, 7, Plain)
FORWARD(glGetAttachedShaders, 4, Plain)
FORWARD(glGetAttribLocation, 2, Plain)
FORWARD(glGetBooleanv, 2, Plain)
FORWARD(glGetBufferParameteriv, 3, Plain)
FORWARD(glGetFloatv, 2, Plain)
FORWARD(glGetFramebufferAttachmentParameteriv, 4, Plain)
FORWARD(glGetIntegerv, 2, Plain)
FORWARD(glGetProgramiv, 3, Plain)
FORWARD(glGetProgramInfoLog, 4, Plain)
FORWARD(glGetRenderbufferParameteriv, 3, Plain)
FORWARD(glGetString, 1, Plain)
FORWARD(glGetShaderInfoLog, 4, Plain)
FORWARD(glGetShaderPrecisionFormat, 4, Plain)
FORWARD(glGetTexParameterfv, 3, Plain)
FORWARD(glGetTexParameteriv, 3, Plain)
FORWARD(glGetUniformfv, 3, Plain)
FORWARD(glGetUniformiv, 3, Plain)
FORWARD(glGetUniformLocation, 2, Plain)
FORWARD(glGetVertexAttribfv, 3, Plain)
FORWARD(glGetVertexAttribiv, 3, Plain)
FORWARD(glGetVertexAttribPointerv, 3, Plain)
FORWARD(glHint, 2, Plain)
FORWARD(glIsBuffer, 1, Plain)
FORWARD(glIsEnabled, 1, Named)
FORWARD(glIsFramebuffer, 1, Plain)
FORWARD(glIsProgram, 1, Plain)
FORWARD(glIsRenderbuffer, 1, Plain)
FORWARD(glIsShader, 1, Plain)
FORWARD(glIsTexture, 1, Plain)
FORWARD(glLineWidth, 1, Plain)
FORWARD(glLinkProgram, 1, Links)
FORWARD(glPixelStorei, 2, Named)
FORWARD(glPolygonOffset, 2, Plain)
FORWARD(glReadPixels, 7, Reads)
FORWARD(glReleaseShaderCompiler, 0, Plain)
FORWARD(glRenderbufferStorage, 4, Plain)
FORWARD(glSampleCoverage, 2, Plain)
FORWARD(glScissor, 4, Plain)
FORWARD(glShaderBinary, 5, Plain)
FORWARD(glShaderSource, 4, Plain)
FORWARD(glStencilFunc, 3, Plain)
FORWARD(glStencilFuncSeparate, 4, Plain)
FORWARD(glStencilMask, 1, Plain)
FORWARD(glStencilMaskSeparate, 2, Plain)
FORWARD(glStencilOp, 3, Plain)
FORWARD(glStencilOpSeparate, 4, Plain)
FORWARD(glTexImage2D, 9, Plain)
FORWARD(glTexParameterf, 3, Plain)
FORWARD(glTexParameterfv, 3, Plain)
FORWARD(glTexParameteri, 3, Plain)
FORWARD(glTexParameteriv, 3, Plain)
FORWARD(glTexSubImage2D, 9, Plain)
FORWARD(glUniform1f, 2, Plain)
FORWARD(glUniform1fv, 3, Plain)
FORWARD(glUniform1i, 2, Plain)
FORWARD(glUniform1iv, 3, Plain)
FORWARD(glUniform2f, 3, Plain)
FORWARD(glUniform2fv, 3, Plain)
FORWARD(glUniform2i, 3, Plain)
FORWARD(glUniform2iv, 3, Plain)
FORWARD(glUniform3f, 4, Plain)
FORWARD(glUniform3fv, 3, Plain)
FORWARD(glUniform3i, 4, Plain)
FORWARD(glUniform3iv, 3, Plain)
FORWARD(glUniform4f, 5, Plain)
FORWARD(glUniform4fv, 3, Plain)
FORWARD(glUniform4i, 5, Plain)
FORWARD(glUniform4iv, 3, Plain)
FORWARD(glUniformMatrix2fv, 4, Plain)
FORWARD(glUniformMatrix3fv, 4, Plain)
FORWARD(glUniformMatrix4fv, 4, Plain)
FORWARD(glUseProgram, 1, Plain)
FORWARD(glValidateProgram, 1, Plain)
FORWARD(glVertexAttrib1f, 2, Plain)
FORWARD(glVertexAttrib1fv, 2, Plain)
FORWARD(glVertexAttrib2f, 3, Plain)
FORWARD(glVertexAttrib2fv, 2, Plain)
FORWARD(glVertexAttrib3f, 4, Plain)
FORWARD(glVertexAttrib3fv, 2, Plain)
FORWARD(glVertexAttrib4f, 5, Plain)
FORWARD(glVertexAttrib4fv, 2, Plain)
FORWARD(glVertexAttribPointer, 6, Plain)
FORWARD(glViewport, 4, Plain)

// What GL ES 3 adds that the game may call, to be counted. It is reached through eglGetProcAddress, as a
// library that must load where there is no GL ES 3 reaches it.
FORWARD(glBindSampler, 2, Es3)
FORWARD(glBindVertexArray, 1, Es3)
FORWARD(glDrawBuffers, 2, Es3)
FORWARD(glReadBuffer, 1, Es3)
FORWARD(glVertexAttribDivisor, 2, Es3)

using Found = __eglMustCastToProperFunctionPointerType;

extern "C" EXPORTED Found eglGetProcAddress(const char* name) {
    const std::pair<const char*, Found> kOwn[] = {
        {"glBindSampler", reinterpret_cast<Found>(&glBindSampler)},
        {"glBindVertexArray", reinterpret_cast<Found>(&glBindVertexArray)},
        {"glDrawBuffers", reinterpret_cast<Found>(&glDrawBuffers)},
        {"glReadBuffer", reinterpret_cast<Found>(&glReadBuffer)},
        {"glVertexAttribDivisor", reinterpret_cast<Found>(&glVertexAttribDivisor)}};
    for (const auto& [own, function] : kOwn) {
        if (std::strcmp(own, name) == 0) return function;
    }
    return real<&eglGetProcAddress>("eglGetProcAddress")(name);
}

extern "C" EXPORTED GLenum glGetError() {
    if (lostContext.state != LostContext::Lost && madeUpError != GL_NO_ERROR)
        return std::exchange(madeUpError, GL_NO_ERROR);
    return pass<&glGetError, Kind::Plain>("glGetError");
}

// What a driver that keeps no source gives back.
extern "C" EXPORTED void glGetShaderiv(GLuint shader, GLenum name, GLint* value) {
    pass<&glGetShaderiv, Kind::Plain>("glGetShaderiv", shader, name, value);
    if (lostContext.hidesShaderSources && name == GL_SHADER_SOURCE_LENGTH) *value = 0;
}

extern "C" EXPORTED void glGetShaderSource(GLuint shader, GLsizei size, GLsizei* length, GLchar* source) {
    if (!lostContext.hidesShaderSources)
        return pass<&glGetShaderSource, Kind::Plain>("glGetShaderSource", shader, size, length, source);
    if (length) *length = 0;
    if (size > 0) *source = '\0';
}
