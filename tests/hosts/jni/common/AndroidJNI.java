package com.zirvel.druvane;

final class AndroidJNI {
    static native void ScaleMyView(String text);
    static native void saveShareCallback();
    static native void isAdColonyAdAvailable();
    static native void AdColonyVideoShown();

    static void SaveImageAndroidJNI(String file) { Calls.note(file); }
    static void SaveImageToGallery(String file) { Calls.note(file); }
    static void gameResumeCallback() { Calls.note(); }
    static void taskbarRemoveCallback() { Calls.note(); }
}
