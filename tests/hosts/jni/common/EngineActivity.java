package com.zirvel.druvane;

import java.nio.file.Path;

final class EngineActivity {
    static Path assets;
    static Path writable;

    static String assetFolder() { return assets.toString(); }
    static String writableFolder() { return writable.toString(); }
    static void showMessageBox(String title, String text) { Calls.note(title, text); }
    static void showInterstitialAd() { Calls.note(); }

    static String languageCode() {
        Calls.note();
        return "fr";
    }
}
