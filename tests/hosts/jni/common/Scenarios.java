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

    static void survivesALostContext() {
        openHomeScreen();
        tap(675, 511); // Play
        play(2);
        tap(128, 659); // the map's story
        play(3);
        tap(626, 558); // level 6
        play(3);
        tap(128, 670); // the level's story
        play(3);
        expect(Calls.take().contains("sendScreen(ZKVD : HorseView)"), "the horse level");

        // The cloth rubs the dust off the cart's left, and leaves its right.
        int[] dusty = frameNow();
        GameRenderer.touchDown(across(87), down(756));
        for (int i = 0; i < 20; ++i) {
            GameRenderer.touchMove(across(385 + (i % 2 == 0 ? -8 : 8)), down(534));
            GameRenderer.frame(0.05f);
        }
        GameRenderer.touchUp(across(385), down(534));
        play(1);
        int[] before = frameNow();
        int wiped = at(385, 614);
        int untouched = at(560, 576);
        expect(before[wiped] != dusty[wiped] && before[untouched] == dusty[untouched], "half the dust wiped");

        GameRenderer.pause();
        expect(Surface.renew(), "a new context");
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        GameRenderer.resume();
        int[] after = frameNow();
        int largest = 0;
        int differing = 0;
        for (int i = 0; i < after.length; ++i) {
            int difference = largestChannelDifference(before[i], after[i]);
            largest = Math.max(largest, difference);
            if (difference > 0) ++differing;
        }
        System.out.println("after the new context: " + differing + " pixels differ, by at most " + largest);
        expect(largest <= 2, "the same picture as before the context was lost");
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
        GameRenderer.touchDown(across(x), down(y));
        GameRenderer.touchMove(across(x) + 1, down(y));
        GameRenderer.touchUp(across(x) + 1, down(y));
        play(0.05f);
    }

    // From design units to the surface's pixels, from its top left.
    private static float across(float x) { return x / 768 * WIDTH; }
    private static float down(float y) { return (1 - y / 1024) * HEIGHT; }

    /** Where a point in design units is in {@link Surface#pixels}. */
    private static int at(float x, float y) {
        return Math.round(y / 1024 * HEIGHT) * WIDTH + Math.round(across(x));
    }

    /** Draws a frame without advancing the game, and reads it. */
    private static int[] frameNow() {
        GameRenderer.frame(0);
        return Surface.pixels();
    }

    private static int largestChannelDifference(int one, int other) {
        int largest = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            largest = Math.max(largest, Math.abs((one >> shift & 0xff) - (other >> shift & 0xff)));
        }
        return largest;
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
