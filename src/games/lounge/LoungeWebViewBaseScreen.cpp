#include "games/lounge/LoungeWebViewBaseScreen.h"

#include "casino/CasinoAccess.h"
#include "display/EngineUtils.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeAccess.h"
#include "games/web/WebviewBaseScreen.h"
#include "jni/NativeWebGameScreenJni.h"
#include "lobby/hud/TWGenericHud.h"

namespace goldparlor {
namespace {

using whitelabel::GenericHud;

/// The frame's height scaled by the share of the design height that the HUD leaves.
int ViewHeight(int hudHeight) {
    const velisto::EngineUtils* device = velisto::EngineUtils::GetInstance();
    if (device->screenHeight <= 0) return device->frameHeight;
    const float scale = static_cast<float>(device->frameHeight) / static_cast<float>(device->screenHeight);
    return static_cast<int>(scale * static_cast<float>(device->screenHeight - hudHeight));
}

void HideHud() {
    tarnwick::TWGenericHud* hud = GenericHud();
    if (!hud) return;
    hud->HideNativeHUD();
    hud->setIsHUDHidden(true);
}

/// The lounge's own rooms have no HUD, so the page's load and the screen's reveal take it away. A page opened straight
/// on a machine may report the machine loaded before either of them, though: hidden then, the machine would be played
/// without its HUD (no buy button, settings, piggy bank or level bar) until the player left it. Once the page shows a
/// machine, its HUD stays.
void HideHudUnlessAMachineIsOn() {
    if (Lounge().GetScreen() != GoldParlorScreenType::Gameplay) HideHud();
}

} // namespace

void LoungeWebViewBaseScreen::LoadWebView(const std::string& url, const std::string& loadingImage, bool, bool) {
    m_url = url;
    m_loading_image = loadingImage;
    SetGoldParlorViewJni(true);
    LoadLoungeJni(url, velisto::EngineUtils::GetInstance()->frameWidth, ViewHeight(lounge_hudHeight));
    m_loaded = true;
    m_hidden_count = 0;
}

void LoungeWebViewBaseScreen::ShowGame(bool) {
    if (!m_loaded) return;
    if (m_hidden_count > 0) --m_hidden_count;
    if (m_hidden_count != 0) return;
    tarnwick::TWGenericHud* hud = GenericHud();
    if (hud && !hud->getIsHUDHidden()) hud->ShowNativeHUD();
    ShowLoungeJni();
}

void LoungeWebViewBaseScreen::HideGame(bool) {
    if (!m_loaded) return;
    if (m_hidden_count == 0) {
        if (tarnwick::TWGenericHud* hud = GenericHud()) hud->HideNativeHUD();
        HideLoungeJni();
    }
    ++m_hidden_count;
}

void LoungeWebViewBaseScreen::WebViewLoaded() {
    HideHudUnlessAMachineIsOn();
    velisto::Post(dorodavir::WebviewBaseScreen::kNativeHudLoaded);
}

void LoungeWebViewBaseScreen::ShowGameView() { HideHudUnlessAMachineIsOn(); }

void LoungeWebViewBaseScreen::UnloadWebView() { RemoveLoungeJni(); }

void LoungeWebViewBaseScreen::Reload(bool) {
    if (m_loaded) ReloadLoungeJni("");
}

void LoungeWebViewBaseScreen::PostMessagesToTWMachine(const std::string& text) { PostMessagesToLoungeJni(text); }

void LoungeWebViewBaseScreen::ClearGC() { ClearGCJni(); }

void LoungeWebViewBaseScreen::ShowHUDWithTransition() { ShowHUDWithTransitionJni(); }

void LoungeWebViewBaseScreen::ViewInitialized() { ViewInitializedJni(); }

} // namespace goldparlor
