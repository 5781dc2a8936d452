/*
 * Forwards the mall page's calls to Java and keeps a little static state in front of them: the
 * address, whether a view was made, and how many hides are open. LoadWebView has to come before
 * ShowGame and HideGame take effect.
 */
#include "features/loyalty/LoyaltyMallBaseWebViewScreen.h"

#include "display/EngineUtils.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "jni/NativeWebGameScreenJni.h"

namespace tarnwick {

void LoyaltyMallBaseWebViewScreen::LoadWebView(const std::string& url, const std::string& loadingImage, bool flag) {
    m_url = url;
    m_loading_image = loadingImage;
    SetLoyaltyMallJni(true);
    const velisto::EngineUtils* device = velisto::EngineUtils::GetInstance();
    LoadLoyaltyMallJni(url, device->frameWidth, device->frameHeight, false, false, false, flag, 0);
    m_loaded = true;
    // A new view starts with no open hides, whatever the former one had left.
    m_hidden_count = 0;
}

void LoyaltyMallBaseWebViewScreen::ShowGame(bool) {
    if (!m_loaded) return;
    if (m_hidden_count > 0) --m_hidden_count;
    if (m_hidden_count == 0) ShowLoyaltyMallJni();
}

void LoyaltyMallBaseWebViewScreen::HideGame(bool) {
    if (!m_loaded) return;
    // Java is called on the first hide only: two hides and two shows count 1, 2, 1, 0, and the
    // view returns at 0.
    if (m_hidden_count == 0) HideLoyaltyMallJni();
    ++m_hidden_count;
}

void LoyaltyMallBaseWebViewScreen::UnloadWebView() { RemoveLoyaltyMallJni(); }

void LoyaltyMallBaseWebViewScreen::PostMessagesToTWMachine(const std::string& text) {
    // Parsed for the log line alone; the page gets the text unchanged.
    const Ref<EngineObject> message = velisto::VLSJSONParser::ParseDataWithoutAutorelease(text);
    engine::Log("TWHTML Data from adapter %s", tree::Text(message.Get(), "event").c_str());
    PostMessagesToLoyaltyMallJni(text);
}

void LoyaltyMallBaseWebViewScreen::SetActiveViewController() { SetActiveViewControllerLoyaltyMallJni(); }

void LoyaltyMallBaseWebViewScreen::ReSetActiveViewController() { ReSetActiveViewControllerLoyaltyMallJni(); }

void LoyaltyMallBaseWebViewScreen::SetScreenSize() { SetScreenSizeLoyaltyMallJni(); }

void LoyaltyMallBaseWebViewScreen::EvaluateScript() { EvaluateScriptLoyaltyMallJni(); }

} // namespace tarnwick
