#pragma once

#include <string>

/// The Java class that owns the game's web view: the calls out to it and its native methods.
namespace dorodavir {

/// The settings' screen-height offset is added here; `nativeAndroidWebView` is taken and not passed on.
void LoadGameJni(const std::string& address, int width, int height, bool nativeHUD, bool providerPlayerId,
                 bool wideScreen, bool nativeAndroidWebView, int viewMode, bool dualOrientation);
void ShowGameJni();
void HideGameJni();
void RemoveGameJni();
void SetSlotMachineConfigurationJni(const std::string& script);
void SetVolumeJni(bool on);
void SetSFXVolumeJni(bool on);
void SetMusicVolumeJni(bool on);
void ReloadJni(const std::string& value);
void PostMessagesToTWMachineJni(const std::string& text);
void LoadURLInBackgroundJNI(const std::string& address);
void UnloadURLInBackgroundJNI();
void EnableAutoRotateJNI();
void DisableAutoRotateJNI();
void DisableAutoRotateOnPortraitJNI();
void UpdateWebviewSizeJNI(int width, int height);

// Called by Java. The message and the renderer's death may come on any thread; the rest on the engine's.

/// Posts the page's message for the next frame, if it parses.
void nativeJSCallBack(const std::string& message);
void nativeGameLoaded();
void nativeOrientationChanged(int orientation);
void nativeHUDOrientationChanged();
void nativeHandleRenderProcessGone();

} // namespace dorodavir

/// The lounge's calls on the same class, and its callbacks.
namespace goldparlor {

/// The settings' screen-height offset is added here.
void LoadLoungeJni(const std::string& address, int width, int height);
void SetGoldParlorViewJni(bool lounge);
void ShowLoungeJni();
void HideLoungeJni();
void RemoveLoungeJni();
void ReloadLoungeJni(const std::string& value);
void PostMessagesToLoungeJni(const std::string& text);
void ClearGCJni();
void ShowHUDWithTransitionJni();
void ViewInitializedJni();

/// Posts the page's message for the next frame, with its tree when it parses. Any thread.
void nativeLoungeJSCallBack(const std::string& message);
void nativeLoungeLoaded();
/// The lounge's page has lost its web view's renderer: on a phone almost always for want of memory, and either way the
/// page is gone, so the lounge answers as to a web view out of memory.
void nativeLoungeHitOutOfMemory();

} // namespace goldparlor

/// The loyalty mall's calls on the same class, and its message callback.
namespace tarnwick {

/// `d` is taken and not passed on; the settings' screen-height offset is added here.
void LoadLoyaltyMallJni(const std::string& address, int width, int height, bool a, bool b, bool c, bool d, int e);
void SetLoyaltyMallJni(bool mall);
void ShowLoyaltyMallJni();
void HideLoyaltyMallJni();
void RemoveLoyaltyMallJni();
void PostMessagesToLoyaltyMallJni(const std::string& text);
// Nothing to do on this platform.
void SetActiveViewControllerLoyaltyMallJni();
void ReSetActiveViewControllerLoyaltyMallJni();
void SetScreenSizeLoyaltyMallJni();
void EvaluateScriptLoyaltyMallJni();

/// Posts the page's message for the next frame, with its tree when it parses. Any thread.
void nativeLoyaltyMallJSCallBack(const std::string& message);

} // namespace tarnwick
