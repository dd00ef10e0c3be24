package com.zirvel.druvane;

/** An off-screen surface, current on the thread that opens it. */
final class Surface {
    static native boolean open(int[] attributes, int width, int height);

    /** Makes no context current, as a host's GL thread may be between its contexts. */
    static native boolean release();

    /** Makes the context current again, if it has not been lost. */
    static native boolean restore();

    /** Destroys the context and the surface, as a host may in the background, and leaves none current. */
    static native void lose();

    /** Makes a new context and surface current, after losing the old ones if that has not been done. */
    static native boolean renew();

    /** As 0xRRGGBB, counted from the bottom left. */
    static native int pixel(int x, int y);

    /** Every pixel, as {@link #pixel} gives it, row by row from the bottom. */
    static native int[] pixels();
}
