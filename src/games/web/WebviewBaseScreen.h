#pragma once

#include "games/web/GamePackageType.h"

#include <string>

namespace dorodavir {

/// Everything that `LoadWebView` needs to make the game's view, in the launch record's terms.
struct WebViewRequest {
    std::string name;
    std::string token;
    std::string userId;
    std::string casinoName;
    std::string loadingImage;
    SpinEnvironment environment = SpinEnvironment::Live;
    bool soundOn = true;
    GamePackageType packageType = GamePackageType::Connector;
    std::string launchUrl;
    bool isPortrait = false;
    bool needsNativeHUD = false;
    bool useWideScreenLayout = false;
    bool useNativeAndroidWebView = false;
    int viewMode = 0;
    std::string dodImageUrl;
    std::string dodUserName;
    bool sfxOn = true;
    bool musicOn = true;
    bool dualOrientation = false;
    bool isTWAristocrat = false;
};

/// The native side of the one web view in which the games run: the app's Java layer owns the view and draws it over
/// the engine's surface, and this makes, shows, hides, reloads and destroys it, keeps it below the native HUD and
/// follows the device's turns. All static, as there is one game view at a time. Main loop only.
class WebviewBaseScreen {
public:
    /// The Java class behind the view.
    static constexpr const char* m_java_class = "com/velisto/vlsjavalib/NativeWebGameScreen";
    static constexpr const char* kViewClass = "com.velisto.vlsjavalib.ChromeWebGameView";
    /// Notifications posted for the Java callbacks.
    static constexpr const char* kPageMessage = "kDoroDavirResponse";
    static constexpr const char* kPageLoaded = "khtmlWebviewLoaded";
    static constexpr const char* kRendererGone = "WEBVIEW_PROCESS_TERMINATED";
    static constexpr const char* kNativeHudLoaded = "NATIVE_HUD_LOADED";
    /// Where the connector pages are served.
    static constexpr const char* kLoopbackBase = "http://127.0.0.1:8080/";

    static void LoadWebView(const WebViewRequest& request);
    /// Counted: the view comes back only once every hide is matched. Both do nothing before the first view of a run.
    static void ShowGame(bool withHUD);
    static void HideGame(bool flag);
    static void UnloadWebView();
    /// The view is on screen.
    static void WebViewLoaded();
    /// The page has finished loading.
    static void RemoveLoadingView();
    static void SetHUDHeight(int height) { m_hudHeight = height; }
    static int GetHUDHeight() { return m_hudHeight; }
    static void SetGameLoaded(bool loaded) { gameLoaded = loaded; }
    static bool GetGameLoaded() { return gameLoaded; }

    static void SetVolume(bool on);
    static void SetMusicVolume(bool on);
    static void SetSFXVolume(bool on);
    /// Sends the three stored switches again: volume, music, effects.
    static void SetVolumeStatus();
    static void SetSlotMachineConfiguration(const std::string& script);
    /// Never logged: some messages carry the player's social access token.
    static void PostMessagesToTWMachine(const std::string& text);
    /// The flag is not read.
    static void Reload(bool flag);
    static void ForceReload(bool onlyIfNotLoaded);
    static void LoadURLInBackground(const std::string& address);
    static void UnloadURLInBackground();
    static void EnableAutoRotate();
    static void DisableAutoRotate();
    static void DisableAutoRotateOnPortrait();
    static void DidRotateView(bool isPortrait);
    static void CompletedViewRotation(bool isPortrait);

    // Hooks that this platform leaves empty.
    static void CreateGameView() {}
    static void ShowGameView() {}
    static void EvaluateScript() {}
    static void URLContentLoaded() {}
    static void ReCreateHUD() {}
    static void StartViewRotation() {}

    // What the view was last given.
    static const std::string& GetUrl() { return m_url; }
    static bool IsViewMade() { return m_loaded; }
    /// For a Java layer whose view has gone with it: nothing is shown, hidden or sent until a game makes a new one.
    static void ForgetView() {
        m_loaded = false;
        m_hidden_count = 0;
    }
    static int GetHiddenCount() { return m_hidden_count; }
    static GamePackageType GetPackageType() { return m_js_game_type; }

private:
    static std::string DecorateAddress(const WebViewRequest& request);
    static std::string ReloadValue();

    static inline std::string m_url;
    static inline std::string m_casino;
    static inline std::string m_loading_image;
    /// A view has been made in this run; cleared only by `ForgetView`.
    static inline bool m_loaded = false;
    static inline int m_hidden_count = 0;
    static inline int m_hudHeight = 30;
    static inline GamePackageType m_js_game_type = GamePackageType::None;
    static inline bool m_volume = true;
    static inline bool sfx_volume = true;
    static inline bool music_volume = true;
    static inline bool gameLoaded = false;
    static inline bool m_isTWAristocrat = false;
    static inline bool m_useWideScreenLayout = false;
};

} // namespace dorodavir
