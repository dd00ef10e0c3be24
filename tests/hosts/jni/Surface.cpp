// The native methods of common/Surface.java: an off-screen GL context, which Java cannot make by itself.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <utility>
#include <vector>

namespace {

struct Opened {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLint width = 0;
    EGLint height = 0;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
} opened;

bool makeSurfaceAndContext() {
    const EGLint size[] = {EGL_WIDTH, opened.width, EGL_HEIGHT, opened.height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    opened.surface = eglCreatePbufferSurface(opened.display, opened.config, size);
    opened.context = eglCreateContext(opened.display, opened.config, EGL_NO_CONTEXT, version);
    return eglMakeCurrent(opened.display, opened.surface, opened.surface, opened.context);
}

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_open(JNIEnv* java, jclass, jintArray attributes,
                                                        jint width, jint height) {
    jint bits[6];
    java->GetIntArrayRegion(attributes, 0, 6, bits);
    // clang-format off
    const EGLint wanted[] = {
        EGL_RED_SIZE, bits[0], EGL_GREEN_SIZE, bits[1], EGL_BLUE_SIZE, bits[2], EGL_ALPHA_SIZE, bits[3],
        EGL_DEPTH_SIZE, bits[4], EGL_STENCIL_SIZE, bits[5],
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    // clang-format on
    opened.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    opened.width = width;
    opened.height = height;
    EGLint found = 0;
    if (!eglInitialize(opened.display, nullptr, nullptr) ||
        !eglChooseConfig(opened.display, wanted, &opened.config, 1, &found)) {
        return false;
    }
    return makeSurfaceAndContext();
}

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_release(JNIEnv*, jclass) {
    return eglMakeCurrent(opened.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_restore(JNIEnv*, jclass) {
    return eglMakeCurrent(opened.display, opened.surface, opened.surface, opened.context);
}

JNIEXPORT void Java_com_zirvel_druvane_Surface_lose(JNIEnv* java, jclass type) {
    Java_com_zirvel_druvane_Surface_release(java, type);
    if (opened.context == EGL_NO_CONTEXT) return;
    eglDestroyContext(opened.display, std::exchange(opened.context, EGL_NO_CONTEXT));
    eglDestroySurface(opened.display, std::exchange(opened.surface, EGL_NO_SURFACE));
}

JNIEXPORT jboolean Java_com_zirvel_druvane_Surface_renew(JNIEnv* java, jclass type) {
    Java_com_zirvel_druvane_Surface_lose(java, type);
    return makeSurfaceAndContext();
}

JNIEXPORT jint Java_com_zirvel_druvane_Surface_pixel(JNIEnv*, jclass, jint x, jint y) {
    GLubyte rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

JNIEXPORT jintArray Java_com_zirvel_druvane_Surface_pixels(JNIEnv* java, jclass) {
    std::vector<GLubyte> rgba(4 * opened.width * opened.height);
    glReadPixels(0, 0, opened.width, opened.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<jint> packed(opened.width * opened.height);
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = rgba[4 * i] << 16 | rgba[4 * i + 1] << 8 | rgba[4 * i + 2];
    jintArray answer = java->NewIntArray(static_cast<jsize>(packed.size()));
    java->SetIntArrayRegion(answer, 0, static_cast<jsize>(packed.size()), packed.data());
    return answer;
}

}  // extern "C"
