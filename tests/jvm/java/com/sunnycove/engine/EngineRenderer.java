package com.sunnycove.engine;

/** The engine's native methods that the probe calls. */
public final class EngineRenderer {
    private EngineRenderer() {}

    public static native void nativeInit(int width, int height);
    public static native boolean nativeRender();
    public static native void nativeTouchesBegan(int[] ids, float[] xs, float[] ys);
    public static native void nativeInsertText(String text);
    public static native String nativeGetContentText();
}
