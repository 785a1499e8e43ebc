package com.qorvex.engine;

import com.qorvex.test.App;

/** Stands in for the part of the app's class that the tests listen to. */
public final class Sound {
    public static void playMusic(String path, int loop) { App.note("playMusic", path, loop); }
    public static void pauseMusic() { App.note("pauseMusic"); }
    public static void resumeMusic() { App.note("resumeMusic"); }

    public static int playEffect(String path, int loop) {
        App.note("playEffect", path, loop);
        return 7;
    }
}
