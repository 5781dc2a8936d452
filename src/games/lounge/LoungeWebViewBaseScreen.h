#pragma once

#include <string>

namespace goldparlor {

/// The native side of the lounge's page. It shares the game view's Java class but not its state: the lounge has its
/// own calls, its own callbacks and its own count of hides. All static, main loop only.
class LoungeWebViewBaseScreen {
public:
    static constexpr const char* m_java_class = "com/velisto/vlsjavalib/NativeWebGameScreen";
    /// Posted for each message of the page: {"data": the parsed message, when it parses, "msg": its text}.
    static constexpr const char* kPageMessage = "kLoungeEventResponse";

    /// Only the address and the picture are used; the view takes the frame less the HUD height.
    static void LoadWebView(const std::string& url, const std::string& loadingImage, bool showFlag,
                            bool nativeViewFlag);
    static void SetHUDHeight(int height) { lounge_hudHeight = height; }
    static void CreateGameView() {}
    /// Counted: the view comes back once every hide is matched. Both do nothing before the first page of a run.
    static void ShowGame(bool flag);
    static void HideGame(bool flag);
    /// The page has loaded: the native HUD makes way for it.
    static void WebViewLoaded();
    static void ShowGameView();
    static void UnloadWebView();
    static void Reload(bool flag);
    /// Never logged: the start data carries the player's social access token.
    static void PostMessagesToTWMachine(const std::string& text);
    static void ClearGC();
    static void ShowHUDWithTransition();
    static void ViewInitialized();

    static const std::string& GetUrl() { return m_url; }
    static const std::string& GetLoadingImage() { return m_loading_image; }
    static bool IsViewMade() { return m_loaded; }
    static int GetHiddenCount() { return m_hidden_count; }

private:
    static inline std::string m_url;
    static inline std::string m_loading_image = "Logo.png";
    /// A page has been made in this run; never cleared.
    static inline bool m_loaded = false;
    static inline int m_hidden_count = 0;
    static inline int lounge_hudHeight = 0;
};

} // namespace goldparlor
