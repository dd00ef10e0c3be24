package com.zirvel.druvane;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.stream.IntStream;

/** Tests of the library in a real JVM. A process can launch the game only once, so each has its own. */
final class Scenarios {
    private static final int WIDTH = 192;
    private static final int HEIGHT = 256;
    private static final int BACK_KEY = 4;
    private static final int VOLUME_KEY = 24;
    private static final int SHARES = 500;
    /** Beyond the 16-bit characters, where JNI's own UTF-8 differs from the real one. */
    private static final String PRINCESS = "é👸";

    /** Takes the scenario's name and the asset folder. */
    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("druvane_jni");
        System.loadLibrary("test_surface");
        expect(Surface.open(GameRenderer.glAttributes(), WIDTH, HEIGHT), "an off-screen surface");
        EngineActivity.assets = Path.of(arguments[1]);
        EngineActivity.writable = Files.createTempDirectory("druvane " + PRINCESS);
        try {
            Scenarios.class.getDeclaredMethod(arguments[0]).invoke(null);
        } finally {
            Files.walk(EngineActivity.writable)
                .sorted(Comparator.reverseOrder())
                .forEach(file -> file.toFile().delete());
        }
    }

    static void launchAndLifecycle() throws IOException {
        expect(
            Arrays.equals(GameRenderer.glAttributes(), new int[] {8, 8, 8, 8, 24, 8}), "the GL attributes");

        // A host may do any of this before it has a surface.
        GameRenderer.resume();
        GameRenderer.pause();
        GameRenderer.keyUp(BACK_KEY);
        tap(100, 100);
        AndroidJNI.ScaleMyView("89");
        expectCalls();

        Files.writeString(settings(), "{\"AnalyticsTrackerId\": \"" + PRINCESS + "\"}");
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        expectCalls("languageCode()", "call_multilang(13)", "setTrackerWithTrackingId(" + PRINCESS + ")",
            "hideMore()");
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        play(0.1f);
        expectCalls("taskbarRemoveCallback()");

        GameRenderer.pause();
        play(3);
        expectCalls();
        GameRenderer.resume();
        play(3);
        expectCalls("sendScreen(ZKVD : MainScreen)", "mainScreenFalse()", "hideMore()", "mainScreenTrue()",
            "showMore()");
        GameRenderer.resume();
        expectCalls("gameResumeCallback()");
    }

    static void touchesAndKeys() {
        openHomeScreen();
        GameRenderer.keyUp(VOLUME_KEY);
        expectCalls();
        GameRenderer.keyUp(BACK_KEY);
        expectCalls("getInstance()");
        play(4);

        tap(57, 798); // share
        expectCalls("hideMore()", "SaveImageAndroidJNI(Image_Save.png)");
        expect(Files.exists(EngineActivity.writable.resolve("Image_Save.png")), "a photo to share");
        play(4);

        tap(675, 511); // Play
        play(5);
        List<String> calls = Calls.take();
        expect(calls.containsAll(
                   List.of("sendScreen(ZKVD : LevelScreen)", "mainScreenFalse()", "showInterstitialAd()")),
            "the map, not " + calls);
    }

    static void callbacksFromOtherThreads() throws Exception {
        openHomeScreen();
        expect(!isPlain(HEIGHT / 4), "a picture in the lower half");
        List<Runnable> callbacks = List.of(AndroidJNI::AdColonyVideoShown,
            ()
                -> AndroidJNI.ScaleMyView("89"),
            AndroidJNI::saveShareCallback,
            ()
                -> AndroidJNI.ScaleMyView("49"),
            () -> AndroidJNI.ScaleMyView(null), AndroidJNI::isAdColonyAdAvailable);
        for (Runnable callback : callbacks) {
            Thread thread = new Thread(callback);
            thread.start();
            thread.join();
        }
        expectCalls();

        play(1);
        expectCalls("showMessageBox(AdColony Video Compelte, AdColony Video Compelte)", "showMore()",
            "showMessageBox(AdColony ad Available, AdColony ad Available)");
        expect(Files.readString(settings()).contains("\"isAdColonyAdAvailable\": true"), "the stored flag");
        expect(isPlain(HEIGHT / 4) && !isPlain(HEIGHT * 3 / 4), "the lower half left to the banner");

        // None is lost or doubled when they arrive in the middle of frames.
        List<Thread> threads =
            IntStream.range(0, 4).mapToObj(i -> new Thread(Scenarios::finishManyShares)).toList();
        threads.forEach(Thread::start);
        while (threads.stream().anyMatch(Thread::isAlive)) GameRenderer.frame(0);
        GameRenderer.frame(0);
        expect(Calls.take().equals(Collections.nCopies(4 * SHARES, "showMore()")), "one call for each share");
    }

    static void noAssetFolder() {
        EngineActivity.assets = EngineActivity.writable.resolve("nowhere");
        String complaint = "";
        try {
            GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        } catch (IllegalStateException refusal) {
            complaint = refusal.getMessage();
        }
        expect(complaint.contains(EngineActivity.assets.toString()), "a complaint that names the folder");
        play(1);
        expectCalls();
    }

    /** An exception left pending would be thrown here, when the native method returns. */
    static void missingAndFailingMethods() {
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        play(3);
        expectCalls("languageCode()", "mainScreenTrue()", "showMore()");
    }

    private static void finishManyShares() {
        for (int i = 0; i < SHARES; ++i) AndroidJNI.saveShareCallback();
    }

    private static void openHomeScreen() {
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        play(6);
        Calls.take();
    }

    private static void play(float seconds) {
        for (int frames = Math.round(seconds * 20); frames > 0; --frames) GameRenderer.frame(0.05f);
    }

    /** Takes the game's design units. */
    private static void tap(float x, float y) {
        float across = x / 768 * WIDTH;
        float down = (1 - y / 1024) * HEIGHT;
        GameRenderer.touchDown(across, down);
        GameRenderer.touchMove(across + 1, down);
        GameRenderer.touchUp(across + 1, down);
        play(0.05f);
    }

    private static boolean isPlain(int row) {
        return IntStream.range(0, WIDTH).map(x -> Surface.pixel(x, row)).distinct().count() == 1;
    }

    private static Path settings() { return EngineActivity.writable.resolve("settings.json"); }

    private static void expectCalls(String... wanted) {
        List<String> calls = Calls.take();
        expect(calls.equals(List.of(wanted)), List.of(wanted) + ", not " + calls);
    }

    private static void expect(boolean condition, String what) {
        if (!condition) throw new AssertionError("expected " + what);
    }
}
