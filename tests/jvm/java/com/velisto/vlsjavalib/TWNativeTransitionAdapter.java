package com.velisto.vlsjavalib;

/**
 * The app's side of TWNativeTransitionAdapter as the core calls it: every method does nothing and gives its type's
 * default.
 */
final class TWNativeTransitionAdapter {
    private TWNativeTransitionAdapter() {}

    static void AddTransitionViewToWindow(String viewClass) {}
    static void HideTransitionView() {}
    static void PushCustomViewToFront() {}
    static void RemoveTransitionView() {}
    static void ShowTransitionView() {}
    static void StartInTransition() {}
    static void StartOutTransition() {}
    static void UpdateLoadingTipsText(String text) {}

    static native void nativeInTransitionCompleted();
    static native void nativeOutTransitionCompleted();
}
