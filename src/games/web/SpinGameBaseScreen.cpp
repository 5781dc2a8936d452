/*
 * Runs the engine side of one open web game. Construction writes the betting script, loads the
 * HUD, makes the web view and then starts observing page messages, network return and renderer
 * loss; unloading stops the observers and takes the view down. DisplayWebView starts a timed hold
 * on the HUD's buttons, which Update counts down. Touches and drawing go to the casino HUD, and
 * page failures are passed to the casino in the form of page messages.
 */
#include "games/web/SpinGameBaseScreen.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWNetworkEvents.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/web/GamePackageType.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/device/TWGenericUtils.h"

namespace dorodavir {
namespace {

using tarnwick::TWGame;

using whitelabel::Casino;
using whitelabel::GenericHud;

// The opening bracket is the one character present before the first bet, so a comma is added only
// from the second on: bets 10 and 20 give "[10,20]", an empty list "[]".
std::string BetListText(const EngineArray* bets) {
    std::string text = "[";
    for (const EngineObject* bet : tree::Children(bets))
        text += (text.size() > 1 ? "," : "") + std::to_string(tree::Int(bet));
    return text + "]";
}

} // namespace

// Works on its own copy of the launch record, so the index and script written here don't reach the
// caller's, though the bet list is shared. The height argument is unused: the height is asked of
// the HUD itself.
SpinGameBaseScreen::SpinGameBaseScreen(std::string screenName, SpinEnvironment environment,
                                       const SGMachineParams& launchRecord, GameType gameType, int /*hudHeight*/,
                                       std::string loadingImage)
    : SpinRoundState(gameType), m_screenName(std::move(screenName)), m_environment(environment),
      m_launchRecord(launchRecord), m_loadingImage(std::move(loadingImage)) {
    BuildBettingScript();
    tarnwick::TWGenericHud* hud = GenericHud();
    if (hud) hud->LoadNativeHUD(m_launchRecord.isPortrait, false);
    // Read after LoadNativeHUD and handed on before MakeView loads the page. In-house games, and a
    // missing HUD, get 0.
    m_hudHeight = IsInHouse(m_launchRecord.packageType) || !hud ? 0 : static_cast<int>(hud->GetNativeHUDHeight());
    WebviewBaseScreen::SetHUDHeight(m_hudHeight);
    MakeView();

    RevealScreen();
    velisto::Observe(WebviewBaseScreen::kPageMessage, this, &SpinGameBaseScreen::HandleGameEvents);
    velisto::Observe(tarnwick::TWNetworkEvents::NetworkConnectionGain(), this, &SpinGameBaseScreen::NetworkRegained);
    velisto::Observe(WebviewBaseScreen::kRendererGone, this, &SpinGameBaseScreen::HandleWebviewProcessTermination);
    velisto::TWGenericUtils::SetAutomaticSleepModeDisable(true);
    if (whitelabel::HudVisibleInConfig()) whitelabel::SetCasinoHudVisible(false);
    Casino().setIsWebGameUnloaded(false);
    if (!IsInHouse(m_launchRecord.packageType)) SpinGameManager::ForceRefreshToken();
}

// Covers a screen destroyed without UnloadContent, so no observer is left pointing at it.
SpinGameBaseScreen::~SpinGameBaseScreen() { StopObservingAll(); }

void SpinGameBaseScreen::BuildBettingScript() {
    int index = 0;
    const std::vector<Ref<EngineObject>> bets = tree::Children(m_launchRecord.betList);
    for (std::size_t position = 0; position < bets.size(); ++position) {
        // The last matching bet wins, and index 0 stands when none matches. With bets 10, 20, 50
        // and a default of 20, the script carries coins [10,20,50] and coins_index 1; a default of
        // 30 gives coins_index 0.
        if (tree::Int(bets[position]) == static_cast<int>(m_launchRecord.defaultBet))
            index = static_cast<int>(position);
    }
    m_launchRecord.defaultBetIndex = index;
    // The page answers this post with its "loaded"; the target origin is any.
    m_launchRecord.slotMachineConfig =
        "window.postMessage(JSON.stringify({ event: 'betting', coins: " + BetListText(m_launchRecord.betList) +
        ", coins_index: " + std::to_string(index) + ", denom: [1] }), \"*\");";
}

void SpinGameBaseScreen::MakeView() {
    const SGMachineParams& record = m_launchRecord;
    // The reference above names this same record, so the request below reads the cleared value.
    m_launchRecord.needsNativeHUD = false;
    WebViewRequest request;
    request.name = m_screenName;
    request.token = SpinGameManager::GetToken();
    request.userId = TWGame::GetUserDataManager()->GetUserIdWithPrefix();
    request.casinoName = record.casinoName;
    request.loadingImage = m_loadingImage;
    request.environment = m_environment;
    request.soundOn = record.soundOn;
    request.packageType = record.packageType;
    request.launchUrl = record.launchUrl;
    request.isPortrait = record.isPortrait;
    request.needsNativeHUD = record.needsNativeHUD;
    request.useWideScreenLayout = record.useWideScreenLayout;
    request.useNativeAndroidWebView = record.useNativeAndroidWebView;
    request.viewMode = record.viewMode;
    request.dodImageUrl = record.dodImageUrl;
    request.dodUserName = record.dodUserName;
    request.sfxOn = record.sfxOn;
    request.musicOn = record.musicOn;
    request.dualOrientation = record.dualOrientation;
    request.isTWAristocrat = record.isTWAristocrat;
    WebviewBaseScreen::LoadWebView(request);
}

void SpinGameBaseScreen::LoadContent() {
    RevealScreen();
    m_reloadAtOutOfCoins = IsMachineReloadAtOoc(m_launchRecord.packageType);
}

bool SpinGameBaseScreen::IsMachineReloadAtOoc(GamePackageType packageType) {
    const auto platform = whitelabel::PlatformData();
    // Without platform data the answer is yes, for any package type.
    return !platform || platform->ReloadsWhenOutOfCoins(static_cast<int>(packageType));
}

void SpinGameBaseScreen::DisplayWebView() {
    WebviewBaseScreen::WebViewLoaded();
    tarnwick::TWGenericHud* hud = GenericHud();
    if (hud && !hud->getIsHUDHidden()) hud->ShowWebGameHUD();
    // A page that has already reported itself loaded gets no hold; otherwise its buttons would be
    // locked with only the countdown to free them.
    if (WebviewBaseScreen::GetGameLoaded()) return;
    if (hud) {
        hud->setIsHUDEnabled(false);
        hud->DisableHudButtons();
    }
    m_isHudLocked = true;
    m_hudUnlockCountdown = kHudUnlockUpdates;
}

void SpinGameBaseScreen::Update(std::int64_t time) {
    // The countdown moves only while the hold is on. Starting from 300, the 300th update brings it
    // to 0 and the 301st, at -1, ends the hold.
    if (m_isHudLocked && --m_hudUnlockCountdown < 0) {
        m_isHudLocked = false;
        tarnwick::TWGenericHud* hud = GenericHud();
        // The HUD may have been enabled by other means during the hold, and is then left as it is.
        if (hud && !hud->getIsHUDEnabled()) hud->EnableHudButtons();
    }
    Casino().UpdateHUD(time);
}

void SpinGameBaseScreen::ScreenRevealed() {
    Casino().NotifyLoadingCompleteToCasino();
    // The reveal counts as one load; the page's machine_loaded message adds the next.
    CountLoadAndAllowRotation();
    if (!WebviewBaseScreen::GetGameLoaded() && whitelabel::HudVisibleInConfig()) whitelabel::SetCasinoHudVisible(false);
}

void SpinGameBaseScreen::Draw() { Casino().DrawHUD(); }

// Answers true whatever the HUD did with the touch, as the move and end handlers do.
bool SpinGameBaseScreen::HandleTouchAtX(int x, int y) {
    Casino().HandleHUDTouchStart(x, y);
    return true;
}

bool SpinGameBaseScreen::HandleTouchMoveAtX(int x, int y) {
    Casino().HandleHUDTouchMove(x, y);
    return true;
}

bool SpinGameBaseScreen::HandleTouchEndAtX(int x, int y) {
    Casino().HandleHUDTouchEnd(x, y);
    return true;
}

void SpinGameBaseScreen::HandleBackButton() { Casino().TriggerMachineEvent("ExitGamePopup", 0, 0); }

// Mirrors the three registrations in the constructor; an observer added there needs its line here
// as well.
void SpinGameBaseScreen::StopObservingAll() {
    velisto::StopObserving(WebviewBaseScreen::kPageMessage, this);
    velisto::StopObserving(tarnwick::TWNetworkEvents::NetworkConnectionGain(), this);
    velisto::StopObserving(WebviewBaseScreen::kRendererGone, this);
}

void SpinGameBaseScreen::UnloadContent() {
    tarnwick::TWGenericHud* hud = GenericHud();
    if (hud) hud->RefreshHUD(true);
    velisto::TWGenericUtils::SetAutomaticSleepModeDisable(false);
    // The observers go before the view, so nothing posted during its teardown reaches this screen.
    StopObservingAll();
    WebviewBaseScreen::UnloadWebView();
    m_loadCount = 0;
    // Gives up this screen's hold on the shared ladder once, even if unloading runs again.
    if (!betListGivenUp) {
        m_launchRecord.betList = nullptr;
        betListGivenUp = true;
    }
    if (!Casino().getIsWebGameUnloaded()) Casino().setIsWebGameUnloaded(true);

    const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    // Decides how much of the lobby comes back. With a machine still active the side menu is left
    // alone; with none, or no delegate, it is removed and built anew.
    const bool machineOpen = delegate && delegate->getActiveMachine();
    if (hud) hud->HideWebGameHUD(!machineOpen);
    Casino().DisableAllHUDButtons();
    if (!machineOpen) {
        if (tarnwick::TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) {
            sideMenu->RemoveSideMenu();
            sideMenu->setCreateSideMenuOnMachineLoad(true);
            sideMenu->CreateSideMenu(false, false);
        }
    }
    whitelabel::SetCasinoHudVisible(true);
}

void SpinGameBaseScreen::UnloadMachineInitiated() {
    if (tarnwick::TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->HideSideMenu();
}

void SpinGameBaseScreen::ForceUnloadWebView() { WebviewBaseScreen::UnloadWebView(); }

// The event and type are the pair that SCCCasinoInterface::HandleWebviewFailure looks for, so this
// error takes the same path as one logged by the page.
void SpinGameBaseScreen::HandleErrorEventFromWebview() {
    Casino().ProcessTWHTMLEvents(tree::MakeDictionary({{"event", "log_error"}, {"type", "UncaughtError"}}));
}

void SpinGameBaseScreen::NetworkRegained() { SpinGameManager::Reload(false); }

// Uses the event name that the casino interface treats like running out of memory.
void SpinGameBaseScreen::HandleWebviewProcessTermination() {
    Casino().ProcessTWHTMLEvents(tree::MakeDictionary({{"event", "webview_terminated"}}));
}

} // namespace dorodavir
