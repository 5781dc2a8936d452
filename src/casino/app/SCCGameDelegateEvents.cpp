/*
 * Carries out the app's own reactions to named game events. HandleWLGameEvent looks the name up in
 * a table and calls the one private method listed for it, most of which offer popups or pass the
 * player's data on to other managers. The sale and subscription events work as a pair: the first
 * notes in saleShown whether it showed a queued sale or cart, and the second uses that note up
 * before going on. The sales manager's flags for the low-coins and out-of-coins moments and for a
 * triggered subscription sale carry the rest of the state between them.
 */
#include "casino/CasinoAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "casino/app/popups/GClubConnect.h"
#include "core/TWGameEvents.h"
#include "data/player/SunnyUserData.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/TreeReaders.h"
#include "lobby/hud/Hud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/support/HelpShiftManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>
#include <cstdlib>

// The app's part of the game events, after the casino's.

using namespace tarnwick;
using whitelabel::Casino;
using whitelabel::PlayerService;

namespace sunnyCove {
namespace {

constexpr int kQueuedSaleTrigger = 3;
constexpr int kActiveSaleTrigger = 1;
// A queued entry with this text opens the purchase cart; any other entry is taken as the tag of a
// sale.
constexpr const char* kPurchaseCartEntry = "purchase_cart";

bool TriggerPlatformEvent(const char* type, const char* parameter) {
    return TWPlatformEventManager::GetInstance()->TriggerEvent(type, parameter, false, false, false);
}

bool InCoinsMoment(const TWSalesManager& sales) { return sales.getIsLOCMoment() || sales.getIsOOCMoment(); }

/// The low- or out-of-coins flow ends with its sale popups.
void CloseCoinsMomentFlow(TWSalesManager& sales) {
    // The low-coins moment is looked at first, so if both were set, one call would close only that
    // one. With neither set the function does nothing, and callers need not check beforehand.
    if (sales.getIsLOCMoment()) {
        TriggerPlatformEvent("PopupClose", "LOCFirstFlow");
        sales.setIsLOCMoment(false);
    } else if (sales.getIsOOCMoment()) {
        // Cleared first, so that a rule run for the close already sees the moment as over.
        sales.setIsOOCMoment(false);
        TriggerPlatformEvent("PopupClose", sales.getSubsequentOOCFlowEnabled() ? "OOCSubsequentFlow" : "OOCFirstFlow");
    }
}

// Every condition must hold. An empty previous screen limits the announcement to the first screen
// of a run, and the surfacing check stands last, so it is asked only when all the others have
// passed.
bool TournamentAnnouncementDue(const std::string& previousScreen, bool startedWithWelcomeBonus) {
    TournamentManager& tournaments = *TWGame::GetTournamentManager();
    const DueloraDataVO* config = tournaments.getDueloraDataVO();
    return tournaments.getIsDueloraEnabled() && config && config->enableAnnouncementPopup &&
           !tournaments.getAnnouncementPopupShownForSession() && previousScreen.empty() && !startedWithWelcomeBonus &&
           tournaments.CheckDueloraSurfacingCanBeShown(SurfacingType::Announcement);
}

// Runs at each completed loading, so that support gets the level and number of purchases as they
// are by then.
void TellSupportAboutThePlayer() {
    const whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    HelpShiftManager* support = HelpShiftManager::GetInstance();
    support->SetUserDetails(PlayerService().GetUserIdWithPrefix());
    support->SetLastLoginDate(static_cast<double>(record.lastLogin));
    support->SetJoiningDate(static_cast<double>(record.joiningDate));
    support->SetUserLevel(static_cast<int>(record.GetUserLevel()));
    support->SetNumberOfPurchases(record.monetizationCount);
}

// Builds a new dictionary for the reward popup, so that the popup does not depend on the service's
// reward, which the caller drops afterwards.
Ref<EngineDictionary> RedeemedRewardParameters() {
    const EngineDictionary* reward = PlayerService().getLoyaltyMallRewardDict();
    const Ref<EngineDictionary> parameters = MakeRef<EngineDictionary>();
    // The text is read as a floating-point number and cut to a whole one: "1500.0" gives 1500 and
    // "2500.75" gives 2500. A missing entry or text that is no number gives 0.
    const auto coins = static_cast<std::int64_t>(std::atof(tree::Text(reward, "coinRewarded", "0").c_str()));
    parameters->Set("coins", EngineString::Create(std::to_string(coins)));
    parameters->Set("analyticsValue", EngineString::Create("loyalty_mall_coin_redemption"));
    for (const char* key : {"name", "OrderId", "price"})
        parameters->Set(key, EngineString::Create(tree::Text(reward, key)));
    return parameters;
}

} // namespace

void SCCGameDelegate::HandleWLGameEvent(Text name) {
    using Handler = void (SCCGameDelegate::*)();
    // The table is built once, on the first call. A new event needs only a row here and a method
    // without parameters.
    static const std::pair<const char*, Handler> kEvents[] = {
        {"GAME_LAUNCH_POPUPS", &SCCGameDelegate::ShowLaunchPopups},
        {TWGameEvents::NetworkEnabled, &SCCGameDelegate::OnNetworkBack},
        {"USER DATA FETCH COMPLETED", &SCCGameDelegate::OnUserDataFetched},
        {"EXIT_TO_LOBBY_POPUPS", &SCCGameDelegate::OnBackInLobby},
        {"POPUPS_FOR_FB_CONNECT_WITHOUT_RELOAD", &SCCGameDelegate::OfferSubscriptionCollect},
        {"LOADING COMPLETED", &SCCGameDelegate::OnLoadingCompleted},
        {"LOYALTY_MALL_PLAYER_CONNECT", &SCCGameDelegate::OnPlayersClubConnect},
        {"LOYALTY_MALL_REDEEM_SUCCESS", &SCCGameDelegate::OnLoyaltyMallRedeemed},
        {"TRIGGER_SALE_FLOW", &SCCGameDelegate::ContinueSaleFlow},
        {"TRIGGER_SUBSCRIPTION_FLOW", &SCCGameDelegate::ContinueSubscriptionFlow},
    };
    // The first match ends the search, so an event runs one handler at most; a name that is not
    // listed does nothing.
    for (const auto& [event, handler] : kEvents)
        if (name == event) return (this->*handler)();
}

void SCCGameDelegate::ShowLaunchPopups() {
    // Copied before any popup is loaded, so that the tournament check at the end judges the screen
    // the player came from when the event arrived.
    const std::string previousScreen = getPreviousScreenName();
    OfferUncollectedLevelRewardOnce();
    // The result is not used: the subscription and sale offers follow whether or not a reward
    // popup was shown. Rewards are thus offered ahead of sales.
    ShowRewardPopup(false);
    OfferSubscriptionCollect();
    TriggerSalePopup();
    if (TournamentAnnouncementDue(previousScreen, getIsSessionStartedWithWB()))
        TWGame::GetInstance()->LoadPopup("TRAnnouncementPopup", false, true, nullptr);
}

// The level-up popup pays on its collect alone, and the level manager forgets an unpaid level-up when the process ends:
// one killed, crashed or out of battery while the popup waited left the record's level above the rewarded one for
// good, its reward and piggy bank never paid. The first launch popups of a loading offer it again; a first lobby that
// plays a feature reveal skips them, and the offer waits for the lobby that runs them.
void SCCGameDelegate::OfferUncollectedLevelRewardOnce() {
    // Marked before the record is fetched, so a first call that finds no record also uses up the
    // attempt.
    if (std::exchange(levelRewardLookedFor, true)) return;
    if (const SunnyUserData* record = SunnyUserData::GetInstance())
        OfferUncollectedLevelReward(static_cast<long>(record->rewardedLevel));
}

// The mark only ever rises: with a rewarded level of 12, paying level 10 leaves 12, and paying
// level 13 makes it 13. Only the record in memory changes here; saving is left to the caller.
void SCCGameDelegate::MarkLevelRewardPaid(long level) {
    if (SunnyUserData* record = SunnyUserData::GetInstance())
        record->rewardedLevel = std::max<std::int64_t>(record->rewardedLevel, level);
}

void SCCGameDelegate::OnNetworkBack() {
    if (getActiveScreenName().find("B_") == std::string::npos) return;
    // The cast gives null both for a missing HUD and for one of another type, and then nothing is
    // refreshed.
    if (auto* hud = dynamic_cast<Hud*>(Casino().getHUD())) hud->RefreshHUDWithServerUpdate();
}

void SCCGameDelegate::OnUserDataFetched() {
    PlayerService().GetSweepStakeStatus("", "", "", false, nullptr, false);
    PlayerService().GetVIPRewardPoints(false, nullptr);
}

// The challenge bubble is asked for on each return to the lobby, the sign-in popup at most once a
// session and only for a player without any login.
void SCCGameDelegate::OnBackInLobby() {
    TWGame::GetDailyChallengeManager()->ShowMessageBubble();
    SunnyCoveUtils* utils = SunnyCoveUtils::GetInstance();
    if (PlayerService().getIsAnyLoginExist() != 0 || utils->getFBConnectAlreadyShownForSession()) return;
    // Marked as soon as the offer is made, so closing the popup without signing in does not bring
    // it back on the next return.
    utils->setFBConnectAlreadyShownForSession(true);
    TWGame::GetInstance()->LoadPopup("SingleSignOnPopup", false, false, nullptr);
    whitelabel::TrackGUIAction("manage_account", "trigger", "", "open_from_" + getActiveScreenName());
}

// Serves two callers: the launch popups and the event for a social sign-in that needed no reload.
void SCCGameDelegate::OfferSubscriptionCollect() {
    SubscriptionSaleManager::GetInstance()->ShowSubscriptionCollectPopup(true);
}

void SCCGameDelegate::OnLoadingCompleted() {
    TellSupportAboutThePlayer();
    TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager();
    // Cleared first, because this runs after every loading and the buttons would otherwise be
    // added to those already there.
    sideMenu->ClearSideMenu();
    sideMenu->CheckAndAddSidemenuButtons();
}

void SCCGameDelegate::OnPlayersClubConnect() {
    TWPopupManager::GetInstance()->AddPopup(
        MakeRef<GClubConnect>(false, false, PlayerService().getLoyaltyMallPrefillText()).Get(), true);
}

void SCCGameDelegate::OnLoyaltyMallRedeemed() {
    const Ref<EngineDictionary> parameters = RedeemedRewardParameters();
    TWGame::GetInstance()->LoadPopup("GenericReward", false, false, parameters.Get());
    // Dropped only after the parameters have been read from it, so the same reward is not kept for
    // another popup.
    PlayerService().setLoyaltyMallRewardDict(nullptr);
}

void SCCGameDelegate::ContinueSaleFlow() {
    TWSalesManager& sales = *TWSalesManager::GetInstance();
    // A queued sale goes before the active one, and a single entry is handled for each event.
    if (const std::string entry = sales.TakeQueuedSale(); !entry.empty()) {
        // Holds what the sales manager reports, so a queued sale that could not be shown does not
        // hold back the subscription step.
        saleShown = entry == kPurchaseCartEntry
                        ? sales.ShowPurchaseCart(sales.getSaleCartType(), false, getActiveScreenName(),
                                                 kQueuedSaleTrigger, false)
                        : sales.ShowSaleWithTag(entry, getActiveScreenName(), kQueuedSaleTrigger, false);
        sales.setIsSubscriptionSaleTriggered(false);
        return;
    }
    // With nothing queued, the active sale is shown only after a triggered subscription sale or
    // during a coins moment.
    if (!sales.getIsSubscriptionSaleTriggered() && !InCoinsMoment(sales)) return;
    TWSalesVO* sale = sales.GetActiveSale();
    // Written in both cases, so that a value from an earlier sale does not stay once no sale is
    // active.
    sales.setIsNPSAvailable(sale != nullptr);
    // This path leaves saleShown as it was; only queued entries set it.
    if (sale) sales.ShowSaleWithTag(sale->tag, "", kActiveSaleTrigger, false);
}

void SCCGameDelegate::ContinueSubscriptionFlow() {
    // The note is used up here: after a shown sale this event only resets it, and the next one
    // goes on to the subscription.
    if (saleShown) {
        saleShown = false;
        return;
    }
    TWSalesManager& sales = *TWSalesManager::GetInstance();
    if (!InCoinsMoment(sales)) TriggerPlatformEvent("Subscription", "SubscriptionAfterNps");
    if (!sales.getIsSubscriptionSaleTriggered()) return CloseCoinsMomentFlow(sales);
    if (InCoinsMoment(sales))
        CloseCoinsMomentFlow(sales);
    else
        sales.setIsSubscriptionSaleTriggered(TriggerPlatformEvent("Subscription", "SubscriptionAfterNps"));
}

} // namespace sunnyCove
