// The native methods of common/Surface.java: an off-screen GL context, which Java cannot make by itself.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <jni.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/hosts/jni/LostContext.h"

namespace {

// The one display, surface and context that the native methods share. The configuration and the
// size are kept so that a later context gets a surface like the first one's.
struct Opened {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLint width = 0;
    EGLint height = 0;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
} opened;

// Overwrites the surface and the context in opened without destroying them, so a caller that has a
// pair must first destroy it, as lose does, or keep a copy, as renewSharing does. A context given
// as sharing lends the new one its textures, buffers and programs, but not its framebuffers or
// vertex arrays.
bool makeSurfaceAndContext(EGLContext sharing = EGL_NO_CONTEXT) {
    const EGLint size[] = {EGL_WIDTH, opened.width, EGL_HEIGHT, opened.height, EGL_NONE};
    // This asks for at least GL ES 2. A driver may answer with a later compatible version, which
    // is how GL ES 3 state can come up at all.
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    opened.surface = eglCreatePbufferSurface(opened.display, opened.config, size);
    opened.context = eglCreateContext(opened.display, opened.config, sharing, version);
    return eglMakeCurrent(opened.display, opened.surface, opened.surface, opened.context);
}

/// The switch of the preloaded library that imitates a lost context, or null if it is not there.
LostContext* imitated() {
    // Looked up once; a null is remembered too.
    static auto* const found = static_cast<LostContext*>(dlsym(RTLD_DEFAULT, kLostContextSymbol));
    return found;
}

// False means that the library is not preloaded and nothing was imitated.
bool imitate(LostContext::State state) {
    if (!imitated()) return false;
    imitated()->state = state;
    return true;
}

// What a host's renderer may draw before it hands the context to the game.
constexpr const char* kHostsVertexSource = R"(
attribute vec2 a_corner;
void main() { gl_Position = vec4(a_corner, 0.0, 1.0); })";

// GL ES 2 gives floats in a fragment shader no default precision, so it would not compile without
// the precision line.
constexpr const char* kHostsFragmentSource = R"(
precision mediump float;
uniform vec4 u_colour;
void main() { gl_FragColor = u_colour; })";

constexpr GLsizei kHostsSide = 16;

/// As many names as a count of live objects looks at: far more than the game makes, even if it leaks.
constexpr GLuint kNamesLookedAt = 20000;

/// 0 if it does not link. The program's name is made before its shaders', as the game makes its own.
GLuint buildHostsProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : {std::pair{GL_VERTEX_SHADER, kHostsVertexSource},
                                        std::pair{GL_FRAGMENT_SHADER, kHostsFragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here and goes with its program, so no shader is left
        // over.
        glDeleteShader(shader);
    }
    // A location takes effect at the next link, so this must come before it. Slot 0 is the one the
    // host's drawing sets up.
    glBindAttribLocation(program, 0, "a_corner");
    glLinkProgram(program);
    // The preloaded library writes no output in a lost context, so this first value is what makes
    // the answer 0 there.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

// GL ES 3 state that a host which uses GL ES 3 itself may leave: each the way that does the most harm, as
// rows of a video's or a camera's pixels with a row length of their own, or drawing of its own that goes
// through a vertex array, a sampler or instances.
constexpr GLint kHostsRowLength = 4096;
// In pixels: RGBA rows are then written 4000 bytes apart, whatever the width read.
constexpr GLint kHostsPackRowLength = 1000;
constexpr GLint kHostsSkip = 64;
// Room for only 16 RGBA pixels.
constexpr GLsizeiptr kHostsBufferBytes = 64;
// Slots 0 to 2 are given divisors and are looked at in the host's vertex array.
constexpr GLuint kGamesAttributes = 3;

// The buffer stays bound to the target, and for the pixel buffers that is the state to be left: GL
// then takes the pointer given to a read or an upload as an offset into the buffer.
GLuint hostsBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, kHostsBufferBytes, nullptr, GL_STREAM_COPY);
    return buffer;
}

// Whose attributes the game must not change; made once, as a host keeps its own.
GLuint hostsVertexArray = 0;

using Leave = void (*)();
// The text is the key that es3States lists and leave looks up. The functions capture nothing, so
// they convert to plain pointers.
constexpr std::pair<std::string_view, Leave> kEs3States[] = {
    {"unpack row length", [] { glPixelStorei(GL_UNPACK_ROW_LENGTH, kHostsRowLength); }},
    {"unpack skips",
     [] {
         // With no row length set, an upload 16 RGBA pixels wide would start (64 * 16 + 64) * 4 =
         // 4352 bytes past its pointer.
         glPixelStorei(GL_UNPACK_SKIP_ROWS, kHostsSkip);
         glPixelStorei(GL_UNPACK_SKIP_PIXELS, kHostsSkip);
     }},
    {"unpack image height and skipped images",
     [] {
         // These two count for three-dimensional uploads; glTexImage2D does not use them.
         glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, kHostsRowLength);
         glPixelStorei(GL_UNPACK_SKIP_IMAGES, kHostsSkip);
     }},
    {"pack row length and skips",
     [] {
         // Together they move the first RGBA pixel of a read to 64 * 4000 + 64 * 4 = 256256 bytes
         // past its pointer.
         glPixelStorei(GL_PACK_ROW_LENGTH, kHostsPackRowLength);
         glPixelStorei(GL_PACK_SKIP_ROWS, kHostsSkip);
         glPixelStorei(GL_PACK_SKIP_PIXELS, kHostsSkip);
     }},
    {"a pixel pack buffer", [] { hostsBuffer(GL_PIXEL_PACK_BUFFER); }},
    {"a pixel unpack buffer", [] { hostsBuffer(GL_PIXEL_UNPACK_BUFFER); }},
    {"a sampler on unit 0",
     [] {
         // A new sampler's minifying filter uses mipmaps and overrides the texture's own, so a
         // texture without them is incomplete and samples as black.
         GLuint sampler = 0;
         glGenSamplers(1, &sampler);
         glActiveTexture(GL_TEXTURE0);
         glBindSampler(0, sampler);  // which asks for mipmaps that no picture of the game's has
     }},
    {"divisors of 1",
     [] {
         // With a divisor of 1 an attribute advances once per instance, so in a plain draw all
         // vertices get the first one's values and the shapes collapse.
         for (GLuint slot = 0; slot < kGamesAttributes; ++slot) glVertexAttribDivisor(slot, 1);
     }},
    {"rasterizer discard", [] { glEnable(GL_RASTERIZER_DISCARD); }},
    {"no draw buffer",
     [] {
         const GLenum none = GL_NONE;
         // Draw buffers belong to the framebuffer that is bound, so the window's own has to be
         // bound first. Colours drawn to it are then dropped.
         glBindFramebuffer(GL_FRAMEBUFFER, 0);
         glDrawBuffers(1, &none);
     }},
    {"no read buffer",
     [] {
         // The read buffer, too, belongs to the bound framebuffer; with none, glReadPixels gives
         // GL_INVALID_OPERATION.
         glBindFramebuffer(GL_FRAMEBUFFER, 0);
         glReadBuffer(GL_NONE);
     }},
    {"a vertex array",
     [] {
         glGenVertexArrays(1, &hostsVertexArray);
         // Bound before the attribute calls, since they are recorded in the array that is bound,
         // and left bound. Slot 0 ends enabled and the others do not, which
         // isTheHostsVertexArrayAsItLeftIt expects to find later.
         glBindVertexArray(hostsVertexArray);
         glBindBuffer(GL_ARRAY_BUFFER, hostsBuffer(GL_ARRAY_BUFFER));
         glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
         glEnableVertexAttribArray(0);
     }},
};

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_open(JNIEnv* java, jclass, jintArray attributes,
                                                        jint width, jint height) {
    // In order: red, green, blue, alpha, depth and stencil bits. A shorter array makes
    // GetIntArrayRegion throw in Java.
    jint bits[6];
    java->GetIntArrayRegion(attributes, 0, 6, bits);
    // clang-format off
    const EGLint wanted[] = {
        EGL_RED_SIZE, bits[0], EGL_GREEN_SIZE, bits[1], EGL_BLUE_SIZE, bits[2], EGL_ALPHA_SIZE, bits[3],
        EGL_DEPTH_SIZE, bits[4], EGL_STENCIL_SIZE, bits[5],
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    // clang-format on
    opened.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Set before the surface is made, which reads its size from here.
    opened.width = width;
    opened.height = height;
    EGLint found = 0;
    if (!eglInitialize(opened.display, nullptr, nullptr) ||
        !eglChooseConfig(opened.display, wanted, &opened.config, 1, &found)) {
        return false;
    }
    return makeSurfaceAndContext();
}

// Nothing is destroyed and the handles stay in opened, so restore can make the same pair current
// again.
JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_release(JNIEnv*, jclass) {
    return eglMakeCurrent(opened.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_restore(JNIEnv*, jclass) {
    return eglMakeCurrent(opened.display, opened.surface, opened.surface, opened.context);
}

// The context is released first because EGL puts off destroying one that is still current. The
// handles are reset as they are destroyed, so a second call finds nothing to do.
JNIEXPORT void Java_com_zirvel_druvane_Surface_lose(JNIEnv* java, jclass type) {
    Java_com_zirvel_druvane_Surface_release(java, type);
    imitate(LostContext::Working);  // the lost context is gone, and the next one works
    if (opened.context == EGL_NO_CONTEXT) return;
    eglDestroyContext(opened.display, std::exchange(opened.context, EGL_NO_CONTEXT));
    eglDestroySurface(opened.display, std::exchange(opened.surface, EGL_NO_SURFACE));
}

// The real context stays current and whole; only the preloaded library stops passing calls on to
// it.
JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_loseButStayCurrent(JNIEnv*, jclass) {
    return imitate(LostContext::Lost);
}

// Until glReadPixels is called, GL works as usual and isLost still says false.
JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_loseInTheNextRead(JNIEnv*, jclass) {
    return imitate(LostContext::LostInTheNextRead);
}

// Tells only of an imitated loss: after lose it is false, although there is no context then.
JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_isLost(JNIEnv*, jclass) {
    return imitated() && imitated()->state == LostContext::Lost;
}

// Neither lose nor renew switches this off again.
JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_hideShaderSources(JNIEnv*, jclass) {
    if (!imitated()) return false;
    imitated()->hidesShaderSources = true;
    return true;
}

// -1 means that the library is not there, as 0 is a true count. The count is not reset with the
// context, so compare two readings.
JNIEXPORT jint Java_com_zirvel_druvane_Surface_linkedPrograms(JNIEnv*, jclass) {
    return imitated() ? static_cast<jint>(imitated()->linkedPrograms) : -1;
}

// Objects of the old context are gone, unlike after renewSharing; size and configuration stay the
// same.
JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_renew(JNIEnv* java, jclass type) {
    Java_com_zirvel_druvane_Surface_lose(java, type);
    return makeSurfaceAndContext();
}

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_renewSharing(JNIEnv*, jclass) {
    imitate(LostContext::Working);
    // The old handles are copied because making the new pair overwrites them. The old context must
    // exist until the new one has been created to share with it.
    const Opened old = opened;
    if (!makeSurfaceAndContext(old.context)) return false;
    // What the old context made lives on in the new one.
    eglDestroyContext(opened.display, old.context);
    eglDestroySurface(opened.display, old.surface);
    return true;
}

// Deletes none of what it makes, so liveObjects finds one texture and two programs more
// afterwards. The filling program, the texture, the array buffer and attribute slot 0 stay in use
// for the game to find.
JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_drawSomethingOfItsOwn(JNIEnv*, jclass) {
    const GLuint outline = buildHostsProgram();
    const GLuint filling = buildHostsProgram();

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kHostsSide, kHostsSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    // As a strip, these four corners make two triangles that cover the whole viewport.
    constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    glUseProgram(filling);
    // glUniform4f sets the program in use, so glUseProgram has to come first.
    glUniform4f(glGetUniformLocation(filling, "u_colour"), 1, 0, 1, 1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glViewport(0, 0, kHostsSide, kHostsSide);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    // Drawing goes to the screen again, and the rest is left as it is.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, opened.width, opened.height);
    return outline && filling && complete && glGetError() == GL_NO_ERROR;
}

JNIEXPORT jintArray Java_com_zirvel_druvane_Surface_liveObjects(JNIEnv* java, jclass) {
    jint live[2] = {};
    // GL cannot list its objects, so names are tried one by one. Each answer is 0 or 1 and can be
    // summed: textures first, then programs. A generated texture name counts only once it has been
    // bound.
    for (GLuint name = 1; name <= kNamesLookedAt; ++name) {
        live[0] += glIsTexture(name);
        live[1] += glIsProgram(name);
    }
    jintArray answer = java->NewIntArray(2);
    java->SetIntArrayRegion(answer, 0, 2, live);
    return answer;
}

JNIEXPORT void Java_com_zirvel_druvane_Surface_deletePrograms(JNIEnv*, jclass) {
    for (GLuint name = 1; name <= kNamesLookedAt; ++name) {
        if (glIsProgram(name)) glDeleteProgram(name);
    }
    // A program in use is only marked by glDeleteProgram; letting go of it here is what really
    // deletes it.
    glUseProgram(0);
}

JNIEXPORT void Java_com_zirvel_druvane_Surface_leaveStateBehind(JNIEnv*, jclass) {
    // Rows are then taken to start at multiples of 8 bytes, so five RGBA pixels, 20 bytes, take up
    // 24.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    // Red is no longer written, and subtracting in reverse takes what is drawn away from what is
    // there.
    glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
    glViewport(0, 0, 1, 1);
}

JNIEXPORT jintArray Java_com_zirvel_druvane_Surface_viewportAndFramebuffer(JNIEnv* java, jclass) {
    // The viewport fills the first four, as x, y, width and height, and the framebuffer's name is
    // the fifth.
    jint found[5] = {};
    glGetIntegerv(GL_VIEWPORT, found);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &found[4]);
    jintArray answer = java->NewIntArray(5);
    java->SetIntArrayRegion(answer, 0, 5, found);
    return answer;
}

JNIEXPORT jint Java_com_zirvel_druvane_Surface_pixel(JNIEnv*, jclass, jint x, jint y) {
    // Zeroed, so a read that writes nothing gives black. The answer is 0xRRGGBB without alpha:
    // 255, 128, 0 gives 0xFF8000.
    GLubyte rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

JNIEXPORT jintArray Java_com_zirvel_druvane_Surface_pixels(JNIEnv* java, jclass) {
    std::vector<GLubyte> rgba(4 * opened.width * opened.height);
    // GL's first row is the bottom one, so the pixel at x, y is found at y * width + x, counted
    // from the lower left.
    glReadPixels(0, 0, opened.width, opened.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<jint> packed(opened.width * opened.height);
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = rgba[4 * i] << 16 | rgba[4 * i + 1] << 8 | rgba[4 * i + 2];
    jintArray answer = java->NewIntArray(static_cast<jsize>(packed.size()));
    java->SetIntArrayRegion(answer, 0, static_cast<jsize>(packed.size()), packed.data());
    return answer;
}

// GL ES 3 state a host leaves, the errors it finds, and what it costs: the scenarios of these come last.

JNIEXPORT jstring Java_com_zirvel_druvane_Surface_glVersion(JNIEnv* java, jclass) {
    // A lost context answers null, which is passed on as an empty string.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return java->NewStringUTF(version ? version : "");
}

JNIEXPORT jint Java_com_zirvel_druvane_Surface_glError(JNIEnv*, jclass) {
    // Asking also clears the error. One made up through errInTheNextRead comes before the driver's
    // own.
    return static_cast<jint>(glGetError());
}

JNIEXPORT jobjectArray Java_com_zirvel_druvane_Surface_es3States(JNIEnv* java, jclass) {
    jobjectArray names =
        java->NewObjectArray(std::size(kEs3States), java->FindClass("java/lang/String"), nullptr);
    for (jsize index = 0; const auto& [name, leave] : kEs3States)
        java->SetObjectArrayElement(names, index++, java->NewStringUTF(std::string{name}.c_str()));
    return names;
}

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_leave(JNIEnv* java, jclass, jstring state) {
    const char* chars = java->GetStringUTFChars(state, nullptr);
    const std::string_view name{chars};
    const auto* found = std::ranges::find(kEs3States, name, &std::pair<std::string_view, Leave>::first);
    // The name is a view of these characters and ends with them, while found points into the table
    // and stays valid.
    java->ReleaseStringUTFChars(state, chars);
    // An error from before is a refusal, so that one found after the call can only be the state's
    // own, as from a context that does not know it. Checking also takes that old error away.
    if (found == std::end(kEs3States) || glGetError() != GL_NO_ERROR) return false;
    found->second();
    return glGetError() == GL_NO_ERROR;
}

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_isTheHostsVertexArrayAsItLeftIt(JNIEnv*, jclass) {
    // The host has made no vertex array, so there is nothing that could have changed.
    if (!hostsVertexArray) return true;
    GLint bound = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
    // The flags can be read only from the bound array, so the host's is bound for a moment and the
    // one found before is put back. Pointers are not compared.
    glBindVertexArray(hostsVertexArray);
    std::array<GLint, kGamesAttributes> enabled{};
    for (GLuint slot = 0; slot < kGamesAttributes; ++slot)
        glGetVertexAttribiv(slot, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled[slot]);
    glBindVertexArray(static_cast<GLuint>(bound));
    return enabled == std::array<GLint, kGamesAttributes>{GL_TRUE, GL_FALSE, GL_FALSE};
}

JNIEXPORT jintArray Java_com_zirvel_druvane_Surface_largestViewport(JNIEnv* java, jclass) {
    jint largest[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    jintArray answer = java->NewIntArray(2);
    java->SetIntArrayRegion(answer, 0, 2, largest);
    return answer;
}

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_errInTheNextRead(JNIEnv*, jclass) {
    if (!imitated()) return false;
    imitated()->errsInTheNextRead = true;
    return true;
}

JNIEXPORT jlongArray Java_com_zirvel_druvane_Surface_glCalls(JNIEnv* java, jclass) {
    // All calls first, then those of GL ES 3, or -1 twice without the library. Calls made from
    // here count as well: liveObjects alone adds 40000, so take both readings close around the
    // game's own work.
    const jlong calls[2] = {imitated() ? imitated()->calls : -1, imitated() ? imitated()->es3Calls : -1};
    jlongArray answer = java->NewLongArray(2);
    java->SetLongArrayRegion(answer, 0, 2, calls);
    return answer;
}

}  // extern "C"

// What a host may delete of the game's, and what that costs the process.

namespace {

// The bits of Surface.deleteEvery's argument.
constexpr jint kPrograms = 1;
// The values are bits and can be joined: 5 asks for programs and textures.
constexpr jint kBuffers = 2;
constexpr jint kTextures = 4;

// Pairs the test for a name with its removal. Buffers and textures are wrapped because GL deletes
// them by count and array, and programs by name.
struct Deletion {
    jint kind;
    GLboolean (*is)(GLuint);
    void (*remove)(GLuint);
};

const Deletion kDeletions[] = {
    {kPrograms, glIsProgram, glDeleteProgram},
    {kBuffers, glIsBuffer, [](GLuint name) { glDeleteBuffers(1, &name); }},
    {kTextures, glIsTexture, [](GLuint name) { glDeleteTextures(1, &name); }},
};

/// What the sanitizers' allocator has handed out and not taken back, where it is the allocator.
using AllocatedBytes = std::size_t (*)();

}  // namespace

extern "C" {

JNIEXPORT void Java_com_zirvel_druvane_Surface_deleteEvery(JNIEnv*, jclass, jint kinds) {
    for (const auto& [kind, is, remove] : kDeletions) {
        if (!(kinds & kind)) continue;
        // Names are tried without regard to who made them, so the host's own objects go too. A
        // program still in use is only marked and goes on counting as one until another is used.
        for (GLuint name = 1; name <= kNamesLookedAt; ++name) {
            if (is(name)) remove(name);
        }
    }
}

// An off-screen pbuffer has nothing to swap, so a flush ends the frame.
JNIEXPORT void Java_com_zirvel_druvane_Surface_show(JNIEnv*, jclass) { glFlush(); }

JNIEXPORT jlong Java_com_zirvel_druvane_Surface_nativeHeap(JNIEnv*, jclass) {
    // Looked up by name, so that this links without a sanitizer. Under one, malloc is replaced and
    // mallinfo2 would not see what is allocated.
    static const auto sanitized =
        reinterpret_cast<AllocatedBytes>(dlsym(RTLD_DEFAULT, "__sanitizer_get_current_allocated_bytes"));
    if (sanitized) return static_cast<jlong>(sanitized());
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped apart from the heap and missing from uordblks, so the mapped bytes
    // are added.
    return static_cast<jlong>(heap.uordblks + heap.hblkhd);
}

}  // extern "C"
