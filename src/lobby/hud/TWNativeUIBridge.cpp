/*
 * Forwards view, label, image, meter and animation requests to the Java layer, and routes that
 * layer's reports back to C++ code. Two maps held by the single instance link the directions:
 * creating a view or button records its delegate or tap sound, and a later tap or animation end
 * looks them up by id. Colours and font sizes become whole numbers on the way out; the other
 * values pass as given. Unloading a view drops its delegate, so later reports for that id find
 * none.
 */
#include "lobby/hud/TWNativeUIBridge.h"

#include "foundation/TreeReaders.h"
#include "jni/NativeUIControllerJni.h"
#include "lobby/hud/NativeUIAccess.h"
#include "ui/widgets/PlaySoundEffect.h"

namespace tarnwick {
namespace {

/// A fraction from 0 to 1, truncated to a whole 0 to 255.
int ColorComponent(float fraction) { return static_cast<int>(fraction * 255.0F); }

/// A missing colour or component reads as 0.
NativeColor ToNativeColor(const EngineDictionary* color) {
    // Serves all four components, so a null dictionary gives 0, 0, 0 and alpha 0. That is how a
    // label without shadows is expressed to the Java layer.
    const auto component = [color](const char* key) { return ColorComponent(tree::Float(color, key)); };
    return {component("r"), component("g"), component("b"), component("a")};
}

} // namespace

TWNativeUIBridge* TWNativeUIBridge::getInstance() {
    // Built on the first call and not deleted, so the pointer stays valid even while other static
    // objects are destroyed at exit.
    static auto* instance = new TWNativeUIBridge;
    return instance;
}

TWNativeUIBridge& NativeUI() { return *TWNativeUIBridge::getInstance(); }

void TWNativeUIBridge::CreateView(int x, int y, int width, int height, const std::string& viewId,
                                  const std::string& parentViewId, TWNativeUIBridgeDelegate* delegate,
                                  int layoutOption) {
    // Recorded before the Java call, so a report that arrives during creation already finds its
    // delegate. The map holds a plain pointer without ownership: a delegate must be removed, by
    // RemoveDelegateForView or UnloadView, before it is destroyed.
    if (delegate) viewDelegates[viewId] = delegate;
    NUIBCreateViewJni(x, y, width, height, viewId, parentViewId, layoutOption);
}

void TWNativeUIBridge::CreateButton(int x, int y, int width, int height, const std::string& itemId,
                                    const std::string& viewId, const std::string& tapSound) {
    // The sound stays on this side and the Java layer isn't told of it; TriggerButtonClick
    // rebuilds the same key, so "play" in view "hud" is "playhud" in both places. Creating the
    // button again replaces its sound.
    buttonSounds[itemId + viewId] = tapSound;
    NUIBCreateButtonJni(x, y, width, height, itemId, viewId);
}

void TWNativeUIBridge::CreateLabel(int x, int y, int width, int height, const std::string& itemId,
                                   const std::string& viewId, const std::string& fontName, float smallFontSize,
                                   float fontSize, EngineDictionary* fontColor, int fontAlign, bool singleLine,
                                   float lineHeightMultiplier, EngineDictionary* shadowColor,
                                   EngineDictionary* innerShadowColor) {
    // Both font sizes lose their fraction, so 17.8 goes over as 17, while the line height
    // multiplier stays a float. Alignment goes before the colour here, unlike in this method's own
    // parameters.
    NUIBCreateLabelJni(x, y, width, height, itemId, viewId, fontName, static_cast<int>(smallFontSize),
                       static_cast<int>(fontSize), fontAlign, ToNativeColor(fontColor), singleLine,
                       lineHeightMultiplier, ToNativeColor(shadowColor), ToNativeColor(innerShadowColor));
}

void TWNativeUIBridge::CreateImage(int x, int y, int width, int height, const std::string& itemId,
                                   const std::string& viewId, bool animated, bool looping, int frameCount) {
    NUIBCreateImageJni(x, y, width, height, itemId, viewId, animated, looping, frameCount);
}

void TWNativeUIBridge::CreateMeter(int x, int y, int width, int height, const std::string& itemId,
                                   const std::string& viewId) {
    NUIBCreateMeterJni(x, y, width, height, itemId, viewId);
}

void TWNativeUIBridge::CreateProfilePic(int x, int y, int width, int height, const std::string& itemId,
                                        const std::string& viewId, const std::string& pictureUrl, bool masked) {
    NUIBCreateProfilePicJni(x, y, width, height, itemId, viewId, pictureUrl, masked);
}

void TWNativeUIBridge::SetProfilePic(const std::string& itemId, const std::string& viewId,
                                     const std::string& pictureUrl, bool masked) {
    NUIBSetProfilePic(itemId, viewId, pictureUrl, masked);
}

void TWNativeUIBridge::SetViewVisiblity(const std::string& viewId, bool visible) {
    NUIBSetViewVisiblity(viewId, visible);
}

void TWNativeUIBridge::SetViewItemVisiblity(const std::string& itemId, const std::string& viewId, bool visible) {
    NUIBSetViewItemVisibilityJni(itemId, viewId, visible);
}

void TWNativeUIBridge::ChangeButtonState(const std::string& itemId, const std::string& viewId, bool enabled) {
    NUIBChangeButtonState(itemId, viewId, enabled);
}

void TWNativeUIBridge::ChangeAllButtonState(const std::string& viewId, bool enabled) {
    NUIBChangeAllButtonState(viewId, enabled);
}

void TWNativeUIBridge::UpdateNativeHudLabel(const std::string& itemId, const std::string& viewId,
                                            const std::string& text, int sizeClass) {
    NUIBUpdateNativeHudLabel(itemId, viewId, text, sizeClass);
}

void TWNativeUIBridge::SetMeterProgression(const std::string& itemId, float progress, bool animated,
                                           const std::string& viewId) {
    // The view id moves up beside the item id here, ahead of the progress and the flag.
    NUIBSetMeterProgression(itemId, viewId, progress, animated);
}

void TWNativeUIBridge::PlayAnimation(const std::string& animationName, const std::string& viewId) {
    NUIBPlayAnimation(animationName, viewId);
}

void TWNativeUIBridge::PlayScaleAnimation(const std::string& viewId, const std::string& itemId,
                                          const std::string& animationName, float fromScaleX, float fromScaleY,
                                          float toScaleX, float toScaleY, int option, float duration) {
    // Both scale and move animations take the view id before the item id, the reverse of most
    // methods here. Both are strings, so the compiler accepts them swapped.
    NUIBPlayScaleAnimation(viewId, itemId, animationName, fromScaleX, fromScaleY, toScaleX, toScaleY, option, duration);
}

void TWNativeUIBridge::PlayTranslateAnimation(const std::string& viewId, const std::string& itemId,
                                              const std::string& animationName, int fromX, int fromY, int toX, int toY,
                                              int option, float duration) {
    NUIBPlayTranslateAnimation(viewId, itemId, animationName, fromX, fromY, toX, toY, option, duration);
}

void TWNativeUIBridge::BringNativeViewToFront(const std::string& viewId) { NUIBBringNativeViewToFront(viewId); }

void TWNativeUIBridge::UnloadView(const std::string& viewId) {
    // Forgotten before the Java call, so a report raised while the view is being torn down reaches
    // no delegate. A tap reported that late would still play its sound, as the sounds are kept.
    RemoveDelegateForView(viewId);
    NUIBUnloadView(viewId);
}

void TWNativeUIBridge::SetFontColor(const std::string& itemId, const std::string& viewId, EngineDictionary* color) {
    NUIBSetFontColor(itemId, viewId, ToNativeColor(color));
}

void TWNativeUIBridge::SetFontShadowColor(const std::string& itemId, const std::string& viewId, EngineDictionary* color,
                                          float radius) {
    NUIBSetFontShadowColor(itemId, viewId, ToNativeColor(color), radius);
}

void TWNativeUIBridge::SetFontInnerShadowColor(const std::string& itemId, const std::string& viewId,
                                               EngineDictionary* color, float radius) {
    NUIBSetFontInnerShadowColor(itemId, viewId, ToNativeColor(color), radius);
}

void TWNativeUIBridge::SetViewColor(const std::string& itemId, const std::string& viewId, float r, float g, float b,
                                    float a, float value) {
    // The components arrive as separate fractions instead of a dictionary but convert the same
    // way: 0.5 becomes 127 and 1 becomes 255. The last value goes through unconverted.
    NUIBSetViewColor(itemId, viewId, {ColorComponent(r), ColorComponent(g), ColorComponent(b), ColorComponent(a)},
                     value);
}

void TWNativeUIBridge::ShowWebGameHUD() { NUIBShowWebGameHUD(); }

void TWNativeUIBridge::HideWebGameHUD() { NUIBHideWebGameHUD(); }

void TWNativeUIBridge::TriggerButtonClick(const std::string& itemId, const std::string& viewId) {
    // Looked up with find because indexing would insert an empty sound for an unknown button, and
    // later taps would then miss the default. A button created with an empty sound name has an
    // entry, so it doesn't fall back to the default either.
    const auto sound = buttonSounds.find(itemId + viewId);
    velisto::PlaySoundEffect(sound != buttonSounds.end() ? sound->second : kDefaultTapSound);
    // The delegate gets the item id without the view id, so one that serves several views needs
    // distinct item ids to tell their buttons apart. Nothing is read from the maps after this
    // call, so the handler may unload its own view.
    if (TWNativeUIBridgeDelegate* delegate = GetDelegateForView(viewId)) delegate->TriggerButtonClick(itemId);
}

void TWNativeUIBridge::TriggerAnimationCompleted(const std::string& animationName, const std::string& viewId) {
    if (TWNativeUIBridgeDelegate* delegate = GetDelegateForView(viewId)) delegate->AnimationDelegate(animationName);
}

// Removing an id that has no delegate does nothing, so views created without one can be unloaded
// the same way.
void TWNativeUIBridge::RemoveDelegateForView(const std::string& viewId) { viewDelegates.erase(viewId); }

// Null means that no delegate is registered; both Trigger methods rely on this to drop the report.
TWNativeUIBridgeDelegate* TWNativeUIBridge::GetDelegateForView(const std::string& viewId) const {
    const auto found = viewDelegates.find(viewId);
    return found != viewDelegates.end() ? found->second : nullptr;
}

} // namespace tarnwick
