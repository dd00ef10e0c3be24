#pragma once

#include <jni.h>

#include <string>

// The parts of JNI that are easy to get wrong, each done once.
namespace jni {

/// Releases every local reference that is made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& java) : java_(java) { java_.PushLocalFrame(kCapacity); }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { java_.PopLocalFrame(nullptr); }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv& java_;
};

// These speak real UTF-8. JNI's own string functions use a variant of it that garbles, say, an emoji in a
// path.
jstring toJava(JNIEnv& java, const std::string& text);
/// Null reads as an empty text.
std::string fromJava(JNIEnv& java, jstring text);

}  // namespace jni
