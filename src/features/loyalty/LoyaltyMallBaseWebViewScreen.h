#pragma once

#include <string>

namespace tarnwick {

/// The native side of the loyalty mall's page, in the game view's Java class. All static, main loop only.
class LoyaltyMallBaseWebViewScreen {
public:
    static constexpr const char* m_java_class = "com/velisto/vlsjavalib/NativeWebGameScreen";
    /// Posted for each message of the page: {"data": the parsed message, when it parses, "msg": its text}.
    static constexpr const char* kPageMessage = "kLoyaltyMallEventResponse";
    static constexpr const char* kPageLoaded = "LOYALTY_MALL_WEBVIEW_LOADED";
    static constexpr const char* kPageFailed = "WEBVIEW_LOAD_FAILED";

    /// Only the address is passed on; the view takes the whole frame. The picture and the flag are only kept.
    static void LoadWebView(const std::string& url, const std::string& loadingImage, bool flag);
    /// Counted: the view comes back once every hide is matched. Both do nothing before the first mall of a run.
    static void ShowGame(bool flag);
    static void HideGame(bool flag);
    static void UnloadWebView();
    /// Logs the event's name only: the messages carry the session id, the e-mail and the club number.
    static void PostMessagesToTWMachine(const std::string& text);

    // Hooks that this platform leaves empty.
    static void ShowGameView() {}
    static void SetActiveViewController();
    static void ReSetActiveViewController();
    static void SetScreenSize();
    static void EvaluateScript();

    static const std::string& GetUrl() { return m_url; }
    static bool IsViewMade() { return m_loaded; }
    static int GetHiddenCount() { return m_hidden_count; }

private:
    static inline std::string m_url;
    static inline std::string m_loading_image = "Logo.png";
    /// A mall view has been made in this run; never cleared.
    static inline bool m_loaded = false;
    static inline int m_hidden_count = 0;
};

} // namespace tarnwick
