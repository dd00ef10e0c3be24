// The load hook, and the native methods of GameRenderer.java, which says what each is for.

#include <random>

#include "Classes/frame/GameApplication.h"
#include "engine/host/Engine.h"
#include "engine/render/Renderer.h"
#include "hosts/jni/Java.h"
#include "hosts/jni/JavaHost.h"

namespace {

using namespace engine;

constexpr jint kAndroidBackKey = 4;

struct Launched {
    explicit Launched(JNIEnv& java)
        : host(java), engine(host, {host.assetFolder(), host.writableFolder(), std::random_device{}()}) {}

    jni::JavaHost host;
    Engine engine;
};

Application* application = nullptr;
// Never deleted: the process ends on a thread that has no GL context to free anything in.
Launched* launched = nullptr;
// In the background the host may lose its context and come back with a new one.
bool contextMayBeNew = false;

void resize(jint width, jint height) {
    director().view->frameSize = {static_cast<float>(width), static_cast<float>(height)};
}

void adoptContext() {
    renderer().adoptContext();
    contextMayBeNew = false;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    application = &game::startGame();
    return JNI_VERSION_1_6;
}

JNIEXPORT jintArray Java_com_zirvel_druvane_GameRenderer_glAttributes(JNIEnv* java, jclass) {
    const auto [red, green, blue, alpha, depth, stencil] = application->glAttributes();
    const jint bits[] = {red, green, blue, alpha, depth, stencil};
    jintArray answer = java->NewIntArray(std::size(bits));
    java->SetIntArrayRegion(answer, 0, std::size(bits), bits);
    return answer;
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_surfaceCreated(JNIEnv* java, jclass, jint width,
                                                                   jint height) {
    if (launched) {
        adoptContext();
        return resize(width, height);
    }
    try {
        launched = new Launched{*java};
    } catch (const std::exception& failure) {
        jclass type = java->FindClass("java/lang/IllegalStateException");
        jmethodID create = java->GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
        java->Throw(
            static_cast<jthrowable>(java->NewObject(type, create, jni::toJava(*java, failure.what()))));
        return;
    }
    director().view = View{"GameRenderer"};
    resize(width, height);
    application->launch();
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_frame(JNIEnv*, jclass, jfloat seconds) {
    if (!launched) return;
    // A host that kept its context need not say so, and then the copies are let go here.
    if (contextMayBeNew) adoptContext();
    director().advance(seconds);
    director().draw();
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_pause(JNIEnv*, jclass) {
    if (!launched) return;
    application->enterBackground();
    renderer().keepContents();
    contextMayBeNew = true;
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_resume(JNIEnv*, jclass) {
    if (launched) application->enterForeground();
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_touchDown(JNIEnv*, jclass, jfloat x, jfloat y) {
    if (launched) input().press(director().fromPixels({x, y}));
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_touchMove(JNIEnv*, jclass, jfloat x, jfloat y) {
    if (launched) input().move(director().fromPixels({x, y}));
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_touchUp(JNIEnv*, jclass, jfloat x, jfloat y) {
    if (launched) input().release(director().fromPixels({x, y}));
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_keyUp(JNIEnv*, jclass, jint keyCode) {
    if (launched) input().releaseKey(keyCode == kAndroidBackKey ? Key::Back : Key::Other);
}

}  // extern "C"
