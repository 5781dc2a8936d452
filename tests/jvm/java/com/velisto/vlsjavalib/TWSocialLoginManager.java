package com.velisto.vlsjavalib;

/**
 * The app's side of TWSocialLoginManager as the core calls it: every method does nothing and gives its type's default.
 */
final class TWSocialLoginManager {
    private TWSocialLoginManager() {}

    static String GetAppleId() { return null; }
    static String GetAppleLoginEmail() { return null; }
    static boolean GetAppleSignInStatus() { return false; }
    static String GetGoogleId() { return null; }
    static String GetGoogleLoginEmail() { return null; }
    static String GetGoogleLoginProfilePicUrl() { return null; }
    static boolean GetGoogleSignInStatus() { return false; }
    static boolean IsHideEmail() { return false; }
    static void ShowAppleLogin() {}
    static void ShowAppleLogout() {}
    static void ShowGoogleLogin() {}
    static void ShowGoogleLogout() {}

    static native void nativeAppleLoginSuccessCallback();
    static native void nativeAppleLoginFailedCallback();
    static native void nativeGoogleLoginSuccessCallback();
    static native void nativeGoogleLoginFailedCallback();
    static native void nativeGoogleLoginWithOneTapSuccessCallback();
    static native void nativeGoogleLoginWithOneTapFailedCallback();
}
