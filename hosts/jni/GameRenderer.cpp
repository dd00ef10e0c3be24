// The load hook, and the native methods of GameRenderer.java, which says what each is for.

#include <EGL/egl.h>

#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "Classes/frame/GameApplication.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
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

// A phone's GL thread runs the calls queued for it whenever it gets to them, and between losing one context
// and making the next current it runs them with the lost one or none current. A touch or a key may draw or
// build pictures, so it waits, in order with the others, for the next call that finds a context. Input is
// off while the game is paused, so what waits then waits for the resume as well, and is not lost. A pause or
// a resume needs no context, and takes effect at once.
struct Waiting {
    std::function<void()> call;
    bool isMove = false;
};
std::vector<Waiting> waiting;

/// Whether a context that can be drawn in is current. If one is, the game adopts it, and what waited for it
/// runs unless the game is paused. A new context can come at any call: after a pause, or between two frames
/// when the host finds its context lost as it shows one, and then calls only `surfaceCreated`. Before that,
/// the host may go on calling with the lost context current, which is as good as none.
bool takeCurrentContext() {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return false;
    if (renderer().adoptContext() == Renderer::Context::Lost) return false;
    if (!director().isPaused()) {
        for (const Waiting& each : std::exchange(waiting, {})) each.call();
    }
    return true;
}

void whenThereIsAContext(std::function<void()> call, bool isMove = false) {
    if (!launched) return;
    if (takeCurrentContext() && waiting.empty()) return call();
    // A finger's moves are followed to where it is now.
    if (isMove && !waiting.empty() && waiting.back().isMove) waiting.pop_back();
    waiting.push_back({std::move(call), isMove});
}

/// A touch is placed as the surface was when it came.
void touch(void (Input::*event)(Vec2), jfloat x, jfloat y) {
    if (!launched) return;
    const Vec2 point = director().fromPixels({x, y});
    // Input ignores a move to no place; waiting, it would take the place of the one before.
    if (event == &Input::move && !isFinite(point)) return;
    whenThereIsAContext([event, point] { (input().*event)(point); }, event == &Input::move);
}

void resize(jint width, jint height) {
    director().view->frameSize =
        renderer().setScreen({static_cast<float>(width), static_cast<float>(height)});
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
        resize(width, height);
        takeCurrentContext();
        return;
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
    takeCurrentContext();  // which leaves the whole surface to the host
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_frame(JNIEnv*, jclass, jfloat seconds) {
    // With nothing to draw into there is no frame, and the game's time stands still.
    if (!launched || !takeCurrentContext()) return;
    director().advance(seconds);
    director().draw();
}

// What came before a pause runs before it, if there is a context for it; otherwise it waits for the resume.
JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_pause(JNIEnv*, jclass) {
    if (!launched) return;
    takeCurrentContext();
    application->enterBackground();
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_resume(JNIEnv*, jclass) {
    if (!launched) return;
    application->enterForeground();
    takeCurrentContext();
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_touchDown(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(&Input::press, x, y);
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_touchMove(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(&Input::move, x, y);
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_touchUp(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(&Input::release, x, y);
}

JNIEXPORT void Java_com_zirvel_druvane_GameRenderer_keyUp(JNIEnv*, jclass, jint keyCode) {
    const Key key = keyCode == kAndroidBackKey ? Key::Back : Key::Other;
    whenThereIsAContext([key] { input().releaseKey(key); });
}

}  // extern "C"
