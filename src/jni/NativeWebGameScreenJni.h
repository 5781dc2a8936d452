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
