/*
 * Carries text between C++ and Java as byte arrays, which Java's String class decodes and encodes
 * as UTF-8.
 */
#include "hosts/jni/Java.h"

namespace jni {

// Has no `LocalFrame` of its own, which would release the returned string too. The caller's frame
// frees the references made here.
jstring toJava(JNIEnv& java, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = java.NewByteArray(length);
    java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = java.FindClass("java/lang/String");
    jmethodID decode = java.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(java.NewObject(string, decode, bytes, java.NewStringUTF("UTF-8")));
}

std::string fromJava(JNIEnv& java, jstring text) {
    if (!text) return {};
    const LocalFrame frame{java};
    jmethodID encode = java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, encode, java.NewStringUTF("UTF-8")));
    if (java.ExceptionCheck()) return {};
    // Counts bytes, not characters: "é" is one character in Java but two bytes here.
    const jsize length = java.GetArrayLength(bytes);
    std::string utf8(length, '\0');
    java.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

}  // namespace jni
