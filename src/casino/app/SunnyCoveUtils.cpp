/*
 * Reacts to notifications about rewards, purchases, timed events and account syncing, and keeps
 * the session count and other small player state in the user defaults. Making the single instance
 * subscribes the handlers and counts a session. Timed events are gathered in a per-load list, from
 * which the machines they unlock are worked out and handed to the machine manager. A reload clears
 * the interface first and ends in the purge, which drops the per-load state and, unless the load
 * happens in place, starts another session.
 */
#include "casino/app/SunnyCoveUtils.h"

#include "casino/CasinoAccess.h"
#include "core/loading/TWGameLoader.h"
#include "data/player/MobileDefaultsVO.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/Hud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/ads/TWPlacementManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/LTInfoVO.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>
#include <cassert>

using namespace tarnwick;
using namespace velisto;
using namespace whitelabel;
using dorodavir::SpinGameManager;

namespace sunnyCove {
namespace {

constexpr char kSessionCounterKey[] = "SESSION_COUNTER";
constexpr char kSessionWindowStartKey[] = "GAME_START_TIME";
constexpr char kLimitedTimeEventReceived[] = "LTEM_EVENT_RECEIVED";

constexpr long kHour = 3600;
constexpr long kDay = 24 * kHour;
/// A window ends once *more* than 24 whole hours have passed.
constexpr long kSessionWindow = 25 * kHour;

/// Whether the game is loading another account behind the screens that are up.
bool IsLoadingInPlace() {
    TWGameLoader* loader = TWGame::GetGameLoader();
    return loader && loader->GetFlagsForReload();
}

} // namespace

// Creating the instance counts as a session start, so the count is right before the first purge.
SunnyCoveUtils::SunnyCoveUtils() {
    AddObservers();
    CalculateAndSaveSessionCounter();
}

SunnyCoveUtils::~SunnyCoveUtils() { StopWatchingXpBlast(); }

void SunnyCoveUtils::Install() {
    SetFactory([]() -> WLUtility* { return new SunnyCoveUtils; });
}

// The factory is set before the base class is asked for its instance, since it decides which class
// gets made. Had something asked the base earlier, the cast would give null and the assert would
// stop a debug build.
SunnyCoveUtils* SunnyCoveUtils::GetInstance() {
    Install();
    auto* instance = dynamic_cast<SunnyCoveUtils*>(WLUtility::GetInstance());
    assert(instance && "the casino's utility was made before SunnyCoveUtils::Install");
    return instance;
}

void SunnyCoveUtils::AddObservers() {
    using Self = SunnyCoveUtils;
    const std::pair<const char*, Callback> observers[] = {
        {"TWGameTrackerEvents::HavePromotionReward", {this, &Self::PromoRewardsAvailable}},
        {"TWGameTrackerEvents::PromotionRewardExpired", {this, &Self::PromoRewardsExpired}},
        {"TWGameTrackerEvents::PromotionRewardClaimed", {this, &Self::PromoRewardsClaimed}},
        {"TWGameTrackerEvents::HaveFriendsNFamilyPromotionReward", {this, &Self::PromoRewardsFriendsNFamily}},
        {"TWGameTrackerEvents::HaveMillionaireMakerPromotionReward", {this, &Self::CheckAndAddPromoRewardPopup}},
        {"TWGameTrackerEvents::PromotionRewardUnavailable", {this, &Self::PromoRewardsUnavailable}},
        {"SHOW_SPIN_GAME_VIEW_NOTIFICATION", {this, [] { SpinGameManager::ShowGame(true); }}},
        {"HIDE_SPIN_GAME_VIEW_NOTIFICATION", {this, [] { SpinGameManager::HideGame(true); }}},
        {TWVIPManager::kTierUpdated, {this, &Self::OnVIPTierUpgrade}},
        {TWInAppEvents::PurchaseValidatingFailed, {this, &Self::ShowPurchaseFailPopup}},
        {TWInAppEvents::PurchaseCancelled, {this, &Self::ShowPurchaseFailPopup}},
        {TWInAppEvents::PurchaseRestoringFailed, {this, &Self::PurchaseRestoringFailed}},
        {TWInAppEvents::NormalPurchaseSuccess, {this, &Self::PurchaseSuccessCallback}},
        {TWInAppEvents::SalePurchaseSuccess, {this, &Self::PurchaseSuccessCallback}},
        {TWInAppEvents::PurchaseValidatingCompleted, {this, &Self::OfferBoughtDailySpin}},
        {"LTEventManagerEvents::InfoEventEnabled", {this, &Self::InfoEventEnabled}},
        {"LTEventManagerEvents::InfoEventDisabled", {this, &Self::InfoEventDisabled}},
        {kLimitedTimeEventReceived, {this, &Self::MachineUnlockEventReceived}},
        {kGameLaunchWithFBURLSchemeEvent, {this, &Self::CheckAppLaunchTasksForZazize}},
        {"FB_SYNC_WITHOUT_RELOAD_COMPLETE", {this, &Self::FbSyncCompleted}},
    };
    // Each handler is bound to this instance under its notification name. Some names share a
    // handler, such as the two kinds of successful purchase.
    for (const auto& [name, observer] : observers) {
        VLSNotificationCenter::sharedNotificationCenter()->addObserver(observer, name);
    }
}

void SunnyCoveUtils::CalculateAndSaveSessionCounter() {
    VLSUserDefaults& store = UserDefaults();
    const long long now = engine::Clock::Seconds();
    // With no stored start, the window begins now, so its age is 0 and the count goes up rather
    // than restarting.
    const long long windowStart = store.getLongLong(kSessionWindowStartKey, now);
    // The limit is 90,000 seconds: a session 89,999 seconds after the start still adds to the
    // count, while one at 90,000 opens a new window with the count at 1.
    const bool windowIsOver = now - windowStart >= kSessionWindow;

    sessionCounter = windowIsOver ? 1 : store.getInt(kSessionCounterKey) + 1;
    // The start is written even when the window goes on. Otherwise a first run would leave none
    // stored, each later run would take its own time as the start, and the window would never end.
    store.setLongLong(windowIsOver ? now : windowStart, kSessionWindowStartKey);
    store.setInt(sessionCounter, kSessionCounterKey);
    store.synchronize();
}

// Runs for both kinds of load. The per-load state is always dropped, but the steps after the early
// return belong to a full restart only.
void SunnyCoveUtils::Purge() {
    WLUtility::Purge();
    load = {};
    if (xpBlastTimer) CheckStatusOfXPMultiplierEvent();
    // Loading another account behind the current screens is not a new session: the lobby's
    // first-entry and transition flags stay as they are, and the count does not go up.
    if (IsLoadingInPlace()) return;

    isMainLobbyFirstEntry = true;
    loadingTransitionComplete = false;
    CalculateAndSaveSessionCounter();
}

// Without a HUD this does nothing at all, not even the purge. Otherwise loaders and queued popups
// go first, then the managers, and this object's own state last.
void SunnyCoveUtils::ReloadGame() {
    if (!Casino().getHUD()) return;

    TWGenericUtils::GetInstance()->HideLoader();
    TWGenericUtils::HideCustomLoader();
    GameDelegate().HideLoadSpinner("HourlyBonusCollect");
    TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();

    // An in-place load keeps the HUD, because the screens using it stay up.
    if (Hud* hud = Hud::GetInstance(); hud && !IsLoadingInPlace()) {
        hud->Purge();
        hud->setIsHudVisible(true);
    }
    TWPlacementManager::Purge();
    LTEventManager::PurgeManager();
    Purge();
}

// Rebuilds the side menu after the sync, clearing the old buttons before adding new ones. It is
// shown only if the popup manager reports that it is idle, and is hidden otherwise.
void SunnyCoveUtils::FbSyncCompleted() {
    TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager();
    if (!sideMenu) return;
    sideMenu->ClearSideMenu();
    sideMenu->CheckAndAddSidemenuButtons();
    sideMenu->CreateSideMenu(false, true);
    if (TWPopupManager::GetInstance()->PollIdleStatus()) {
        sideMenu->ShowSideMenu();
    } else {
        sideMenu->HideSideMenu();
    }
}

// The base rule comes first, so the remote setting is read only when that rule passes and can only
// narrow the result.
bool SunnyCoveUtils::CheckVipSurfacingCanBeShown() {
    return WLUtility::CheckVipSurfacingCanBeShown() && !MobileDefaultsVO::Current()->disableVipSurfacing;
}

// Unlike the VIP and GP checks, which a setting turns off, this one stays off until its setting
// turns it on.
bool SunnyCoveUtils::CheckLoyaltyMallSurfacingCanBeShown() {
    return WLUtility::CheckLoyaltyMallSurfacingCanBeShown() && MobileDefaultsVO::Current()->activateLoyaltyMall;
}

bool SunnyCoveUtils::CheckGpSurfacingCanBeShown() {
    return WLUtility::CheckGpSurfacingCanBeShown() && !MobileDefaultsVO::Current()->disableGpSurfacing;
}

// An amount below 1 is ignored and leaves any bonus already stored untouched; it does not switch
// the bonus off.
void SunnyCoveUtils::EnableLosingStreakBonus(std::int64_t coins) {
    if (coins < 1) return;
    UserDefaults().setBool(true, kLosingStreakEnabledKey);
    UserDefaults().setLongLong(coins, kLosingStreakCoinsKey);
    UserDefaults().synchronize();
}

void SunnyCoveUtils::DisableLosingStreakBonus() {
    UserDefaults().setBool(false, kLosingStreakEnabledKey);
    UserDefaults().setLongLong(0, kLosingStreakCoinsKey);
    UserDefaults().synchronize();
}

// The event joins the list before the post, so that the handler working out unlocked machines
// finds it there.
void SunnyCoveUtils::InfoEventEnabled(EngineObject* event) {
    if (load.infoEvents) load.infoEvents->Add(event);
    Post(kLimitedTimeEventReceived);
}

void SunnyCoveUtils::InfoEventDisabled(EngineObject* event) {
    if (load.infoEvents) load.infoEvents->Remove(event);
}

// Maps each unlocked machine's index, as text, to the end time of its event. Events of other kinds
// are skipped.
EngineDictionary* SunnyCoveUtils::GetLimtedTimeUnlockMachines() {
    EngineDictionary* endTimes = tree::MakeDictionary();
    for (const LTEMEventVO* event : tree::Each<LTEMEventVO>(load.infoEvents)) {
        const LTInfoVO* info = event->getLTInfoVO();
        if (!info || info->GetInfoType() != LTInfoVO::kMachineUnlock) continue;
        // An event ending exactly at the current server time already counts as over.
        if (event->infoEndTime <= PlayerService().GetCurrentServerTime()) continue;
        for (const EngineObject* index : tree::Children(info->machinesToUnlock)) {
            tree::Set(endTimes, std::to_string(tree::Int(index)), event->infoEndTime);
        }
    }
    return endTimes;
}

void SunnyCoveUtils::MachineUnlockEventReceived() {
    TWMachineManager::GetInstance()->setLTEMMachines(GetLimtedTimeUnlockMachines());
}

long SunnyCoveUtils::GetNumberOfDays() {
    // Counts whole days only: 172,799 seconds between joining and the last login give 1, and
    // 172,800 give 2. A last login earlier than the joining date gives 0.
    return std::max<long>(0, (PlayerRecord().lastLogin - PlayerRecord().joiningDate) / kDay);
}

void SunnyCoveUtils::FadeBGM(float targetVolume, int frames, bool settleOnTarget) {
    // The target is stored because the completion callback receives no volume. With settling on,
    // that callback sets the exact target after the last step; without it, the volume stays where
    // the tween's updates left it.
    load.fadeTargetVolume = targetVolume;
    Tweener::AddTween(kTweenEaseNone, EngineAudio::Shared().GetMusicVolume(), targetVolume, frames,
                      settleOnTarget ? Callback(this, &SunnyCoveUtils::FadingComplete) : Callback(),
                      {this, &SunnyCoveUtils::UpdateFading});
}

void SunnyCoveUtils::UpdateFading(double volume) { EngineAudio::Shared().SetMusicVolume(static_cast<float>(volume)); }

void SunnyCoveUtils::FadingComplete() { EngineAudio::Shared().SetMusicVolume(load.fadeTargetVolume); }

} // namespace sunnyCove
