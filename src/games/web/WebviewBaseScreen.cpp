/*
 * Drives the native web view that shows a web game, passing each step on through JNI. LoadWebView
 * turns a request into its provider's page address and loads it at the frame size less the HUD
 * height. It sets m_loaded at its end, and showing, hiding, reloading and the main volume do
 * nothing before that. m_hidden_count lets several callers hide the page independently, and a
 * rotation reads it too, so that a rebuilt HUD does not appear over a hidden page. The HUD can be
 * absent, so its pointer is tested before use.
 */
#include "games/web/WebviewBaseScreen.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "engine/base/Log.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "games/loaders/TriviaMachineLoader.h"
#include "games/web/GamePackageType.h"
#include "games/web/SpinGameManager.h"
#include "jni/NativeWebGameScreenJni.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/device/TWGenericUtils.h"

#include <cstdio>

namespace dorodavir {
namespace {

using tarnwick::TWGame;

constexpr const char* kPlayerIdMark = "<PlayerID>";
constexpr const char* kProfilePictureSize = "large";
constexpr int kProfilePictureSide = 150;

using whitelabel::GenericHud;

bool HasActiveMachine() {
    const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    return delegate && delegate->getActiveMachine();
}

/// The trivia game opens no machine, yet its page has the machine's HUD over it, which must go and come back with
/// the page: the HUD is drawn above every popup, and would hide the title and the close button of one laid over it.
bool PageHasHud() {
    const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    return HasActiveMachine() ||
           (delegate && delegate->getActiveScreenName() == whitelabel::TriviaMachineLoader::kScreenName);
}

/// Letters, digits and "-_.~" stay; every other byte becomes "%XX".
std::string PercentEncode(const std::string& text) {
    std::string encoded;
    // The byte is taken as unsigned because std::isalnum is undefined for negative values other
    // than EOF, and a negative char would print as more than two hex digits. A space becomes
    // "%20", and a UTF-8 "é" (bytes C3 A9) becomes "%C3%A9".
    for (const unsigned char byte : text) {
        const bool unreserved = std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (unreserved) {
            encoded += static_cast<char>(byte);
        } else {
            // Room for "%", two hex digits and the terminating zero.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            encoded += escape;
        }
    }
    return encoded;
}

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // Text without the mark comes back unchanged, and a second mark would stay as it is.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string DoubleOrNothingAddress(const WebViewRequest& request) {
    std::string displayName = request.dodUserName;
    std::string imageUrl = request.dodImageUrl;
    tarnwick::TWFacebookAdapter* social = tarnwick::TWFacebookAdapter::GetInstance();
    // The name and picture in the request serve only players who are not logged in to Facebook; a
    // login replaces both.
    if (social->IsLoggedIn()) {
        displayName = social->GetUserName();
        imageUrl = velisto::VLSUtils::GetFacebookProfilePicURL(request.userId, kProfilePictureSize, kProfilePictureSide,
                                                               kProfilePictureSide);
    }
    // The display name is the player's own text, so it is encoded like the device model to keep the query whole.
    return request.launchUrl + "?casinoId=" + request.casinoName + "&playerId=" + request.userId +
           "&sessionToken=" + request.token + "&displayName=" + PercentEncode(displayName) + "&imageUrl=" + imageUrl +
           "&androidDeviceModel=" + PercentEncode(velisto::TWGenericUtils::GetDeviceModel()) +
           "&androidRAM=" + velisto::TWGenericUtils::GetTotalMemory() +
           "&platform=" + velisto::TWGenericUtils::GetPlatform();
}

} // namespace

std::string WebviewBaseScreen::DecorateAddress(const WebViewRequest& request) {
    // Token "T", user "U" and casino "C" give "T!U!C", which the Connector and Roc2 pages receive
    // as one playerid value.
    const std::string player = request.token + "!" + request.userId + "!" + request.casinoName;
    switch (request.packageType) {
    case GamePackageType::None: return {};
    case GamePackageType::Connector:
        return std::string(kLoopbackBase) + request.name + "/index.html?playerid=" + player;
    case GamePackageType::Aristocrat: return ReplaceFirst(request.launchUrl, kPlayerIdMark, request.userId);
    case GamePackageType::Roc3:
        // The first parameter is added with "&", so the launch address must already contain a "?".
        // The DoubleOrNothing address is the reverse: it adds the "?" itself.
        return request.launchUrl + "&sessionToken=" + request.token + "&site=" + request.casinoName +
               "&playerId=" + request.userId;
    // Nothing is put between the launch address and the name, so the launch address must bring its
    // own separator, such as a closing slash.
    case GamePackageType::Roc2: return request.launchUrl + request.name + "?playerid=" + player;
    case GamePackageType::DoubleOrNothing: return DoubleOrNothingAddress(request);
    default: return request.launchUrl;
    }
}

void WebviewBaseScreen::LoadWebView(const WebViewRequest& request) {
    // These fields change even when the request is refused below, so a refused load leaves m_url
    // empty and the casino, loading image and layout of the new request in place.
    gameLoaded = false;
    m_url.clear();
    m_casino = request.casinoName;
    m_loading_image = request.loadingImage;
    m_useWideScreenLayout = request.useWideScreenLayout;
    m_isTWAristocrat = request.isTWAristocrat;
    engine::Log("LoadWebView");

    const GamePackageType type = request.packageType;
    const bool namedByProvider = type == GamePackageType::Aristocrat || type == GamePackageType::Roc3;
    // A user id is required for every type, but a token only for Connector. A name is required
    // except for Aristocrat and Roc3, whose addresses are built without it.
    if ((request.token.empty() && type == GamePackageType::Connector) || (request.name.empty() && !namedByProvider) ||
        request.userId.empty()) {
        return;
    }
    m_js_game_type = type;
    m_volume = request.soundOn;
    sfx_volume = request.sfxOn;
    music_volume = request.musicOn;
    m_url = DecorateAddress(request);

    engine::Log("m_hudHeight:   %d", m_hudHeight);
    const velisto::EngineUtils* device = velisto::EngineUtils::GetInstance();
    // The page gets the frame height less the HUD: 1920 with a HUD of 120 leaves 1800.
    LoadGameJni(m_url, device->frameWidth, device->frameHeight - m_hudHeight, request.needsNativeHUD,
                type == GamePackageType::Aristocrat, request.useWideScreenLayout, request.useNativeAndroidWebView,
                request.viewMode, request.dualOrientation);
    ShowGame(false);
    m_loaded = true;
    // A fresh page counts as shown, so hides left over from an earlier page do not have to be
    // undone first.
    m_hidden_count = 0;
}

void WebviewBaseScreen::ShowGame(bool withHUD) {
    if (!m_loaded) return;
    // Each show undoes one hide, and only the one that brings the count to zero reaches the page.
    // After two hides the first show goes from 2 to 1 and returns, and the second shows the page.
    // At zero the count stays there, so an extra show cannot cancel a later hide.
    if (m_hidden_count > 0) --m_hidden_count;
    if (m_hidden_count != 0) return;
    ShowGameJni();
    tarnwick::TWGenericHud* hud = GenericHud();
    // The HUD returns only if this last show asks for it; the value of withHUD in earlier, still
    // nested shows has no effect.
    if (PageHasHud() && withHUD && hud && !hud->getIsHUDHidden()) hud->ShowNativeHUD();
}

void WebviewBaseScreen::HideGame(bool) {
    if (!m_loaded) return;
    // Only the first of several nested hides touches the page and the HUD; the later ones just
    // raise the count. The bool argument is ignored.
    if (m_hidden_count == 0) {
        HideGameJni();
        tarnwick::TWGenericHud* hud = GenericHud();
        if (PageHasHud() && hud) hud->HideNativeHUD();
    }
    ++m_hidden_count;
}

void WebviewBaseScreen::UnloadWebView() {
    RemoveGameJni();
    gameLoaded = false;
}

void WebviewBaseScreen::WebViewLoaded() {
    // Without a HUD the notification and the loading-completed call below still go out, so loading
    // does not depend on it.
    if (tarnwick::TWGenericHud* hud = GenericHud()) {
        hud->BringNativeViewToFront();
        hud->EnableHudButtons();
        hud->RefreshHUD(false);
        hud->SetViewVisiblity("LevelUpToast", false);
    }
    velisto::Post(kNativeHudLoaded);
    TWGame::GetInstance()->HTMLGameLoadingCompleted();
}

void WebviewBaseScreen::RemoveLoadingView() {
    velisto::Post(kPageLoaded);
    if (tarnwick::TWGenericHud* hud = GenericHud()) hud->RefreshHUD(true);
}

void WebviewBaseScreen::SetVolume(bool on) {
    // Before a load the switch is dropped, not remembered. The music and effects setters below
    // have no such check and store their value at any time.
    if (!m_loaded) return;
    SetVolumeJni(on);
    m_volume = on;
}

void WebviewBaseScreen::SetMusicVolume(bool on) {
    SetMusicVolumeJni(on);
    music_volume = on;
}

void WebviewBaseScreen::SetSFXVolume(bool on) {
    SetSFXVolumeJni(on);
    sfx_volume = on;
}

// Sends the three remembered switches to the page again. LoadWebView only stores the values of its
// request, so this is the call that passes them on.
void WebviewBaseScreen::SetVolumeStatus() {
    SetVolumeJni(m_volume);
    SetMusicVolumeJni(music_volume);
    SetSFXVolumeJni(sfx_volume);
}

void WebviewBaseScreen::SetSlotMachineConfiguration(const std::string& script) {
    if (m_loaded) SetSlotMachineConfigurationJni(script);
}

void WebviewBaseScreen::PostMessagesToTWMachine(const std::string& text) { PostMessagesToTWMachineJni(text); }

std::string WebviewBaseScreen::ReloadValue() {
    // Only RisingDigital pages get a value, the current server time, which differs between reloads
    // made at different seconds. Other types reload with an empty one.
    if (m_js_game_type != GamePackageType::RisingDigital) return {};
    return std::to_string(TWGame::GetUserDataManager()->GetCurrentServerTime());
}

void WebviewBaseScreen::Reload(bool) {
    // In-house games ignore this reload unless the request marked them with isTWAristocrat;
    // ForceReload does not look at the type.
    if (!m_loaded || (IsInHouse(m_js_game_type) && !m_isTWAristocrat)) return;
    ReloadJni(ReloadValue());
}

void WebviewBaseScreen::ForceReload(bool onlyIfNotLoaded) {
    // With onlyIfNotLoaded set, a page whose gameLoaded is true is left alone; without it, the
    // reload goes ahead either way.
    if (!m_loaded || (onlyIfNotLoaded && gameLoaded)) return;
    ReloadJni(ReloadValue());
}

void WebviewBaseScreen::LoadURLInBackground(const std::string& address) { LoadURLInBackgroundJNI(address); }

void WebviewBaseScreen::UnloadURLInBackground() { UnloadURLInBackgroundJNI(); }

void WebviewBaseScreen::EnableAutoRotate() { EnableAutoRotateJNI(); }

void WebviewBaseScreen::DisableAutoRotate() { DisableAutoRotateJNI(); }

void WebviewBaseScreen::DisableAutoRotateOnPortrait() { DisableAutoRotateOnPortraitJNI(); }

void WebviewBaseScreen::DidRotateView(bool isPortrait) {
    const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    whitelabel::TrackGUIAction("screen_rotate", isPortrait ? "portrait" : "landscape", "",
                               delegate ? delegate->getActiveScreenName() : "");
    velisto::EngineUtils* device = velisto::EngineUtils::GetInstance();
    device->setIsCurrentAutoRotateLayoutPortrait(isPortrait);
    // The page is told of the new frame size only while a machine is open, since the message
    // carries the machine's name.
    if (const tarnwick::TWMachineVO* machine = delegate ? delegate->getActiveMachine() : nullptr) {
        SpinGameManager::NotifyOrientationChange(static_cast<float>(device->frameWidth),
                                                 static_cast<float>(device->frameHeight),
                                                 TWGame::GetUserDataManager()->GetUserIdWithPrefix(), machine->name);
    }
    // Must run before the height is read below, because it loads the HUD for the new orientation.
    // Measured earlier, the web view would be sized for the old one.
    CompletedViewRotation(isPortrait);

    tarnwick::TWGenericHud* hud = GenericHud();
    if (!hud) return;
    hud->RefreshHUD(false);
    // The height is cut to whole units, so 120.8 becomes 120, and it is kept for the next
    // LoadWebView as well.
    m_hudHeight = static_cast<int>(hud->GetNativeHUDHeight());
    UpdateWebviewSizeJNI(device->frameWidth, device->frameHeight - m_hudHeight);
}

void WebviewBaseScreen::CompletedViewRotation(bool isPortrait) {
    tarnwick::TWGenericHud* hud = GenericHud();
    if (!hud) return;
    hud->HideWebGameHUD(false);
    hud->LoadNativeHUD(isPortrait, false);
    tarnwick::TWCasinoManager* casinoManager = tarnwick::TWCasinoManager::GetInstance();
    hud->getIsHUDEnabled() ? casinoManager->EnableAllHUDButtons() : casinoManager->DisableAllHUDButtons();
    tarnwick::TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager();
    // The HUD has just been loaded anew, so it has to be hidden again while the page is hidden;
    // otherwise it would lie over whatever covers the page. The side menu follows the HUD, except
    // that a forced hide keeps it away even when the page is visible.
    if (m_hidden_count != 0) {
        hud->HideNativeHUD();
        if (sideMenu) sideMenu->HideSideMenu();
    } else {
        hud->ShowNativeHUD();
        if (sideMenu && !sideMenu->getForceHideSideMenu()) sideMenu->ShowSideMenu();
    }
    hud->RefreshHUD(false);
}

} // namespace dorodavir
