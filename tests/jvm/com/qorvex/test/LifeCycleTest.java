package com.qorvex.test;

import com.qorvex.engine.Renderer;
import java.io.IOException;
import java.util.Arrays;
import java.util.List;

/** The whole library, driven as an app's GL view drives it. */
public final class LifeCycleTest {
    private static final int WIDTH = 720;
    private static final int HEIGHT = 1280;
    private static final int KEY_BACK = 4;
    private static final int KEY_VOLUME_UP = 24;

    public static void run() throws IOException {
        App.addToPackage("platform_id.txt", "7");
        App.installPackage();
        sendEveryInput();
        App.check(!Renderer.nativeKey(KEY_BACK), "a key was taken before the start");

        App.check(Probe.newContext(WIDTH, HEIGHT), "there is no GL context");
        Renderer.nativeInit(WIDTH, HEIGHT);
        App.check(App.log().contains("platform:(7)"), "the platform id was not read from the package");
        keepsToFortyFramesASecond();
        sendEveryInput();
        App.check(!Renderer.nativeKey(KEY_VOLUME_UP), "the volume key was taken");
        survivesTheBackgroundAndALostContext();
    }

    private static void sendEveryInput() {
        for (int action = 0; action <= 6; ++action) Renderer.nativeTouch(action, 0, 1, 1);
        Renderer.nativeInsertText("剑😀");
        Renderer.nativeInsertText(null);
        Renderer.nativeDeleteBackward();
        Renderer.nativeKeyboardChanged(false);
        Renderer.nativeFrame();
    }

    private static void keepsToFortyFramesASecond() {
        long start = System.nanoTime();
        for (int frame = 0; frame <= 8; ++frame) Renderer.nativeFrame();
        App.check(System.nanoTime() - start >= 200_000_000, "frames ran too fast");
    }

    private static void survivesTheBackgroundAndALostContext() throws IOException {
        App.takeCalls();
        Renderer.nativePause();
        List<String> calls = App.takeCalls();
        App.check(calls.containsAll(List.of("pauseMusic()", "displayLoadingView(1)")), "the pause gave " + calls);

        // The scene stands still during the pause, so two frames can be compared.
        Renderer.nativeFrame();
        int[] before = Probe.readPixels(WIDTH, HEIGHT);
        App.check(Arrays.stream(before).distinct().count() > 1, "nothing is drawn");
        App.check(Probe.newContext(WIDTH, HEIGHT), "there is no second GL context");
        Renderer.nativeInit(WIDTH, HEIGHT);
        Renderer.nativeFrame();
        App.check(Arrays.equals(before, Probe.readPixels(WIDTH, HEIGHT)), "the new context shows another picture");

        Renderer.nativeResume();
        App.runFramesUntil("the loading view is hidden", () -> App.takeCalls().contains("displayLoadingView(0)"));
        App.check(App.log().contains("Game To Foreground"), "the game did not hear of its return");
    }
}
