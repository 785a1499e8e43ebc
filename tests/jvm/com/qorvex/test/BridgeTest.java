package com.qorvex.test;

import com.qorvex.helper.GameUtil;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;

/** Calls from native code into Java, each from a thread that has to be attached first. */
public final class BridgeTest {
    public static void run() throws IOException {
        App.writeZip(App.packageFile(), Map.of("assets/sound/a.mp3", "packaged".getBytes()));
        textCrossesIntact();
        failuresGiveTheDefault();
        callsAreGatedByThePackageVersion();
        soundsArriveAsSomethingThatJavaCanOpen();
    }

    private static void textCrossesIntact() {
        String text = "a\0é剑😀";
        expect("jumpUrl", text, "jumpUrl(" + text + ")");
        expect("brokenText", "", "jumpUrl(a\uFFFD)");
        expect("clipboard", "", "report()");
        GameUtil.clipboard = "剑😀";
        expect("clipboardBytes", "", "report(7)");
    }

    private static void failuresGiveTheDefault() {
        expect("callInt", "answer", "report(42)");
        expect("callInt", "missing", "report(-1)");
        expect("callInt", "fail", "report(-1)");
        expect("callClass", "com/qorvex/test/Missing", "report(-1)");
    }

    private static void callsAreGatedByThePackageVersion() {
        GameUtil.version = 1969;
        expect("networkType", "", "report(100)");
        GameUtil.version = 1970;
        expect("networkType", "", "report(3)");
        expect("notification", "");
        GameUtil.version = 1980;
        expect("notification", "", "updateSystemNotification(40)");
    }

    private static void soundsArriveAsSomethingThatJavaCanOpen() throws IOException {
        expect("playEffect", "sound/a.mp3", "playEffect(sound/a.mp3, 1)", "report(7)");
        expect("playEffect", "sound/missing.mp3", "report(-1)");

        App.writeZip(App.externalFolder().resolve("res/resource.pak"), Map.of("sound/a.mp3", "newer".getBytes()));
        Probe.runOnNativeThread("playEffect", "sound/a.mp3");
        Path copy = Path.of(App.takeCalls().get(0).replaceAll("playEffect\\((.*), 1\\)", "$1"));
        App.check(Files.readString(copy).equals("newer"), "the archive's sound was not unpacked");
    }

    private static void expect(String operation, String text, String... calls) {
        Probe.runOnNativeThread(operation, text);
        List<String> received = App.takeCalls();
        App.check(received.equals(List.of(calls)), operation + " " + text + " gave " + received);
    }
}
