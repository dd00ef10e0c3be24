// The native methods of common/Surface.java: an off-screen GL context, which Java cannot make by itself.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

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
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &config, 1, &found)) {
        return false;
    }
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    return eglMakeCurrent(display, surface, surface,
                          eglCreateContext(display, config, EGL_NO_CONTEXT, version));
}

JNIEXPORT jint Java_com_zirvel_druvane_Surface_pixel(JNIEnv*, jclass, jint x, jint y) {
    GLubyte rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

}  // extern "C"
