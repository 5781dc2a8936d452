/*
 * Declares the calls out to the Java UI class, the colour struct they share and the two callbacks
 * from Java. An item is addressed by its own id and the id of the view it belongs to, and later
 * calls use those same ids to update, show, animate or unload what was created. Calls out go
 * straight to Java whether or not the name ends in Jni.
 */
#pragma once

#include <string>

/// The Java class that draws the native HUD, side menu and bubbles. Features use `TWNativeUIBridge` rather than these.
/// Colours are whole numbers from 0 to 255.
namespace tarnwick {

// Passed by value and sent to Java as four separate ints in the order r, g, b, a. A field left
// unset goes out as 0, so setting only r to 255 sends 255, 0, 0, 0.
struct NativeColor {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

void NUIBCreateViewJni(int x, int y, int width, int height, const std::string& viewId, const std::string& parentViewId,
                       int layoutOption);
void NUIBCreateButtonJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId);
// No parameter has a default, so a label meant to have no shadow must still be given both shadow
// colours.
void NUIBCreateLabelJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                        const std::string& fontName, int smallFontSize, int fontSize, int fontAlign,
                        NativeColor fontColor, bool singleLine, float lineHeightMultiplier, NativeColor shadowColor,
                        NativeColor innerShadowColor);
void NUIBCreateImageJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                        bool animated, bool looping, int frameCount);
void NUIBCreateMeterJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId);
void NUIBCreateProfilePicJni(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                             const std::string& pictureUrl, bool masked);
void NUIBSetProfilePic(const std::string& itemId, const std::string& viewId, const std::string& pictureUrl,
                       bool masked);
void NUIBSetViewVisiblity(const std::string& viewId, bool visible);
void NUIBSetViewItemVisibilityJni(const std::string& itemId, const std::string& viewId, bool visible);
void NUIBChangeButtonState(const std::string& itemId, const std::string& viewId, bool enabled);
void NUIBChangeAllButtonState(const std::string& viewId, bool enabled);
void NUIBUpdateNativeHudLabel(const std::string& itemId, const std::string& viewId, const std::string& text,
                              int sizeClass);
void NUIBSetMeterProgression(const std::string& itemId, const std::string& viewId, float progress, bool animated);
void NUIBPlayAnimation(const std::string& animationName, const std::string& viewId);
// Here and in the translate call viewId comes before itemId, the reverse of calls such as
// NUIBSetFontColor. Both are strings, so ids given in the wrong order compile and reach Java
// swapped.
void NUIBPlayScaleAnimation(const std::string& viewId, const std::string& itemId, const std::string& animationName,
                            float fromScaleX, float fromScaleY, float toScaleX, float toScaleY, int option,
                            float duration);
void NUIBPlayTranslateAnimation(const std::string& viewId, const std::string& itemId, const std::string& animationName,
                                int fromX, int fromY, int toX, int toY, int option, float duration);
void NUIBBringNativeViewToFront(const std::string& viewId);
void NUIBUnloadView(const std::string& viewId);
void NUIBSetFontColor(const std::string& itemId, const std::string& viewId, NativeColor color);
void NUIBSetFontShadowColor(const std::string& itemId, const std::string& viewId, NativeColor color, float radius);
void NUIBSetFontInnerShadowColor(const std::string& itemId, const std::string& viewId, NativeColor color, float radius);
void NUIBSetViewColor(const std::string& itemId, const std::string& viewId, NativeColor color, float value);
void NUIBShowWebGameHUD();
void NUIBHideWebGameHUD();

// Called by Java on the engine's thread.

void nativeButtonClick(const std::string& itemId, const std::string& viewId);
void nativeAnimationCompleted(const std::string& animationName, const std::string& viewId);

} // namespace tarnwick
