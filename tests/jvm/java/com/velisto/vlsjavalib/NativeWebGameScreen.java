package com.velisto.vlsjavalib;

/**
 * The app's side of NativeWebGameScreen as the core calls it: every method does nothing and gives its type's default.
 */
final class NativeWebGameScreen {
    private NativeWebGameScreen() {}

    static void ClearGC() {}
    static void CreateView(String viewClass, String address, int width, int height, boolean nativeHUD, int heightOffset,
                           boolean wideScreen, boolean providerPlayerId, int viewMode, boolean dualOrientation) {}
    static void DestroyView() {}
    static void DisableAutoRotate() {}
    static void DisableAutoRotateOnPortrait() {}
    static void EnableAutoRotate() {}
    static void HideView() {}
    static void LoadURLInBackground(String text) {}
    static void PostMessagesToTWMachine(String text) {}
    static void Reload(String text) {}
    static void SetGoldParlorView(boolean flag) {}
    static void SetLoyaltyMallView(boolean flag) {}
    static void SetMusicVolume(int number) {}
    static void SetSFXVolume(int number) {}
    static void SetSlotMachineConfig(String text) {}
    static void SetVolume(int number) {}
    static void ShowHUDWithTransition() {}
    static void ShowView() {}
    static void UnloadURLInBackground() {}
    static void UpdateWebviewSize(int number1, int number2) {}
    static void ViewInitialized() {}

    static native void nativeJSCallBack(String message);
    static native void nativeGameLoaded();
    static native void nativeOrientationChanged(int orientation);
    static native void nativeHUDOrientationChanged();
    static native void nativeHandleRenderProcessGone();
    static native void nativeLoungeJSCallBack(String message);
    static native void nativeLoungeLoaded();
    static native void nativeLoyaltyMallJSCallBack(String message);
}
