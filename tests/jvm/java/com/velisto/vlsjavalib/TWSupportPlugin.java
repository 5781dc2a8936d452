package com.velisto.vlsjavalib;

/** The app's side of TWSupportPlugin as the core calls it: every method does nothing and gives its type's default. */
final class TWSupportPlugin {
    private TWSupportPlugin() {}

    static void login(String identifier, String email, String name) {}
    static void registerDeviceToken(String token) {}
    static void registerSessionDelegates() {}
    static void showConversation(String configuration) {}
    static void showFAQSection(String section, String configuration) {}
    static void showFAQs(String configuration) {}

    static native void nativeSupportSessionBegan();
    static native void nativeSupportSessionEnded();
}
