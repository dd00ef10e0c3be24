package com.zirvel.druvane;

/** An off-screen surface, current on the thread that opens it. */
final class Surface {
    static native boolean open(int[] attributes, int width, int height);

    /** Makes no context current, as a host's GL thread may be between its contexts. */
    static native boolean release();

    /** Makes the context current again, if it has not been lost. */
    static native boolean restore();

    /**
     * Destroys the context and the surface, as a host may in the background, and leaves none current. A
     * loss that {@link #loseButStayCurrent} began ends with them.
     */
    static native void lose();

    /** Makes a new context and surface current, after losing the old ones if that has not been done. */
    static native boolean renew();

    /** Makes a new context current that shares the old one's objects, then destroys the old one. */
    static native boolean renewSharing();

    /**
     * Builds two programs, a texture, a framebuffer and an array buffer in the current context, as a host's
     * renderer may before it hands the context to the game, and draws with them. It leaves its program in
     * use, its texture and buffer bound, and the screen as the framebuffer. False if any fails.
     */
    static native boolean drawSomethingOfItsOwn();

    /** How many textures and programs the context holds: {textures, programs}. */
    static native int[] liveObjects();

    /**
     * Deletes every program in the context, as a host may that takes them all for its own, and uses none, so
     * that the one in use goes too.
     */
    static native void deletePrograms();

    /**
     * Leaves behind what a careless host may: alignments of 8 for pixels packed and unpacked, red masked
     * off, a blend equation that subtracts, and a viewport of one pixel.
     */
    static native void leaveStateBehind();

    /** The viewport's x, y, width and height, and the framebuffer bound. */
    static native int[] viewportAndFramebuffer();

    // These need the library lost_context preloaded, and are false without it.

    /**
     * Loses the context but leaves it current, as a host's GL thread has it while it runs the events
     * queued for it after a failed buffer swap. GL then draws and reads nothing, and makes no names.
     */
    static native boolean loseButStayCurrent();

    /** The same, from the middle of the next glReadPixels, which reads nothing. {@link #pixel} reads too. */
    static native boolean loseInTheNextRead();

    /** Whether such a loss has begun, and not yet ended. */
    static native boolean isLost();

    /** From then on, the driver gives back no shader's source, as some do. */
    static native boolean hideShaderSources();

    /** How many times glLinkProgram has been called in this process; -1 without lost_context. */
    static native int linkedPrograms();

    /** As 0xRRGGBB, counted from the bottom left. */
    static native int pixel(int x, int y);

    /** Every pixel, as {@link #pixel} gives it, row by row from the bottom. */
    static native int[] pixels();

    // What a host may delete of the game's, and what that costs the process.

    static final int PROGRAMS = 1;
    static final int BUFFERS = 2;
    static final int TEXTURES = 4;

    /**
     * Deletes every object of the kinds given, a sum of {@link #PROGRAMS}, {@link #BUFFERS} and {@link
     * #TEXTURES}, as a host may that takes them all for its own. The program in use stays in use, and GL
     * keeps it until it is no longer used.
     */
    static native void deleteEvery(int kinds);

    /**
     * Shows the frame, as a phone's GL view does after each: what was drawn is flushed to the GPU, which a
     * swap does on a phone and which this surface, off screen, has no swap for.
     */
    static native void show();

    /** How many bytes the process has allocated on its native heap and not yet freed. */
    static native long nativeHeap();

    // GL ES 3 state that a host leaves, the errors it finds, and what the game's calls cost.

    /** What the context says its version is, such as "OpenGL ES 3.2 Mesa". */
    static native String glVersion();

    /** The error that glGetError reports first, and clears; 0 for none. */
    static native int glError();

    /**
     * The names of the kinds of GL ES 3 state that a host which uses GL ES 3 itself may leave: pixel store
     * values, pixel buffers, a sampler, divisors, rasterizer discard, framebuffer 0 with no draw or read
     * buffer, and a vertex array of its own.
     */
    static native String[] es3States();

    /** Leaves that state, in an ES 3 context. False if there is no such state, or GL reports an error. */
    static native boolean leave(String state);

    /** Whether the host's vertex array, if it left one, still has only its own attribute enabled. */
    static native boolean isTheHostsVertexArrayAsItLeftIt();

    /** GL_MAX_VIEWPORT_DIMS: {width, height}. */
    static native int[] largestViewport();

    // These need the library lost_context preloaded.

    /** The next glReadPixels reads, and glGetError then reports GL_INVALID_OPERATION once. */
    static native boolean errInTheNextRead();

    /**
     * {GL calls so far, those of them that only GL ES 3 has}, in this process; -1 each without
     * lost_context.
     */
    static native long[] glCalls();
}
