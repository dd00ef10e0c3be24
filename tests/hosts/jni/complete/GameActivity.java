package com.zirvel.druvane;

final class GameActivity {
    static void call_multilang(String index) { Calls.note(index); }

    static GameActivity getInstance() {
        Calls.note();
        return new GameActivity();
    }

    static GameActivity showMore() {
        Calls.note();
        return new GameActivity();
    }

    static GameActivity hideMore() {
        Calls.note();
        return new GameActivity();
    }

    static GameActivity mainScreenTrue() {
        Calls.note();
        return new GameActivity();
    }

    static GameActivity mainScreenFalse() {
        Calls.note();
        return new GameActivity();
    }
}
