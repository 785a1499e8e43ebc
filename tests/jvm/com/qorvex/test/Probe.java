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

    public static void report(int result) { App.note("report", result); }
    public static void report(String result) { App.note("report", result); }
    public static int answer() { return 42; }
    public static int fail() { throw new IllegalStateException("thrown on purpose"); }
}
