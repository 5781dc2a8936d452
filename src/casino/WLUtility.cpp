/*
 * A shared helper that holds small pieces of casino state and passes the player's coins on to the
 * HUD, the web games and the lounge. It is created on first use through a replaceable factory and
 * then listens for reload, orientation and purchase notifications. Some state is left by one call
 * for a later one: a reload request only raises a mark, and a held-back result is sent when the
 * orientation changes.
 */
#include "casino/WLUtility.h"

#include "casino/CasinoAccess.h"
#include "casino/MachineIds.h"
#include "data/config/PlatformDataVO.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "features/social/TWFacebookEvents.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/GamePackageType.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/sales/TWSalesManager.h"
#include "ui/popups/DummyPopup.h"

#include <algorithm>

using namespace tarnwick;
using namespace velisto;
using dorodavir::GamePackageType;
using dorodavir::SpinGameManager;

namespace whitelabel {
namespace {

constexpr char kOrientationChanged[] = "DeviceOrientationChangedNotification";
constexpr char kSalesPopupSource[] = "sales_popup";

WLUtility::Factory installedFactory = [] { return new WLUtility; };

Ref<WLUtility>& UtilityInstance() {
    // Allocated and never freed, so no destructor runs on it at program exit; DestroyInstance
    // empties the reference instead.
    static auto* instance = new Ref<WLUtility>;
    return *instance;
}

const char* LayoutDeviceWord() {
    const EngineUtils* device = EngineUtils::GetInstance();
    // The iPad test comes first, and a device that is neither iPad nor iPhone5 uses the iPhone4
    // layouts.
    if (device->getIsIPad()) return "iPad";
    return device->getIsIPhone5() ? "iPhone5" : "iPhone4";
}

bool HasTexture(const std::string& sheetName) {
    static constexpr const char* kEndings[] = {"-hd.png", "-hd.jpg", "-hd.jpeg"};
    const std::string path = engine::files::FullPath(sheetName);
    return std::any_of(std::begin(kEndings), std::end(kEndings),
                       [&](const char* ending) { return VLSFileSaverAdapter::FileExistAtPath(path + ending); });
}

void RollHudCoinsToBalance() {
    if (TWGenericHud* hud = GenericHud()) hud->SetPrimaryCurrencyInHUD("PrimaryCurrency", PlayerRecord().coins, true);
}

} // namespace

WLUtility::WLUtility() {
    Observe(kForceReloadNotification, this, &WLUtility::OnForceReloadRequested);
    Observe(kOrientationChanged, this, &WLUtility::OnOrientationChanged);
    Observe(kSurfacingAfterPurchase, this, &WLUtility::HandleSurfacingAfterPurchase);
}

WLUtility* WLUtility::GetInstance() {
    Ref<WLUtility>& instance = UtilityInstance();
    // The factory returns a new object as a plain pointer, and Adopt takes it over. After
    // DestroyInstance the next call builds a fresh helper.
    if (!instance) instance = Ref<WLUtility>::Adopt(installedFactory());
    return instance;
}

void WLUtility::DestroyInstance() { UtilityInstance() = nullptr; }

// Takes effect at the next creation; a helper that already exists stays.
void WLUtility::SetFactory(Factory factory) { installedFactory = factory; }

// Clears held state only; the instance and its notification observers stay in place.
void WLUtility::Purge() {
    dummyPopup = nullptr;
    moveSurfacingToNextSession = false;
    texturesToRetain = nullptr;
    scratchers.clear();
    forceReload = false;
    freeSpinsEndedMachine.clear();
}

void WLUtility::OnForceReloadRequested() {
    // Requests that arrive while the game is still loading are dropped, not kept for later.
    if (TWGame::GetInstance()->getGameLoadingCompleted()) forceReload = true;
}

void WLUtility::OnOrientationChanged() {
    if (!notifyResultAfterDoD) return;
    Casino().NotifyResultToCasino(nullptr);
    // Cleared after sending, so that a held-back result is reported for one orientation change and
    // not for each later one.
    notifyResultAfterDoD = false;
}

void WLUtility::AddDummyPopup(float alpha) {
    const auto popup = MakeRef<DummyPopup>(alpha);
    dummyPopup = popup.Get();
    VLSScreenManager::GetInstance()->AddScreen(popup);
}

void WLUtility::RemoveDummyPopup() {
    if (dummyPopup) dummyPopup->ClosePopUp();
    dummyPopup = nullptr;
}

// Counts the numbered texture sheets that belong to a layout, from 00 up to the first gap: with
// _00 and _01 present and _02 missing the result is 2, even if _03 exists. A missing layout file
// is reported as an error and gives 0; a layout without a screenName gives 0 with no report.
unsigned WLUtility::GetTextureCountForLayout(Text layoutPath) {
    const std::string file = engine::Format("%s_layout_%s.json", layoutPath.c_str(), LayoutDeviceWord());
    if (!VLSFileSaverAdapter::FileExistAtPath(file)) {
        ReportErrorFromMainThread("File Unavailable", engine::Format("File %s unavailable", file.c_str()));
        return 0;
    }

    const EngineObject* layout = VLSJSONParser::ParseData(VLSFileSaverAdapter::GetFileFileContent(file));
    const std::string screenName = tree::Text(layout, "screenName");
    if (screenName.empty()) return 0;

    const std::string sheetPrefix = engine::files::FolderOf(layoutPath) + screenName;
    unsigned count = 0;
    while (HasTexture(engine::Format("%s_%02u", sheetPrefix.c_str(), count))) ++count;
    return count;
}

void WLUtility::OpenSweepstakePolicy() {
    const auto platform = whitelabel::PlatformData();
    if (platform && !platform->sweepStakesPolicyLink.empty()) TWGenericUtils::OpenURL(platform->sweepStakesPolicyLink);
}

void WLUtility::PlayPiggyBankNativeHUD(BetStatus status) {
    // Reset before the checks below, so the bet status is cleared even when no animation plays.
    currentBetStatus = BetBucketVO::kNoBet;
    TWGenericHud* hud = GenericHud();
    if (levelUpAnimationInProgress || !hud) return;
    if (status == BetBucketVO::kSmallBet) hud->ShowPiggySmallBetsAnimation();
    if (status == BetBucketVO::kMaxBet) hud->ShowPiggyMaxBetAnimation();
}

std::string WLUtility::FormatTimeForEpoch(long seconds) {
    constexpr long kDay = 86400;
    const long days = seconds / kDay;
    // Adding kDay before the second remainder brings a negative remainder into the range 0 to
    // 86399. For 90061 seconds, days is 1 and timeOfDay is 3661, which gives 1D:01:01:01; when
    // days is 0 the day part is left out.
    const long timeOfDay = (seconds % kDay + kDay) % kDay;
    const std::string clock =
        engine::Format("%02ld:%02ld:%02ld", timeOfDay / 3600, timeOfDay / 60 % 60, timeOfDay % 60);
    return days == 0 ? clock : std::to_string(days) + "D:" + clock;
}

void WLUtility::UpdateCoinsToHTML() {
    const std::int64_t coins = Casino().GetPrimaryCurrency();
    const std::string& playerKey = PlayerService().GetUserIdWithPrefix();
    const TWMachineVO* machine = GameDelegate().getActiveMachine();
    // The two posts are independent: an in-house web game and an active lounge can both get the
    // balance in one call.
    if (machine && dorodavir::IsInHouse(static_cast<GamePackageType>(machine->jsGameType))) {
        SpinGameManager::PostCoinUpdateToTWMachines(coins, machine->name, playerKey);
    }
    if (GameDelegate().getIsGoldParlorActive()) {
        goldparlor::GoldParlorManager::sharedManager()->PostCoinUpdateToTWMachines(coins, playerKey);
    }
}

void WLUtility::OnEmailShared() {
    RollHudCoinsToBalance();
    SpinGameManager* webGame = SpinGameManager::sharedManager();
    if (IsBingoId(GameDelegate().getActiveScreenName())) {
        webGame->PostMessageToTWMachines("PURCHASE_SUCESS_DATA", "result updated",
                                         PlayerService().GetUserIdWithPrefix(), "BINGO");
    }
    // The bingo message goes out before the reload, while the reload and the coin update run
    // whatever the active screen is.
    webGame->Reload(true);
    UpdateCoinsToHTML();
}

void WLUtility::OnFBSignedIn(Text source) {
    RollHudCoinsToBalance();
    // Stops listening for the login event, so that a later login does not run this again through
    // the same observer.
    StopObserving(TWFacebookEvents::FBSessionLoginSuccess(), this);

    TWGame* game = TWGame::GetInstance();
    if (source == kSalesPopupSource) game->setFbSyncPopupName("InsufficientCoinsPopup");
    game->setFbSyncMachineName(GameDelegate().getActiveScreenName());
    game->setFbSyncingSession(true);
    UpdateCoinsToHTML();
}

void WLUtility::AdRequested(Text source) {
    if (source != kSalesPopupSource) return;
    const TWSalesManager* sales = TWSalesManager::GetInstance();
    if (!sales->getLocPlacement() && !sales->getOocPlacement()) return;
    // When both placements are set, loc wins; with neither set the request has already been
    // dropped.
    const char* placement = sales->getLocPlacement() ? "loc_carousel" : "ooc_carousel";
    TWPlatformEventManager::GetInstance()->TriggerEvent("ClickToWatchAd", placement, true, true, false);
}

} // namespace whitelabel
