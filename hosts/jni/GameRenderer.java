package com.zirvel.druvane;

/**
 * How a Java host drives the game, once it has loaded the library "druvane_jni". All but {@link
 * #glAttributes} must be called on one thread, and do nothing until there is a surface. They are meant to
 * come with a GL ES 2 context current, or a later one, which a phone may give in its place. A touch or a key
 * that comes between two contexts, with none current or a lost one, waits for the next call that has one, and
 * for the resume if the game is paused; a frame then draws nothing. A pause or a resume takes effect at once,
 * with or without a context. Whatever GL state the host leaves, the game sets what it draws with, that of GL
 * ES 3 too in such a context, and a call that finds a context leaves framebuffer 0 and vertex array 0 bound
 * in it, with the viewport over the whole surface.
 *
 * <p>Between two calls the host may delete any of the game's programs, the one in use too, and any of its
 * textures and buffers: what the next frame draws with is built or uploaded again before it draws. The game
 * keeps a renderbuffer too, which tells its context from a new one: if the host deletes it and the buffers,
 * the context is taken for a new one once a program is missing too, every texture is uploaded again, and
 * those the host did not delete are left alive.
 *
 * <p>The game in turn calls static methods of the classes in Classes/bridge/HostClasses.h, and skips those
 * that are missing. Of EngineActivity it also asks assetFolder(), writableFolder() and languageCode(), each
 * giving a String, and showMessageBox(String title, String text).
 */
public final class GameRenderer {
    private GameRenderer() {}

    /** The bits of red, green, blue, alpha, depth and stencil that the context should have. */
    public static native int[] glAttributes();

    /**
     * The first call launches the game, or throws IllegalStateException if there is no asset folder. Later
     * ones report a new size, and may come with a new context, after a pause or with none: the game then
     * builds all it draws with again, and loses nothing that it had drawn. A negative side is taken as 0, and
     * one beyond the context's largest viewport as that.
     */
    public static native void surfaceCreated(int width, int height);

    /** Advances the game and draws it. The host calls it sixty times a second. */
    public static native void frame(float seconds);

    /** From its return until {@link #resume}, the game stands still and is silent; its state is written. */
    public static native void pause();
    public static native void resume();

    // The first finger only, in pixels from the surface's top left.
    public static native void touchDown(float x, float y);
    public static native void touchMove(float x, float y);
    public static native void touchUp(float x, float y);

    /** Takes Android's key codes. */
    public static native void keyUp(int keyCode);
}
