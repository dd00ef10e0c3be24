package com.zirvel.druvane;

final class Analytics {
    static void setTrackerWithTrackingId(String id) { Calls.note(id); }
    static void sendScreen(String name) { Calls.note(name); }
}
