package com.zirvel.druvane;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.ShortBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.stream.IntStream;
import javax.imageio.ImageIO;

/** Tests of the library in a real JVM. A process can launch the game only once, so each has its own. */
final class Scenarios {
    private static final int WIDTH = 192;
    private static final int HEIGHT = 256;
    private static final int BACK_KEY = 4;
    private static final int VOLUME_KEY = 24;
    private static final int SHARES = 500;
    /** Where the cart's top-left and top-right patches of dust are in {@link Surface#pixels}. */
    private static final int LEFT_PATCH = at(385, 614);
    private static final int RIGHT_PATCH = at(560, 576);
    private static final String GALLERY = "SaveImageToGallery(Image_Save.png)";
    /** Frames before each of which a host deletes the game's programs and buffers. */
    private static final int DELETING_ROUNDS = 250;
    private static final long GROWN_HEAP = 20L << 20;

    /** A point in the game's design units. */
    private record At(float x, float y) {}

    /**
     * A level with a camera, as it is reached from the map: its sign there, the close button of its story if
     * it tells one, its camera and menu buttons, the Save button of its photo if it is not saved as it is
     * taken, and the close button of its photo if saving does not put it away.
     */
    private record Camera(String screen, At sign, At story, At camera, At menu, At save, At close) {}

    private static final At FRAME_SAVE = new At(648, 240);
    private static final List<Camera> CAMERAS =
        List.of(new Camera("ZKVD : PhotoView", new At(350, 787), null, new At(714, 208), new At(60, 952),
                    null, new At(670, 900)),
            new Camera("ZKVD : PrincessReady", new At(574, 121), new At(128, 659), new At(160, 952),
                new At(60, 952), FRAME_SAVE, null),
            new Camera("ZirvelZKVDPlendo : PrincessDressup", new At(402, 477), new At(128, 670),
                new At(155, 966), new At(55, 966), FRAME_SAVE, null),
            new Camera("ZKVD : HorseView", new At(626, 558), new At(128, 670), new At(155, 966),
                new At(55, 966), FRAME_SAVE, null),
            new Camera("ZKVD : Price_Selection", new At(687, 778), new At(128, 659), new At(160, 952),
                new At(60, 952), FRAME_SAVE, null));

    /** Half a second of the game's sound, in samples of 16 bits, two for each moment, at 44.1 kHz. */
    private static final int LISTENED = 44100;
    private static final int WHISPER = 64;
    /**
     * More than the sound driver may have mixed before now and not yet written to its file: the buffer of
     * 1024 moments that it is mixing, and what the file holds back.
     */
    private static final int UNWRITTEN_BYTES = 4 * 4096;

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
        int[] before = wipeHalfTheCart();
        GameRenderer.pause();
        comeBackInANewContext();
        expectSamePicture(before, "after the new context");
    }

    /** The host's GL thread may draw after running the queued pause, before it lets the context go. */
    static void survivesAContextLostAfterFramesInTheBackground() {
        int[] before = wipeHalfTheCart();
        GameRenderer.pause();
        play(0.1f);
        Surface.lose();
        GameRenderer.resume();
        expect(Surface.renew(), "a new context");
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        expectSamePicture(before, "after a resume with no context current");

        GameRenderer.pause();
        play(0.1f);
        comeBackInANewContext();
        expectSamePicture(before, "after a second loss");
    }

    /** A quick return and leave, as past a lock screen, before the new context is in use. */
    static void survivesASecondPauseBeforeTheNewContext() {
        int[] before = wipeHalfTheCart();
        GameRenderer.pause();
        Surface.lose();
        GameRenderer.resume();
        GameRenderer.pause();
        comeBackInANewContext();
        expectSamePicture(before, "after a second pause with no context current");

        GameRenderer.pause();
        expect(Surface.renew(), "a second new context");
        GameRenderer.resume();
        GameRenderer.pause();
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        GameRenderer.resume();
        expectSamePicture(before, "after a second pause in the new context");
    }

    /** A photo or a share picture taken between two contexts is of the game, not of nothing. */
    static void savesTheRealPictureFromATapBeforeTheNewContext() throws IOException {
        openHomeScreen();
        GameRenderer.pause();
        expect(Surface.renew(), "a new context");
        GameRenderer.resume();
        touch(57, 798); // share
        List<String> calls = Calls.take();
        expect(calls.contains("SaveImageAndroidJNI(Image_Save.png)"), "a picture to share, not " + calls);
        expectAPicture(savedPicture(), "the share picture");
        play(4);

        openPhotoShoot();
        int[] before = frameNow();

        GameRenderer.pause();
        Surface.lose();
        GameRenderer.resume();
        touch(714, 208); // the camera
        play(0.5f);
        expect(Surface.renew(), "a second new context");
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        int[] after = frameNow();
        calls = Calls.take();
        expect(calls.contains("SaveImageToGallery(Image_Save.png)"), "a photo, not " + calls);
        BufferedImage photo = savedPicture();
        expectAPicture(photo, "the photo");
        System.out.println(
            "the photo shoot after the new context: " + differing(before, after) + " pixels differ");
        expect(differing(before, after) < before.length / 100, "the photo shoot as it was");

        // The same photo, taken in the context that the game uses.
        play(3.5f);
        tap(670, 900); // the photo's close button
        play(2);
        tap(714, 208);
        play(0.5f);
        expect(Calls.take().contains("SaveImageToGallery(Image_Save.png)"), "a second photo");
        // The princess sways, and the prince on the right half stands still.
        BufferedImage again = savedPicture();
        int changed = 0;
        for (int y = 0; y < photo.getHeight(); ++y) {
            for (int x = photo.getWidth() / 2; x < photo.getWidth(); ++x) {
                if (largestChannelDifference(photo.getRGB(x, y), again.getRGB(x, y)) > 2) ++changed;
            }
        }
        System.out.println("the right halves of the two photos: " + changed + " pixels differ");
        expect(changed < photo.getWidth() * photo.getHeight() / 200, "the same photo twice");
    }

    /** A host that breaks its rule and draws with no context current. */
    static void losesNothingToFramesWithNoContextCurrent() {
        int[] before = wipeHalfTheCart();
        GameRenderer.pause();
        comeBackInANewContext();
        // Every picture is still to be uploaded into the new context.
        expect(Surface.release(), "no context current");
        play(1);
        expect(Surface.restore(), "the context current again");
        int[] now = frameNow();
        for (int place : new int[] {LEFT_PATCH, RIGHT_PATCH}) {
            expect(now[place] == before[place], "the cart as it was");
        }

        GameRenderer.pause();
        comeBackInANewContext();
        expectSamePicture(now, "after the second new context");
    }

    /** A context lost at a buffer swap, replaced at once, with no pause before it nor a resume after it. */
    static void survivesALossWithoutAPause() {
        int[] before = wipeHalfTheCart();
        takeANewContext();
        expectSamePicture(before, "after a loss without a pause");
        takeANewContext();
        expectSamePicture(before, "after a second loss without a pause");

        GameRenderer.pause();
        comeBackInANewContext();
        expectSamePicture(before, "after a loss in the background");
    }

    /** The finger that holds the cloth goes on wiping in the new context, from where it was. */
    static void keepsWipingThroughALossWithoutAPause() {
        openHorseLevel();
        int[] dusty = frameNow();
        pickUpTheCloth();
        rub(385, 534, 8);
        int[] held = frameNow();
        takeANewContext();
        expectSamePicture(held, "with the cloth in hand after a loss without a pause");

        rub(560, 476, 8);
        int[] wiped = putTheClothBack(560, 476);
        int never = at(445, 400);
        expect(held[RIGHT_PATCH] == dusty[RIGHT_PATCH] && wiped[RIGHT_PATCH] != dusty[RIGHT_PATCH],
            "dust wiped after the loss");
        expect(wiped[LEFT_PATCH] != dusty[LEFT_PATCH] && wiped[never] == dusty[never],
            "the dust wiped before the loss gone, and the dust never reached still there");
    }

    /** The words on the map's story card are typeset by the game, not loaded with the other pictures. */
    static void keepsTheStoryCardThroughALossWithoutAPause() {
        openHomeScreen();
        tap(675, 511); // Play
        play(3);
        int[] before = frameNow();
        takeANewContext();
        expectSamePicture(before, "the map's story card after a loss without a pause");
    }

    /** The photo in its frame is a picture that the game took of its own screen. */
    static void keepsThePhotoThroughALossWithoutAPause() {
        openHomeScreen();
        openPhotoShoot();
        tap(714, 208); // the camera
        play(2);
        expect(Calls.take().contains("SaveImageToGallery(Image_Save.png)"), "a photo");
        int[] before = frameNow();
        takeANewContext();
        expectSamePicture(before, "the photo in its frame after a loss without a pause");
    }

    /**
     * A phone's GL view that finds its context lost at a buffer swap first runs the events queued for it,
     * with the lost context still current, and only then makes a new one. A pause and a resume, and a whole
     * stroke of the cloth, in that lost context lose nothing.
     */
    static void keepsTheCartThroughALossStillCurrent() {
        int[] before = wipeHalfTheCart();
        loseButStayCurrent();
        GameRenderer.pause();
        GameRenderer.resume();
        takeANewContext();
        expectSamePicture(before, "after a pause and a resume in a lost context still current");
        takeANewContext();
        expectSamePicture(before, "after a second loss");

        loseButStayCurrent();
        pickUpTheCloth();
        for (int move = 0; move < 8; ++move) sway(560, 476, move);
        GameRenderer.touchUp(across(560), down(476));
        int[] wiped = expectTheRightPatchWipedInTheNewContext(before, "the stroke in the lost context");
        expect(largestChannelDifference(wiped[LEFT_PATCH], before[LEFT_PATCH]) <= 2,
            "the dust wiped before still gone");
        takeANewContext();
        expectSamePicture(wiped, "after a loss that followed a stroke in a lost context still current");
    }

    /** A share or a photo asked for in a lost context still current is of the game, or is not made. */
    static void savesNoBlankPictureInALossStillCurrent() throws IOException {
        openHomeScreen();
        loseButStayCurrent();
        touch(57, 798); // share
        takeANewContext();
        expectNoBlankPicture("SaveImageAndroidJNI(Image_Save.png)", "the share picture");
        play(4);

        openPhotoShoot();
        loseButStayCurrent();
        touch(714, 208); // the camera
        takeANewContext();
        expectNoBlankPicture("SaveImageToGallery(Image_Save.png)", "the photo");
    }

    /**
     * The context is lost as the photo is read, in each level that takes one. A Save tapped then does
     * nothing, and the photo is taken again in the new context: the one shown and saved is as whole as one
     * taken with no loss, and the level goes on.
     */
    static void takesAgainAPhotoLostInItsRead() throws IOException {
        openHomeScreen();
        tap(675, 511); // Play
        play(2);
        tap(128, 659); // the map's story
        play(3);
        for (Camera level : CAMERAS) {
            tap(level.sign());
            play(3);
            if (level.story() != null) tap(level.story());
            play(5);
            expect(Calls.take().contains("sendScreen(" + level.screen() + ")"), level.screen());

            expect(Surface.loseInTheNextRead(), "lost_context preloaded");
            touch(level.camera());
            play(1);
            expect(Surface.isLost(), level.screen() + ": the photo read as the context was lost");
            if (level.save() != null) touch(level.save());
            List<String> calls = Calls.take();
            expect(!calls.contains(GALLERY), level.screen() + ": no photo from the lost read, not " + calls);
            takeANewContext();
            if (level.save() != null) {
                play(1);
                calls = Calls.take();
                expect(!calls.contains(GALLERY), level.screen() + ": no save before the photo, not " + calls);
            }
            BufferedImage retaken = saveAndPutAway(level, "the photo taken again");

            tap(level.camera());
            play(2);
            long whole = colours(saveAndPutAway(level, "a photo with no loss"));
            expect(colours(retaken) > whole * 9 / 10,
                level.screen() + ": the photo taken again as whole as one with no loss");
            if (level.save() != null) expectASaveLostInItsReadTakenAgain(level, whole);

            tap(level.menu());
            play(3);
            calls = Calls.take();
            expect(
                calls.contains("sendScreen(ZKVD : LevelScreen)"), level.screen() + ": the map, not " + calls);
        }
    }

    /**
     * A host's renderer may build and draw with objects of its own in a new context before the game has it.
     * In a new context they are numbered from the first again, so they take the names the game's had.
     */
    static void keepsThePictureWithTheHostsOwnObjectsInTheNewContext() {
        int[] before = wipeHalfTheCart();
        expect(Surface.renew(), "a new context");
        expect(Surface.drawSomethingOfItsOwn(), "the host's own programs, texture, framebuffer and buffer");
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        expectSamePicture(before, "after the host drew with its own objects in the new context");

        // One that shares the old context's objects already holds every program.
        int linked = Surface.linkedPrograms();
        expect(linked >= 0, "lost_context preloaded");
        expect(Surface.renewSharing(), "a new context that shares the old one's objects");
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        expectSamePicture(before, "in a new context that shares the old one's objects");
        int again = Surface.linkedPrograms() - linked;
        expect(again == 0, "no program built again, not " + again);
    }

    /**
     * A phone's GL view may have let its context go when it runs the pause, and make the next before the
     * resume.
     */
    static void pausesAtOnceWithNoContextCurrent() throws Exception {
        openHomeScreen();
        GameRenderer.pause();
        expectSilence("after a pause in the context");
        GameRenderer.resume();
        expectSound("after the resume");

        expect(Surface.release(), "no context current");
        touch(675, 511); // Play, which waits for a context
        GameRenderer.pause();
        expectSilence("after a pause with no context current");
        expectStateWritten();
        takeANewContext();
        play(1);
        GameRenderer.resume();
        expectSound("after the resume in the new context");
        expectTheMap("the tap from before the pause, once resumed");
    }

    /** The way of {@link #keepsTheCartThroughALossStillCurrent}, with the resume before the new context. */
    static void pausesAtOnceInALossStillCurrent() throws Exception {
        openHomeScreen();
        loseButStayCurrent();
        touch(675, 511); // Play
        GameRenderer.pause();
        expectSilence("after a pause in a lost context still current");
        expectStateWritten();
        GameRenderer.resume();
        expectSound("after the resume in the lost context");
        takeANewContext();
        expectTheMap("the tap from before the pause, in the new context");
    }

    /** A host's clock or touch screen may give any number, and the game goes on as if it had given none. */
    static void takesNoStepOrTouchThatIsNotReal() {
        int[] before = wipeHalfTheCart();
        for (float step : new float[] {-1, Float.NEGATIVE_INFINITY, Float.POSITIVE_INFINITY, Float.NaN}) {
            GameRenderer.frame(step);
            expectSamePicture(before, "after a step of " + step);
        }
        play(0.5f);
        expect(differing(before, frameNow()) > 0, "the level going on");

        float[][] nowhere = {
            {Float.NaN, 100}, {Float.POSITIVE_INFINITY, 100}, {100, Float.NEGATIVE_INFINITY}};
        for (float[] pixel : nowhere) {
            GameRenderer.touchDown(pixel[0], pixel[1]);
            GameRenderer.touchUp(pixel[0], pixel[1]);
        }
        // A move to nowhere does not take the place of the real one that waits before it.
        loseButStayCurrent();
        pickUpTheCloth();
        sway(560, 476, 0);
        for (float[] pixel : nowhere) GameRenderer.touchMove(pixel[0], pixel[1]);
        GameRenderer.touchUp(Float.NaN, Float.NaN);
        expectTheRightPatchWipedInTheNewContext(before, "the last real move");
    }

    /**
     * Takes a new context after a stroke over the cart's right patch: the dust under the stroke is wiped
     * there, and the dust it never reached is still there. Gives the frame.
     */
    private static int[] expectTheRightPatchWipedInTheNewContext(int[] before, String stroke) {
        takeANewContext();
        play(1);
        int[] wiped = frameNow();
        int never = at(445, 400);
        expect(largestChannelDifference(wiped[RIGHT_PATCH], before[RIGHT_PATCH]) > 2,
            "the dust under " + stroke + " wiped");
        expect(
            largestChannelDifference(wiped[never], before[never]) <= 2, "the dust never reached still there");
        return wiped;
    }

    /** A host that set its viewport once finds it over the whole surface after any call, on framebuffer 0. */
    static void leavesTheWholeSurfaceBoundAfterEveryCall() {
        openHorseLevel();
        expectTheWholeSurface("a frame");
        pickUpTheCloth();
        expectTheWholeSurface("a touch");
        sway(385, 534, 0);
        expectTheWholeSurface("a move of the cloth, which draws into the dust in memory");
        GameRenderer.touchUp(across(385), down(534));
        expectTheWholeSurface("a lifted finger");
        GameRenderer.keyUp(VOLUME_KEY);
        expectTheWholeSurface("a key");
        GameRenderer.pause();
        expectTheWholeSurface("a pause");
        GameRenderer.resume();
        expectTheWholeSurface("a resume");
        takeANewContext();
        expectTheWholeSurface("a new context");
    }

    /** What a host leaves behind changes nothing in what the game draws, nor in what it uploads. */
    static void drawsTheSameWhateverStateTheHostLeaves() { wipesTheSameWith(Surface::leaveStateBehind); }

    /** Some drivers keep no shader's source. The game knows its context all the same. */
    static void buildsNothingAgainForADriverThatGivesBackNoShaderSource() {
        expect(Surface.hideShaderSources(), "lost_context preloaded");
        wipeHalfTheCart();
        int linked = Surface.linkedPrograms();
        int[] live = Surface.liveObjects();
        play(2);
        int again = Surface.linkedPrograms() - linked;
        System.out.println("linked in 2 s: " + again + ", live textures and programs: "
            + Arrays.toString(live) + " then " + Arrays.toString(Surface.liveObjects()));
        expect(again == 0, "no program built again, not " + again);
        expect(Arrays.equals(Surface.liveObjects(), live), "as many textures and programs as before");
        int[] played = frameNow();
        takeANewContext();
        expectSamePicture(played, "in a new context, with no shader source given back");
    }

    /** A host that deletes the game's programs has them built again, and nothing else. */
    static void buildsOnlyWhatAHostDeletes() {
        int[] before = wipeHalfTheCart();
        int[] live = Surface.liveObjects();
        for (int round = 0; round < 20; ++round) {
            Surface.deletePrograms();
            GameRenderer.frame(0);
        }
        int[] after = Surface.liveObjects();
        System.out.println("live textures and programs, before and after 20 rounds of deleting programs: "
            + Arrays.toString(live) + ", " + Arrays.toString(after));
        expect(Arrays.equals(after, live), "as many textures and programs as before");
        expectSamePicture(before, "after 20 rounds of deleting the game's programs");
    }

    // What a host may delete of the game's between two calls, and what it gets back.

    /** The program in use is only flagged for deletion, and still passes for a program. */
    static void buildsAgainAProgramDeletedInUse() {
        openHomeScreen();
        int[] before = frameNow();
        int[] live = Surface.liveObjects();
        Surface.deleteEvery(Surface.PROGRAMS);
        expectSamePicture(before, "the first frame after the programs were deleted, one of them in use");
        int[] after = Surface.liveObjects();
        System.out.println("live textures and programs, before and after: " + Arrays.toString(live) + ", "
            + Arrays.toString(after));
        expect(Arrays.equals(after, live), "as many textures and programs as before");
    }

    /** What is drawn next is uploaded again, and the dust goes on being wiped where it was. */
    static void uploadsAgainTheTexturesAHostDeletes() {
        int[] before = wipeHalfTheCart();
        int textures = Surface.liveObjects()[0];
        Surface.deleteEvery(Surface.TEXTURES);
        expectSamePicture(before, "the first frame after the textures were deleted");
        int again = Surface.liveObjects()[0];
        System.out.println("live textures before and after they were deleted: " + textures + ", " + again);
        expect(again <= textures, "no more textures than before, not " + again);

        Surface.deleteEvery(Surface.TEXTURES);
        pickUpTheCloth();
        rub(560, 476, 8);
        int[] wiped = putTheClothBack(560, 476);
        int never = at(445, 400);
        expect(largestChannelDifference(wiped[RIGHT_PATCH], before[RIGHT_PATCH]) > 2
                && largestChannelDifference(wiped[never], before[never]) <= 2
                && largestChannelDifference(wiped[LEFT_PATCH], before[LEFT_PATCH]) <= 2,
            "the right patch wiped after the textures were deleted, and the rest of the cart as it was");
    }

    /**
     * Each round is the game's own context still, which keeps its textures, not a new one. The host shows
     * each frame, which lets the driver free what the host deleted once the GPU is done with it.
     */
    static void keepsItsTexturesWhenAHostDeletesProgramsAndBuffersEveryFrame() {
        int[] before = wipeHalfTheCart();
        int textures = Surface.liveObjects()[0];
        long calls = Surface.glCalls()[0];
        GameRenderer.frame(0);
        long still = Surface.glCalls()[0] - calls;
        Surface.show();
        long heap = Surface.nativeHeap();
        for (int round = 1; round <= DELETING_ROUNDS; ++round) {
            Surface.deleteEvery(Surface.PROGRAMS | Surface.BUFFERS);
            calls = Surface.glCalls()[0];
            if (round % 50 == 0) {
                expectSamePicture(before, "after " + round + " rounds of deleting programs and buffers");
            } else {
                GameRenderer.frame(0);
            }
            Surface.show();
            long grown = Surface.nativeHeap() - heap;
            expect(grown <= GROWN_HEAP, "a native heap at most 20 MB larger, not " + grown + " bytes");
        }
        long rebuilt = Surface.glCalls()[0] - calls;
        int after = Surface.liveObjects()[0];
        System.out.println("native heap grown by " + (Surface.nativeHeap() - heap) + " bytes; live textures "
            + textures + ", then " + after + "; GL calls of a still frame: " + still
            + ", of one after the deletion, with its read: " + rebuilt);
        expect(after <= 2 * textures, "at most twice as many live textures, not " + after);
    }

    /** An exception left pending would be thrown here, when the native method returns. */
    static void missingAndFailingMethods() {
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        play(3);
        expectCalls("languageCode()", "mainScreenTrue()", "showMore()");
    }

    /** Wipes the cart's left with `leave` run before and after every call, then takes a new context. */
    private static void wipesTheSameWith(Runnable leave) {
        openHorseLevel();
        int[] dusty = frameNow();
        leave.run();
        expectSamePicture(dusty, "with a host's state left behind");
        pickUpTheCloth();
        for (int move = 0; move < 20; ++move) {
            leave.run();
            sway(385, 534, move);
            leave.run();
            GameRenderer.frame(0.05f);
        }
        leave.run();
        int[] wiped = putTheClothBack(385, 534);
        expect(wiped[LEFT_PATCH] != dusty[LEFT_PATCH], "dust wiped");
        takeANewContext();
        expectSamePicture(wiped, "with the dust uploaded whole into a new context");
    }

    private static void finishManyShares() {
        for (int i = 0; i < SHARES; ++i) AndroidJNI.saveShareCallback();
    }

    /** The way back that a phone takes most often: a new context, its surface, then the resume. */
    private static void comeBackInANewContext() {
        takeANewContext();
        GameRenderer.resume();
    }

    /** What a phone's GL view does when it finds its context lost: a new context and surface, and no more. */
    private static void takeANewContext() {
        expect(Surface.renew(), "a new context");
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
    }

    /** The events that follow run with the lost context current, until {@link #takeANewContext}. */
    private static void loseButStayCurrent() {
        expect(Surface.loseButStayCurrent(), "lost_context preloaded");
    }

    /** In the horse level, the cloth rubs the dust off the cart's left and leaves its right. */
    private static int[] wipeHalfTheCart() {
        openHorseLevel();
        int[] dusty = frameNow();
        pickUpTheCloth();
        rub(385, 534, 20);
        int[] wiped = putTheClothBack(385, 534);
        expect(wiped[LEFT_PATCH] != dusty[LEFT_PATCH] && wiped[RIGHT_PATCH] == dusty[RIGHT_PATCH],
            "half the dust wiped");
        return wiped;
    }

    private static void pickUpTheCloth() { GameRenderer.touchDown(across(87), down(756)); }

    /** Lifts the finger there, and gives the frame once the cloth is back on its panel. */
    private static int[] putTheClothBack(float x, float y) {
        GameRenderer.touchUp(across(x), down(y));
        play(1);
        return frameNow();
    }

    /** The held cloth rubs the dust a little above the finger. */
    private static void rub(float x, float y, int moves) {
        for (int move = 0; move < moves; ++move) {
            sway(x, y, move);
            GameRenderer.frame(0.05f);
        }
    }

    /** One move of a rub, from side to side. */
    private static void sway(float x, float y, int move) {
        GameRenderer.touchMove(across(x + (move % 2 == 0 ? -8 : 8)), down(y));
    }

    private static void openHorseLevel() {
        openHomeScreen();
        openLevel(626, 558); // level 6
        tap(128, 670); // the level's story
        play(3);
        expect(Calls.take().contains("sendScreen(ZKVD : HorseView)"), "the horse level");
    }

    /** From the home screen. */
    private static void openPhotoShoot() {
        openLevel(350, 787); // level 8
        expect(Calls.take().contains("sendScreen(ZKVD : PhotoView)"), "the photo shoot");
    }

    /** From the home screen, past the map's story, to the level whose sign is at this point. */
    private static void openLevel(float x, float y) {
        tap(675, 511); // Play
        play(2);
        tap(128, 659); // the map's story
        play(3);
        tap(x, y);
        play(3);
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
        touch(x, y);
        play(0.05f);
    }

    private static void tap(At point) { tap(point.x(), point.y()); }

    private static void touch(At point) { touch(point.x(), point.y()); }

    /** A tap with no frame after it. */
    private static void touch(float x, float y) {
        GameRenderer.touchDown(across(x), down(y));
        GameRenderer.touchMove(across(x) + 1, down(y));
        GameRenderer.touchUp(across(x) + 1, down(y));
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

    private static void expectTheWholeSurface(String after) {
        int[] found = Surface.viewportAndFramebuffer();
        expect(Arrays.equals(found, new int[] {0, 0, WIDTH, HEIGHT, 0}),
            "the whole surface bound after " + after + ", not " + Arrays.toString(found));
    }

    /** Compares a frame drawn now with one drawn earlier. */
    private static void expectSamePicture(int[] before, String when) {
        int[] after = frameNow();
        int largest = 0;
        for (int i = 0; i < after.length; ++i)
            largest = Math.max(largest, largestChannelDifference(before[i], after[i]));
        System.out.println(when + ": " + differing(before, after) + " pixels differ, by at most " + largest);
        expect(largest <= 2, "the same picture as before the context was lost");
    }

    private static int differing(int[] one, int[] other) {
        return (int) IntStream.range(0, one.length)
            .filter(i -> largestChannelDifference(one[i], other[i]) > 0)
            .count();
    }

    private static BufferedImage savedPicture() throws IOException {
        return ImageIO.read(EngineActivity.writable.resolve("Image_Save.png").toFile());
    }

    /** The framed photo is lost as Save reads it, and is saved whole from the new context. */
    private static void expectASaveLostInItsReadTakenAgain(Camera level, long whole) throws IOException {
        tap(level.camera());
        play(2);
        expect(Surface.loseInTheNextRead(), "lost_context preloaded");
        touch(level.save());
        play(1);
        expect(Surface.isLost(), level.screen() + ": the framed photo read as the context was lost");
        List<String> calls = Calls.take();
        expect(
            !calls.contains(GALLERY), level.screen() + ": no framed photo from the lost read, not " + calls);
        takeANewContext();
        play(1);
        calls = Calls.take();
        expect(calls.contains(GALLERY), level.screen() + ": the framed photo saved again, not " + calls);
        expect(colours(savedPicture()) > whole * 9 / 10, level.screen() + ": the framed photo saved whole");
        play(2);
    }

    /** Saves the photo on show, and waits until the camera can be used again; gives the picture saved. */
    private static BufferedImage saveAndPutAway(Camera level, String what) throws IOException {
        play(1);
        if (level.save() != null) tap(level.save());
        play(1);
        List<String> calls = Calls.take();
        expect(calls.contains(GALLERY), level.screen() + ": " + what + " saved, not " + calls);
        BufferedImage saved = savedPicture();
        expectAPicture(saved, level.screen() + ": " + what);
        if (level.close() != null) {
            play(3);
            tap(level.close());
        }
        play(2);
        return saved;
    }

    private static int[] pixels(BufferedImage picture) {
        return picture.getRGB(0, 0, picture.getWidth(), picture.getHeight(), null, 0, picture.getWidth());
    }

    private static long colours(BufferedImage picture) {
        return Arrays.stream(pixels(picture)).distinct().count();
    }

    /** Either the picture was saved once there was a context that works, and is of the game, or none was. */
    private static void expectNoBlankPicture(String call, String what) throws IOException {
        play(0.5f);
        if (Calls.take().contains(call)) {
            expectAPicture(savedPicture(), what);
        } else {
            System.out.println(what + ": none");
        }
    }

    /** Not a blank sheet: a picture of the game has many colours. */
    private static void expectAPicture(BufferedImage picture, String what) {
        long colours = colours(picture);
        System.out.println(what + ": " + colours + " colours");
        expect(colours > 1000, what + " of the game, not a blank one");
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

    /** What a pause writes, as a phone may end the process in the background. */
    private static void expectStateWritten() throws IOException {
        expect(Files.readString(settings()).contains("\"isResumeOnLangChange\": false"), "the state written");
    }

    private static void expectTheMap(String what) {
        play(3);
        List<String> calls = Calls.take();
        expect(calls.contains("sendScreen(ZKVD : LevelScreen)"), what + ": the map, not " + calls);
    }

    private static void expectSilence(String when) throws Exception {
        expect(loudSamples(when) == 0, "silence " + when);
    }

    private static void expectSound(String when) throws Exception {
        expect(loudSamples(when) > LISTENED / 2, "the game heard " + when);
    }

    /**
     * How many of the samples that the game plays for a moment from now are louder than a whisper. The game
     * is not stepped meanwhile, but its music and effects play on by themselves.
     */
    private static long loudSamples(String when) throws Exception {
        Path heard = Path.of(System.getenv("SDL_DISKAUDIOFILE"));
        long start = Files.size(heard) + UNWRITTEN_BYTES;
        ByteBuffer bytes = ByteBuffer.allocate(LISTENED * Short.BYTES).order(ByteOrder.nativeOrder());
        try (FileChannel file = FileChannel.open(heard)) {
            while (bytes.hasRemaining()) {
                if (file.read(bytes, start + bytes.position()) <= 0) Thread.sleep(10);
            }
        }
        ShortBuffer samples = bytes.flip().asShortBuffer();
        long loud = IntStream.range(0, LISTENED).filter(i -> Math.abs(samples.get(i)) > WHISPER).count();
        System.out.println(when + ": " + loud + " of " + LISTENED + " samples louder than " + WHISPER);
        return loud;
    }

    private static void expectCalls(String... wanted) {
        List<String> calls = Calls.take();
        expect(calls.equals(List.of(wanted)), List.of(wanted) + ", not " + calls);
    }

    private static void expect(boolean condition, String what) {
        if (!condition) throw new AssertionError("expected " + what);
    }

    // GL ES 3 state that a host leaves, reads for which GL reports an error, and sizes that no surface has.

    /**
     * A phone asked for GL ES 2 may give GL ES 3, and a host that uses it leaves state that the game never
     * sets: in the game's context, in a new one before its first frame, and around each call of a Share.
     */
    static void drawsTheSameWhateverEs3StateTheHostLeaves() throws IOException {
        expect(Surface.glVersion().startsWith("OpenGL ES 3"), "an ES 3 context, not " + Surface.glVersion());
        openHomeScreen();
        reportGlCalls("an ES 3 context");
        int[] before = frameNow();
        for (String state : Surface.es3States()) {
            expect(Surface.leave(state), state + " left");
            GameRenderer.frame(0);
            expectNoErrorLeft("a frame with " + state + " left");
            expectSamePicture(before, state + " left in the game's context");
            expect(Surface.isTheHostsVertexArrayAsItLeftIt(), "the host's vertex array as it left it");

            expect(Surface.renew(), "a new context");
            expect(Surface.leave(state), state + " left in a new context");
            GameRenderer.surfaceCreated(WIDTH, HEIGHT);
            expectNoErrorLeft("a new context with " + state + " left");
            expectSamePicture(before, state + " left in a new context");
        }
        for (String state : Surface.es3States()) {
            Runnable leave = () -> expect(Surface.leave(state), state + " left");
            leave.run();
            GameRenderer.touchDown(across(57), down(798)); // share
            leave.run();
            GameRenderer.touchUp(across(57), down(798));
            leave.run();
            GameRenderer.frame(0.05f);
            expectNoErrorLeft("a Share with " + state + " left");
            List<String> calls = Calls.take();
            expect(calls.contains("SaveImageAndroidJNI(Image_Save.png)"), "a picture to share, not " + calls);
            expectAPicture(savedPicture(), "the share picture with " + state + " left");
            play(4);
        }
    }

    /** The cloth's wipe is uploaded a part at a time, with rows of the host's length left behind. */
    static void keepsWipingWhateverEs3StateTheHostLeaves() {
        wipesTheSameWith(() -> {
            for (String state : Surface.es3States()) expect(Surface.leave(state), state + " left");
        });
    }

    /** An ES 2 context is given only what ES 2 has, and the game plays in it as in any. */
    static void makesNoEs3CallInAnEs2Context() throws IOException {
        expect(
            Surface.glVersion().startsWith("OpenGL ES 2.0"), "an ES 2 context, not " + Surface.glVersion());
        expect(Surface.glCalls()[1] == 0, "lost_context preloaded, and no ES 3 call yet");
        openHomeScreen();
        reportGlCalls("an ES 2 context");
        tap(57, 798); // share
        expectNoErrorLeft("a Share");
        expect(Calls.take().contains("SaveImageAndroidJNI(Image_Save.png)"), "a picture to share");
        expectAPicture(savedPicture(), "the share picture in an ES 2 context");
        int[] wiped = wipeHalfTheCart();
        expectNoErrorLeft("a wipe");
        takeANewContext();
        expectSamePicture(wiped, "in a new ES 2 context");
        expectNoErrorLeft("a new context");
        long es3 = Surface.glCalls()[1];
        expect(es3 == 0, "no ES 3 call in an ES 2 context, not " + es3);
    }

    /** A share whose read GL reports an error for is taken again in the next frame, and the error is gone. */
    static void takesAgainAReadForWhichGlReportsAnError() throws IOException {
        openHomeScreen();
        expect(Surface.errInTheNextRead(), "lost_context preloaded");
        touch(57, 798); // share
        List<String> calls = Calls.take();
        expect(!calls.contains("SaveImageAndroidJNI(Image_Save.png)"), "no share of the read, not " + calls);
        expectNoErrorLeft("a share whose read GL reported an error for");
        GameRenderer.frame(0.05f);
        calls = Calls.take();
        expect(calls.contains("SaveImageAndroidJNI(Image_Save.png)"), "the share taken again, not " + calls);
        expectAPicture(savedPicture(), "the share taken again");
    }

    /**
     * A host may report any size: a negative side is taken as 0, and one beyond the largest viewport as
     * that, in the game's context and in a new one. The home screen then comes back as it was.
     */
    static void takesAnySizeAsASaneOne() {
        openHomeScreen();
        int[] before = frameNow();
        int[] largest = Surface.largestViewport();
        int[][] sizes = {{-1, -1}, {-WIDTH, HEIGHT}, {WIDTH, Integer.MIN_VALUE}, {0, 0},
            {Integer.MAX_VALUE, Integer.MAX_VALUE}, {largest[0] + 1, largest[1] + 1}};
        for (int[] size : sizes) {
            String what = "a size of " + size[0] + " x " + size[1];
            int[] taken = {0, 0, Math.max(0, Math.min(size[0], largest[0])),
                Math.max(0, Math.min(size[1], largest[1])), 0};
            for (boolean renewed : new boolean[] {false, true}) {
                if (renewed) expect(Surface.renew(), "a new context");
                GameRenderer.surfaceCreated(size[0], size[1]);
                expectNoErrorLeft(what);
                GameRenderer.frame(0);
                expectNoErrorLeft("a frame at " + what);
                int[] found = Surface.viewportAndFramebuffer();
                expect(Arrays.equals(found, taken),
                    what + " taken as " + Arrays.toString(taken) + ", not " + Arrays.toString(found));
            }
        }
        GameRenderer.surfaceCreated(WIDTH, HEIGHT);
        expectSamePicture(before, "the home screen back at its size");
    }

    private static void expectNoErrorLeft(String after) {
        int error = Surface.glError();
        expect(error == 0, "no GL error left after " + after + ", not 0x" + Integer.toHexString(error));
    }

    /** Prints how many GL calls, and how many of them of GL ES 3, a frame, a touch and a pause make. */
    private static void reportGlCalls(String context) {
        String frame = glCallsOf(() -> GameRenderer.frame(0.05f));
        String touch = glCallsOf(() -> GameRenderer.touchDown(across(384), down(40)));
        GameRenderer.touchUp(across(384), down(40));
        String pause = glCallsOf(GameRenderer::pause);
        GameRenderer.resume();
        System.out.println("GL calls (of GL ES 3) in " + context + ": a frame " + frame + ", a touch " + touch
            + ", a pause " + pause);
    }

    private static String glCallsOf(Runnable call) {
        long[] before = Surface.glCalls();
        call.run();
        long[] after = Surface.glCalls();
        return (after[0] - before[0]) + " (" + (after[1] - before[1]) + ")";
    }
}
