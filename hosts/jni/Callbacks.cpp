// The native methods of the host's AndroidJNI class, which it may call on any thread.

#include "Classes/bridge/AndroidJNI.h"
#include "hosts/jni/Java.h"

using game::AndroidJNI;

extern "C" {

JNIEXPORT void Java_com_zirvel_druvane_AndroidJNI_ScaleMyView(JNIEnv* java, jclass, jstring text) {
    AndroidJNI::ScaleMyView(jni::fromJava(*java, text));
}

JNIEXPORT void Java_com_zirvel_druvane_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    AndroidJNI::saveShareCallback();
}

JNIEXPORT void Java_com_zirvel_druvane_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    AndroidJNI::isAdColonyAdAvailable();
}

JNIEXPORT void Java_com_zirvel_druvane_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    AndroidJNI::AdColonyVideoShown();
}

}  // extern "C"
