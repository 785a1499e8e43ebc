package com.qorvex.helper;

import com.qorvex.test.App;

/** Stands in for the part of the app's class that the tests listen to. */
public final class GameUtil {
    public static volatile int version = 2010;
    public static volatile String clipboard;

    public static int getApkVersionNo() { return version; }
    public static int tpsdkInitOK() { return 1; }
    public static int getNetworkType() { return 3; }
    public static String getSystemClipText() { return clipboard; }
    public static void jumpUrl(String url) { App.note("jumpUrl", url); }
    public static void displayLoadingView(int show) { App.note("displayLoadingView", show); }
    public static void updateSystemNotification(int percent) { App.note("updateSystemNotification", percent); }
    public static void exitPlatSDK() { App.note("exitPlatSDK"); }
}
