package com.velisto.vlsjavalib;

/**
 * The app's side of LoyaltyMallWebViewActivity as the core calls it: every method does nothing and gives its type's
 * default.
 */
final class LoyaltyMallWebViewActivity {
    private LoyaltyMallWebViewActivity() {}

    static native void nativeWebviewLoadError();
    static native void nativeWebviewLoaded();
}
