#pragma once

#include "engine/base/EngineObject.h"

#include <map>
#include <string>

class EngineDictionary;

namespace tarnwick {

/// The owner of a native view: told of its taps and of the ends of its animations.
class TWNativeUIBridgeDelegate {
public:
    /// The name is the animation's as played, or for a scale or move the item id followed by that name.
    virtual void AnimationDelegate(std::string animationName) = 0;
    virtual void TriggerButtonClick(std::string itemId) = 0;

protected:
    ~TWNativeUIBridgeDelegate() = default;
};

/// The way to the views that the platform draws over the engine: the HUD, the side menu and their bubbles. Every
/// operation is one call of the Java layer, which keeps the views; what comes back is routed by view id to the
/// view's delegate. Geometry is in device pixels from the parent's top left; colours are dictionaries of "r", "g", "b"
/// and "a" from 0 to 1. Main loop only.
class TWNativeUIBridge : public EngineObject {
public:
    static constexpr const char* kDefaultTapSound = "button_tap.mp3";

    static TWNativeUIBridge* getInstance();

    /// A null delegate keeps the view's earlier one.
    void CreateView(int x, int y, int width, int height, const std::string& viewId, const std::string& parentViewId,
                    TWNativeUIBridgeDelegate* delegate, int layoutOption);
    void CreateButton(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                      const std::string& tapSound);
    /// Made empty; `UpdateNativeHudLabel` gives it its text. The shadows may be null.
    void CreateLabel(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                     const std::string& fontName, float smallFontSize, float fontSize, EngineDictionary* fontColor,
                     int fontAlign, bool singleLine, float lineHeightMultiplier, EngineDictionary* shadowColor,
                     EngineDictionary* innerShadowColor);
    void CreateImage(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                     bool animated, bool looping, int frameCount);
    void CreateMeter(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId);
    void CreateProfilePic(int x, int y, int width, int height, const std::string& itemId, const std::string& viewId,
                          const std::string& pictureUrl, bool masked);
    void SetProfilePic(const std::string& itemId, const std::string& viewId, const std::string& pictureUrl,
                       bool masked);

    void SetViewVisiblity(const std::string& viewId, bool visible);
    void SetViewItemVisiblity(const std::string& itemId, const std::string& viewId, bool visible);
    void ChangeButtonState(const std::string& itemId, const std::string& viewId, bool enabled);
    void ChangeAllButtonState(const std::string& viewId, bool enabled);
    /// Size class 1 is the larger of the label's two sizes.
    void UpdateNativeHudLabel(const std::string& itemId, const std::string& viewId, const std::string& text,
                              int sizeClass);
    void SetMeterProgression(const std::string& itemId, float progress, bool animated, const std::string& viewId);

    // Animations; durations in seconds.
    void PlayAnimation(const std::string& animationName, const std::string& viewId);
    /// An empty item id scales or moves the whole view.
    void PlayScaleAnimation(const std::string& viewId, const std::string& itemId, const std::string& animationName,
                            float fromScaleX, float fromScaleY, float toScaleX, float toScaleY, int option,
                            float duration);
    void PlayTranslateAnimation(const std::string& viewId, const std::string& itemId, const std::string& animationName,
                                int fromX, int fromY, int toX, int toY, int option, float duration);

    void BringNativeViewToFront(const std::string& viewId);
    /// Also forgets the view's delegate.
    void UnloadView(const std::string& viewId);
    void SetFontColor(const std::string& itemId, const std::string& viewId, EngineDictionary* color);
    void SetFontShadowColor(const std::string& itemId, const std::string& viewId, EngineDictionary* color,
                            float radius);
    void SetFontInnerShadowColor(const std::string& itemId, const std::string& viewId, EngineDictionary* color,
                                 float radius);
    void SetViewColor(const std::string& itemId, const std::string& viewId, float r, float g, float b, float a,
                      float value);
    void ShowWebGameHUD();
    void HideWebGameHUD();
    float GetNativeHUDHeight() const { return 0.0F; }

    // What the Java layer reports.
    /// Plays the button's sound, or the default one, even when the view has no delegate.
    void TriggerButtonClick(const std::string& itemId, const std::string& viewId);
    void TriggerAnimationCompleted(const std::string& animationName, const std::string& viewId);
    void RemoveDelegateForView(const std::string& viewId);

    TWNativeUIBridgeDelegate* GetDelegateForView(const std::string& viewId) const;

private:
    TWNativeUIBridge() = default;

    std::map<std::string, TWNativeUIBridgeDelegate*> viewDelegates;
    /// By item id followed by view id; never pruned.
    std::map<std::string, std::string> buttonSounds;
};

} // namespace tarnwick
