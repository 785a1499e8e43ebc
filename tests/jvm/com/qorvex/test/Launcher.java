package com.qorvex.test;

import java.net.URL;
import java.net.URLClassLoader;

/** Runs one test under a class loader of its own: as on Android, the system's loader does not lead to the app. */
public final class Launcher {
    public static void main(String[] arguments) throws Exception {
        URL[] classes = {Launcher.class.getProtectionDomain().getCodeSource().getLocation()};
        ClassLoader app = new URLClassLoader(classes, ClassLoader.getPlatformClassLoader());
        app.loadClass("com.qorvex.test." + arguments[0]).getMethod("run").invoke(null);
    }
}
