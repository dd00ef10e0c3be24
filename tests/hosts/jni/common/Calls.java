package com.zirvel.druvane;

import java.util.ArrayList;
import java.util.List;

/** What the game has asked of the host, each as "name(arguments)". */
final class Calls {
    private static final List<String> made = new ArrayList<>();

    /** Notes a call of the method that calls this. */
    static synchronized void note(String... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        String place = Thread.currentThread().getName().equals("main") ? "" : " on the wrong thread";
        made.add(method + "(" + String.join(", ", arguments) + ")" + place);
    }

    /** The calls since the last time. */
    static synchronized List<String> take() {
        List<String> taken = List.copyOf(made);
        made.clear();
        return taken;
    }
}
