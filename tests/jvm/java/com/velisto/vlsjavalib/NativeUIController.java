package com.velisto.vlsjavalib;

/**
 * The app's side of NativeUIController as the core calls it: every method does nothing and gives its type's default.
 */
final class NativeUIController {
    private NativeUIController() {}

    static void NUIBBringNativeViewToFront(String viewId) {}
    static void NUIBChangeAllButtonState(String viewId, boolean enabled) {}
    static void NUIBChangeButtonState(String itemId, String viewId, boolean enabled) {}
    static void NUIBCreateButton(int x, int y, int width, int height, String itemId, String viewId) {}
    static void NUIBCreateImage(int x, int y, int width, int height, String itemId, String viewId, boolean animated,
                                boolean looping, int frameCount) {}
    static void NUIBCreateLabel(int x, int y, int width, int height, String itemId, String viewId, String fontName,
                                int smallFontSize, int fontSize, int fontAlign, int fontColorRed, int fontColorGreen,
                                int fontColorBlue, int fontColorAlpha, boolean singleLine, float lineHeightMultiplier,
                                int shadowColorRed, int shadowColorGreen, int shadowColorBlue, int shadowColorAlpha,
                                int innerShadowColorRed, int innerShadowColorGreen, int innerShadowColorBlue,
                                int innerShadowColorAlpha) {}
    static void NUIBCreateMeter(int x, int y, int width, int height, String itemId, String viewId) {}
    static void NUIBCreateProfilePic(int x, int y, int width, int height, String itemId, String viewId,
                                     String pictureUrl, boolean masked) {}
    static void NUIBCreateView(int x, int y, int width, int height, String viewId, String parentViewId,
                               int layoutOption) {}
    static void NUIBHideWebGameHUD() {}
    static void NUIBPlayAnimation(String animationName, String viewId) {}
    static void NUIBPlayScaleAnimation(String viewId, String itemId, String animationName, float fromScaleX,
                                       float fromScaleY, float toScaleX, float toScaleY, int option, float duration) {}
    static void NUIBPlayTranslateAnimation(String viewId, String itemId, String animationName, int fromX, int fromY,
                                           int toX, int toY, int option, float duration) {}
    static void NUIBSetFontColor(String itemId, String viewId, int colorRed, int colorGreen, int colorBlue,
                                 int colorAlpha) {}
    static void NUIBSetFontInnerShadowColor(String itemId, String viewId, int colorRed, int colorGreen, int colorBlue,
                                            int colorAlpha, float radius) {}
    static void NUIBSetFontShadowColor(String itemId, String viewId, int colorRed, int colorGreen, int colorBlue,
                                       int colorAlpha, float radius) {}
    static void NUIBSetMeterProgression(String itemId, String viewId, float progress, boolean animated) {}
    static void NUIBSetProfilePic(String itemId, String viewId, String pictureUrl, boolean masked) {}
    static void NUIBSetViewColor(String itemId, String viewId, int colorRed, int colorGreen, int colorBlue,
                                 int colorAlpha, float value) {}
    static void NUIBSetViewItemVisibility(String itemId, String viewId, boolean visible) {}
    static void NUIBSetViewVisiblity(String viewId, boolean visible) {}
    static void NUIBShowWebGameHUD() {}
    static void NUIBUnloadView(String viewId) {}
    static void NUIBUpdateNativeHudLabel(String itemId, String viewId, String text, int sizeClass) {}

    static native void nativeButtonClick(String itemId, String viewId);
    static native void nativeAnimationCompleted(String animationName, String viewId);
}
