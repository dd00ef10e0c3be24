package com.zirvel.druvane;

/** An off-screen surface, current on the thread that opens it. */
final class Surface {
    static native boolean open(int[] attributes, int width, int height);

    /** Destroys the context and the surface, as a host may in the background, and makes new ones current. */
    static native boolean renew();

    /** As 0xRRGGBB, counted from the bottom left. */
    static native int pixel(int x, int y);

    /** Every pixel, as {@link #pixel} gives it, row by row from the bottom. */
    static native int[] pixels();
}
