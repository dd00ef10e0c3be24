package com.zirvel.druvane;

/** An off-screen surface, current on the thread that opens it. */
final class Surface {
    static native boolean open(int[] attributes, int width, int height);

    /** As 0xRRGGBB, counted from the bottom left. */
    static native int pixel(int x, int y);
}
