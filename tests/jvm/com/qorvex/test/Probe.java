package com.qorvex.test;

/** The tests' own native helper; see probe.cpp. */
public final class Probe {
    static {
        System.loadLibrary("jvm_probe");
    }

    /** Makes a fresh GL context current, destroying the one before. */
    static native boolean newContext(int width, int height);
    static native int[] readPixels(int width, int height);
    /** Runs one of the probe's operations on a thread that Java has never seen. */
    static native void runOnNativeThread(String operation, String text);

    /** Starts the servers with a veteran's role, and writes the files that lead there into the folder. */
    static native long startSandbox(String content, String folder);
    static native void pumpSandbox(long sandbox);
    /** Each login request so far, as "[open id open key]". */
    static native String receivedLogins(long sandbox);
    /** Refuses a request of the game's entry for lack of gold, which makes the client offer a recharge. */
    static native void sayGoldIsShort(long sandbox);
    static native void stopSandbox(long sandbox);

    public static void report(int result) { App.note("report", result); }
    public static void report(String result) { App.note("report", result); }
    public static int answer() { return 42; }
    public static int fail() { throw new IllegalStateException("thrown on purpose"); }
}
