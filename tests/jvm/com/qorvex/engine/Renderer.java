package com.qorvex.engine;

/** The library's entry points, exactly as an app declares them. */
public final class Renderer {
    static {
        System.loadLibrary("qorvex");
    }

    public static native void nativeInit(int width, int height);
    public static native void nativeFrame();
    public static native void nativeTouch(int action, int pointerId, float x, float y);
    public static native boolean nativeKey(int keyCode);
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativeKeyboardChanged(boolean shown);
    public static native void nativePause();
    public static native void nativeResume();
}
