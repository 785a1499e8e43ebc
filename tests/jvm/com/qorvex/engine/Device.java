package com.qorvex.engine;

import com.qorvex.test.App;

/** Stands in for the app's class. It lacks getCertificateFile, as an app may. */
public final class Device {
    public static String getPackagePath() { return App.packageFile().toString(); }
    public static String getPrivateFolder() { return App.privateFolder().toString(); }
    public static String getExternalFolder() { return App.externalFolder().toString(); }
    public static String getFontFile() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }
    public static String getSecretKey() { return "5a".repeat(32); }
    public static void setKeyboardOpen(int open) { Renderer.nativeKeyboardChanged(open != 0); }
    public static void showMessageBox(String title, String text) { App.note("showMessageBox", title, text); }
    public static void finish() { App.note("finish"); }
}
