package com.zirvel.druvane;

/** It lacks most methods, and the analytics class is not there at all. */
final class GameActivity {
    /** The game asks for one that takes a String. */
    static void call_multilang(int index) { Calls.note(); }

    static GameActivity mainScreenTrue() {
        Calls.note();
        throw new UnsupportedOperationException("thrown on purpose");
    }

    static GameActivity showMore() {
        Calls.note();
        return null;
    }
}
