package com.sunnycove.probe;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** Starts the probe under a class loader of its own, so that it is hidden from native threads as an app is. */
public final class Launcher extends URLClassLoader {
    private Launcher(URL jar) {
        super(new URL[] {jar}, getPlatformClassLoader());
    }

    public static void launch(String jar, String library) throws Exception {
        ClassLoader loader = new Launcher(new File(jar).toURI().toURL());
        Thread.currentThread().setContextClassLoader(loader);
        loader.loadClass("com.sunnycove.probe.Probe").getMethod("load", String.class).invoke(null, library);
    }
}
