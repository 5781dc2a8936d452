package com.sunnycove.engine;

/** The engine's renderer as the core knows it: every native method it calls on its GL thread. */
public final class EngineRenderer {
    private EngineRenderer() {}

    public static native boolean nativeSetPaths(String packagePath, String writableFolder);
    public static native boolean nativeOpenSoundDevice();
    public static native void nativeInit(int width, int height);
    public static native boolean nativeRender();
    public static native void nativeTouchesBegan(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesMoved(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesEnded(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesCancelled(int[] ids, float[] xs, float[] ys);
    public static native void nativeBackKey();
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native String nativeGetContentText();
    public static native boolean nativeIsKeyboardVisible();
    public static native void nativeKeyboardShown();
    public static native void nativeKeyboardHidden();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
