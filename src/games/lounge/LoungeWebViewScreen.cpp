#include "games/lounge/LoungeWebViewScreen.h"

#include "casino/CasinoAccess.h"
#include "core/TWNetworkEvents.h"
#include "engine/base/Log.h"
#include "foundation/ErrorReport.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeAccess.h"
#include "games/lounge/LoungeWebViewBaseScreen.h"
#include "games/web/PageMessageChecks.h"
#include "games/web/WebGameReports.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/device/TWGenericUtils.h"

#include <cstdlib>

namespace goldparlor {
namespace {

using velisto::VLSJSONParser;
using whitelabel::Casino;
using whitelabel::GenericHud;

constexpr char kHashKey[] = "hashValue";

// Any name that holds "volume" is an echo here.
bool IsEcho(const std::string& eventName) { return dorodavir::IsEchoedEvent(eventName, "volume"); }

void ReportVerificationError(const std::string& title, const std::string& message) {
    velisto::ReportError(title, message, velisto::GetSettings().verificationErrorOwner);
}

} // namespace

LoungeWebViewScreen::LoungeWebViewScreen(std::string url, std::string loadingImage, bool isSoundOn,
                                         bool useNativeWebView)
    : m_loadingImage(std::move(loadingImage)), m_loungeURL(std::move(url)), m_isSoundOn(isSoundOn),
      m_useNativeWebView(useNativeWebView) {
    Lounge().SetScreen(GoldParlorScreenType::MainLobby);
}

LoungeWebViewScreen::~LoungeWebViewScreen() { StopObservingAll(); }

void LoungeWebViewScreen::LoadContent() {
    LoungeWebViewBaseScreen::LoadWebView(m_loungeURL, m_loadingImage, true, m_useNativeWebView);
    LoungeWebViewBaseScreen::CreateGameView();
    if (tarnwick::TWGenericHud* hud = GenericHud()) hud->LoadNativeHUD(false, false);
    LoungeWebViewBaseScreen::SetHUDHeight(0);
    whitelabel::SetCasinoHudVisible(false);
    velisto::TWGenericUtils::SetAutomaticSleepModeDisable(true);
    RevealScreen();
    velisto::Observe(LoungeWebViewBaseScreen::kPageMessage, this, &LoungeWebViewScreen::HandleGameEvents);
    velisto::Observe(kOutOfMemory, this, &LoungeWebViewScreen::HandleOutOfMemory);
    velisto::Observe(tarnwick::TWNetworkEvents::NetworkConnectionGain(), this, &LoungeWebViewScreen::NetworkRegained);
    // The first lobby the page reports is an entry, the later ones returns.
    Lounge().SetEnteringScreen(true);
    Lounge().SetEnteringVIP(true);
    whitelabel::GameDelegate().setIsGoldParlorActive(true);
}

void LoungeWebViewScreen::ScreenRevealed() {
    LoungeWebViewBaseScreen::ShowGameView();
    Casino().NotifyLoadingCompleteToCasino();
}

void LoungeWebViewScreen::StopObservingAll() {
    velisto::StopObserving(LoungeWebViewBaseScreen::kPageMessage, this);
    velisto::StopObserving(kOutOfMemory, this);
    velisto::StopObserving(tarnwick::TWNetworkEvents::NetworkConnectionGain(), this);
}

void LoungeWebViewScreen::UnloadContent() {
    tarnwick::TWGenericHud* hud = GenericHud();
    // A machine's unload may have taken the page down already; what follows the page is done every time.
    if (!isWebviewUnloaded) {
        StopObservingAll();
        LoungeWebViewBaseScreen::UnloadWebView();
        if (hud) {
            hud->setIsHUDHidden(false);
            hud->ShowNativeHUD();
        }
        whitelabel::GameDelegate().setIsGoldParlorActive(false);
        isWebviewUnloaded = true;
    }
    if (hud) hud->HideWebGameHUD(false);
    Casino().DisableAllHUDButtons();
    if (tarnwick::TWSideMenuManager* sideMenu = tarnwick::TWGame::GetSideMenuManager()) {
        sideMenu->RemoveSideMenu();
        sideMenu->setCreateSideMenuOnMachineLoad(true);
        sideMenu->CreateSideMenu(false, false);
    }
    whitelabel::SetCasinoHudVisible(true);
}

void LoungeWebViewScreen::Update(std::int64_t time) { Casino().UpdateHUD(time); }

void LoungeWebViewScreen::Draw() { Casino().DrawHUD(); }

bool LoungeWebViewScreen::HandleTouchAtX(int x, int y) {
    Casino().HandleHUDTouchStart(x, y);
    return true;
}

bool LoungeWebViewScreen::HandleTouchMoveAtX(int x, int y) {
    Casino().HandleHUDTouchMove(x, y);
    return true;
}

bool LoungeWebViewScreen::HandleTouchEndAtX(int x, int y) {
    Casino().HandleHUDTouchEnd(x, y);
    return true;
}

void LoungeWebViewScreen::HandleBackButton() { Casino().TriggerMachineEvent("ExitGamePopup", 0, 0); }

void LoungeWebViewScreen::HandleOutOfMemory() {
    Casino().ProcessTWHTMLEvents(tree::MakeDictionary({{"event", "out_of_memory"}}));
}

void LoungeWebViewScreen::NetworkRegained() { Lounge().Reload(false); }

void LoungeWebViewScreen::HandleGameEvents(EngineDictionary* payload) {
    if (!payload) return;
    if (!m_isFirstMessageHandled) {
        m_isFirstMessageHandled = true;
        if (velisto::TWGenericUtils::GetPlatform() == "iphone") {
            Lounge().HideGame(true);
            Lounge().ShowGame(true);
        }
    }
    EngineDictionary* data = tree::Dictionary(payload, "data");
    const std::string rawText = tree::Text(payload, "msg");
    if (data && tree::Has(data, kHashKey)) return HandleSignedMessage(data, rawText);
    HandleSpinGameMessage(data, rawText);
}

void LoungeWebViewScreen::HandleSignedMessage(EngineDictionary* data, const std::string& rawText) {
    const std::string eventName = tree::Text(data, "event");
    // Echoes can carry the player's social access token, so they are dropped unlogged.
    if (IsEcho(eventName)) return;
    const std::string messageJson = VLSJSONParser::GetJsonString(data);
    engine::Log("EVENT : %s", messageJson.c_str());

    const long long stamp = std::atoll(tree::Text(data, "timeStamp").c_str());
    if (stamp <= Lounge().GetLastEventTimeStamp()) {
        return ReportVerificationError("Timestamp Error TWHTML5",
                                       engine::Format("Skipped event: %s | Last tracked event: %s", messageJson.c_str(),
                                                      m_lastTrackedEvent.c_str()));
    }
    const std::string receivedHash = tree::Text(data, kHashKey);
    const std::string expected = GoldParlorManager::GetTWHashValue(
        Lounge().GetEventHashKey() + "|" + dorodavir::WithoutHashMember(rawText, receivedHash),
        whitelabel::PlayerKey());
    if (receivedHash != expected) {
        return ReportVerificationError("Hash Mismatch TWHTML5",
                                       engine::Format("Hash: %s | Skipped event: %s", expected.c_str(),
                                                      dorodavir::EscapedForReport(messageJson).c_str()));
    }
    Lounge().SetEventLastTimeStamp(stamp);
    m_lastTrackedEvent = messageJson;
    ProcessTWHTMLEvents(eventName, data);
}

void LoungeWebViewScreen::HandleSpinGameMessage(EngineDictionary* data, const std::string& rawText) {
    if (data && tree::Has(data, "id") && tree::Has(data, "data")) return HandleIdMessage(data);
    if (data && tree::Has(data, "action")) return HandleActionMessage(data);
    if (data && tree::Has(data, "state")) return HandleStateMessage(data);
    HandleEventMessage(data, rawText);
}

} // namespace goldparlor
