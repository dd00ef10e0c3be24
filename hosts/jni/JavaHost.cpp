/*
 * Reaches the host's Java side through static methods found by class, name and signature. The
 * public calls and `ask` open a local frame and pass through `invoke`, which looks the method up,
 * converts the texts, calls it and logs what goes wrong.
 */
#include "hosts/jni/JavaHost.h"

#include <EGL/egl.h>

#include "Classes/bridge/HostClasses.h"
#include "engine/core/Log.h"
#include "hosts/jni/Java.h"

namespace jni {

bool JavaHost::call(const engine::HostMethod& method, const std::optional<std::string>& argument) {
    const LocalFrame frame{java_};
    // True means that the method was found, even if it then threw or returned null.
    return invoke(method, argument ? std::vector{*argument} : std::vector<std::string>{}).has_value();
}

engine::GlFunction JavaHost::glFunction(const char* name) { return eglGetProcAddress(name); }

void JavaHost::showMessageBox(const std::string& title, const std::string& text) {
    const LocalFrame frame{java_};
    invoke({game::kEngineActivity, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
           {title, text});
}

std::string JavaHost::ask(const char* method) {
    // Must outlive the conversion below, since `answer` is a local reference that goes with the
    // frame.
    const LocalFrame frame{java_};
    jobject answer = invoke({game::kEngineActivity, method, "()Ljava/lang/String;"}, {}).value_or(nullptr);
    return fromJava(java_, static_cast<jstring>(answer));
}

// Nothing if there is no such method; null if it is void, returned null or threw. The result lives
// only as long as the caller's frame.
std::optional<jobject> JavaHost::invoke(const engine::HostMethod& method,
                                        const std::vector<std::string>& texts) {
    const std::string fullName = method.className + "." + method.name + method.signature;
    jclass owner = java_.FindClass(method.className.c_str());
    jmethodID id =
        owner ? java_.GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str()) : nullptr;
    if (!id) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        java_.ExceptionClear();
        engine::logError("the host has no " + fullName);
        return std::nullopt;
    }

    std::vector<jvalue> arguments;
    arguments.reserve(texts.size());
    for (const std::string& text : texts) arguments.push_back({.l = toJava(java_, text)});
    jobject result = nullptr;
    // The signature's end picks the call. Whatever is not void is called as returning an object,
    // so a method that returns an int or a boolean must not come through here.
    if (method.signature.ends_with(")V")) {
        java_.CallStaticVoidMethodA(owner, id, arguments.data());
    } else {
        result = java_.CallStaticObjectMethodA(owner, id, arguments.data());
    }
    if (!java_.ExceptionCheck()) return result;

    engine::logError("the host's " + fullName + " failed");
    java_.ExceptionDescribe();  // which also clears it
    return nullptr;
}

}  // namespace jni
