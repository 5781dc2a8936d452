/*
 * Turns what the games report into player statistics, analytics reports and placement triggers. A
 * named machine event either switches the web views or feeds a played or won round into the
 * statistics dictionaries of the player record, chosen by the current machine type and the active
 * machine. Currency events report a spend or a gain together with the balances, and may refresh
 * the HUD afterwards. Button and bonus events are reported and change nothing in the record.
 */
#include "casino/CasinoAccess.h"
#include "casino/CasinoTypes.h"
#include "casino/TWCasinoHUD.h"
#include "casino/WLCasinoInterface.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "engine/base/Clock.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlacementObject.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

using namespace tarnwick;

namespace whitelabel {
namespace {

constexpr char kSalePopupOpened[] = "TW_SALE_MANAGER_POPUP_OPEN";
constexpr char kSalePopupClosed[] = "TW_SALE_MANAGER_POPUP_CLOSE";
constexpr char kSpinPlayed[] = "SPIN_GAME_XP_INC";
constexpr char kSpinWon[] = "SPIN_GAME_WIN_AMOUNT";
// These keys address entries in the record's dictionaries, so values stored under an old name
// would go unread after a rename.
constexpr char kFirstPlayedKey[] = "first_played";
constexpr char kHighestWinKey[] = "highest_win";
constexpr char kLastPlayed[] = "lastPlayed";
constexpr auto kEveryTracker = TrackingTarget::All;

std::string Decimal(std::int64_t value) { return std::to_string(value); }

/// The balances that a report carries: the record's, or the casino's.
struct Balances {
    // Text made at the moment of the call, so a later change to the record does not alter a report
    // that is still to be sent.
    std::string coins;
    std::string xp;
    // The secondary balance, which only TriggerMachineEventCurrencySource sends on.
    std::string other;

    static Balances OfRecord() {
        const WLUserData& record = PlayerRecord();
        return {Decimal(record.GetPrimaryCurrency()), Decimal(record.GetXp()), Decimal(record.GetSecondaryCurrency())};
    }
    static Balances OfCasino() {
        return {Decimal(Casino().GetPrimaryCurrency()), Decimal(Casino().GetXP()),
                Decimal(Casino().GetSecondaryCurrency())};
    }
};

void RefreshHudCoins() {
    if (TWCasinoHUD* hud = Casino().getHUD()) hud->SetPrimaryCurrencyInHUD(PlayerRecord().GetPrimaryCurrency());
}

void RefreshHudSecondary() {
    if (TWCasinoHUD* hud = Casino().getHUD()) hud->SetSecondaryCurrencyInHUD(PlayerRecord().GetSecondaryCurrency());
}

// Gives an empty text when no machine is active, which RecordKenoDraw and RecordPokerDeal take as
// the sign to count nothing.
std::string ActiveMachineId() {
    const TWMachineVO* machine = GameDelegate().getActiveMachine();
    return machine ? machine->identifier : std::string();
}

/// The dictionary under the key, made when the record lacks it.
EngineDictionary* ChildDictionary(EngineDictionary* parent, const char* key) {
    // The child is read back from the parent in both cases, so the caller writes into the
    // dictionary that the parent holds and not into a loose one.
    if (!tree::Dictionary(parent, key)) tree::Set(parent, key, tree::MakeDictionary());
    return tree::Dictionary(parent, key);
}

// Stores the id under the game's own key and under the shared one, which the latest game
// overwrites. Keno on machine A and then poker on machine B leave keno at A, poker at B and
// lastPlayed at B.
void SetLastPlayed(const char* gameKey, const std::string& machineId) {
    EngineDictionary* details = PlayerRecord().lastPlayedMachineDetails;
    tree::Set(details, gameKey, machineId);
    tree::Set(details, kLastPlayed, machineId);
}

void CountRound(EngineDictionary* stats, const char* roundsKey, const std::string& machineId) {
    EngineDictionary* rounds = ChildDictionary(stats, roundsKey);
    // A machine not counted before has to read as 0 here, so that its first round stores 1.
    tree::Set(rounds, machineId, tree::Int64(rounds, machineId) + 1);
}

void RecordKenoDraw() {
    EngineDictionary* stats = PlayerRecord().kenoStats;
    // A value of 0 means not yet set, so the time is written once and later draws keep it. This
    // comes before the machine check, so the time is stored even when no machine is active and no
    // draw is counted.
    if (tree::Int64(stats, kFirstPlayedKey) == 0)
        tree::Set(stats, kFirstPlayedKey, std::int64_t{engine::Clock::Seconds()});
    const std::string machineId = ActiveMachineId();
    if (machineId.empty()) return;
    SetLastPlayed("keno", machineId);
    CountRound(stats, "kenoroom_draws", machineId);
}

void RecordPokerDeal() {
    EngineDictionary* stats = PlayerRecord().pokerStats;
    // Poker takes the server's time and stores it as a double, whereas keno stores the engine
    // clock's seconds as an integer. Code that reads both must not treat them as one clock.
    if (tree::Int64(stats, kFirstPlayedKey) == 0)
        tree::Set(stats, kFirstPlayedKey, static_cast<double>(PlayerService().GetCurrentServerTime()));
    const std::string machineId = ActiveMachineId();
    if (machineId.empty()) return;
    SetLastPlayed("poker", machineId);
    CountRound(stats, "pokerroom_deals", machineId);
}

void RecordSpinStatistics() {
    WLGameDelegate* delegate = TWGame::GetCustomeGameDelegate<WLGameDelegate>();
    const TWMachineCategory type = TWGame::GetInstance()->getCurrentMachineType();
    // Play in the gold parlor counts as slot spins whatever the machine type is, so this test has
    // to stay ahead of keno and poker.
    if (type == TWMachineCategory::Slots || GameDelegate().getIsGoldParlorActive()) {
        if (delegate) delegate->UpdateSlotMachineSpinStats();
    } else if (type == TWMachineCategory::Keno) {
        RecordKenoDraw();
    } else if (type == TWMachineCategory::Poker) {
        RecordPokerDeal();
    }
}

/// An outside game's round, whose bet its own servers booked as it was played.
void OnSpinPlayed(std::int64_t bet) {
    // The XP has to be added before the save below, which is there to send it.
    Casino().AddXPForCoinAmount(bet);
    // Its XP is sent at once: left for the next timed save, it was lost by a process killed before it, while the bet
    // that earned it stayed booked.
    PlayerService().SaveOffsetUserData();
    if (WLGameDelegate* delegate = TWGame::GetCustomeGameDelegate<WLGameDelegate>()) delegate->RoomActionStarted();
    RecordSpinStatistics();
}

// Returns null for blackjack and for any other type without a case. OnSpinWon then keeps no
// highest win, but still updates the leaderboard.
EngineDictionary* StatsWithHighestWin() {
    WLUserData& record = PlayerRecord();
    switch (TWGame::GetInstance()->getCurrentMachineType()) {
    case TWMachineCategory::Slots: return record.slotsStats;
    case TWMachineCategory::Keno: return record.kenoStats;
    case TWMachineCategory::Poker: return record.pokerStats;
    default: return nullptr;
    }
}

void OnSpinWon(std::int64_t win) {
    // Only a larger win replaces the stored one: with 5,000 stored, another 5,000 changes nothing
    // and 5,001 is written.
    if (EngineDictionary* stats = StatsWithHighestWin(); stats && win > tree::Int64(stats, kHighestWinKey))
        tree::Set(stats, kHighestWinKey, win);
    TWGame::GetLeaderboardManager()->SetUserLeaderboard(win);
}

void SendSinkTrigger(std::int64_t bet) {
    const Ref<velisto::TWPlacementObject> trigger = MakeRef<velisto::TWPlacementObject>("SinkEvent");
    trigger->amount = bet;
    velisto::TWPlacementManager::GetInstance()->NotifyEventTriggerToPlacementManager(trigger.Get());
}

} // namespace

// The value is the bet for a played round and the win for a won one. Three names must match in
// full, while the win's name may stand anywhere within a longer one. Any other name is ignored.
void WLCasinoInterface::TriggerMachineEvent(Text name, std::int64_t value, std::int64_t) {
    if (name == kSalePopupOpened) {
        SetVisibleHTMLViews(false);
    } else if (name == kSalePopupClosed) {
        SetVisibleHTMLViews(true);
    } else if (name == kSpinPlayed) {
        OnSpinPlayed(value);
    } else if (velisto::VLSString::containsString(name, kSpinWon)) {
        OnSpinWon(value);
    }
}

void WLCasinoInterface::TriggerMachineEventCoinSink(Text name, std::int64_t coins, Text detail, Text extra) {
    // The platform events and the placements get the whole spend, before it is split into paid and
    // free coins below.
    TWPlatformEventManager::GetInstance()->HandleGameSink(coins);
    SendSinkTrigger(coins);
    // The balances as they were before this spend.
    const Balances balances = Balances::OfRecord();
    // NotifyResultToCasino later compares the balance with this bet to decide whether the player
    // is still low on coins.
    WLUtility::GetInstance()->setLastBet(coins);
    // Both halves of a split spend go through here and carry the same balances, as those were read
    // once above.
    auto report = [&](std::int64_t amount, SinkType kind) {
        Analytics().TrackPrimarySink(name, amount, detail, balances.coins, balances.xp, {}, kind, extra);
    };
    WLUserData& record = PlayerRecord();
    const std::int64_t paid = record.paidCoins;
    // Paid coins are used up first. With 300 paid coins, a spend of 200 leaves 100 and sends one
    // paid report, while a spend of 500 leaves 0 and sends 300 as paid and 200 as free. With none
    // left, the whole spend is free.
    if (paid == 0) {
        report(coins, SinkType::Free);
        RefreshHudCoins();
    } else if (coins <= paid) {
        record.AddPaidCoins(-coins);
        report(coins, SinkType::Paid);
    } else {
        record.ForceSetPaidCoins(0);
        report(paid, SinkType::Paid);
        if (coins - paid >= 1) report(coins - paid, SinkType::Free);
    }
}

void WLCasinoInterface::TriggerMachineEventCoinSource(SourceType type, Text name, std::int64_t coins, Text detail,
                                                      Text extra) {
    // Nothing is credited here: the amount only feeds the report, and the balances are whatever
    // the record holds at the call.
    const Balances balances = Balances::OfRecord();
    Analytics().TrackEconomySource(type, "coins", name, detail, extra, Decimal(coins), balances.coins, balances.xp, {},
                                   kEveryTracker);
    RefreshHudCoins();
}

void WLCasinoInterface::TriggerMachineEventCurrencySource(SourceType type, Text currency, Text name,
                                                          std::int64_t amount, Text detail, Text extra) {
    TarnwickAnalyticsManager& analytics = Analytics();
    // The report uses the name held by the analytics manager, which SetUpCasinoManagers sets to
    // coins for primary and powerups for secondary. An unknown currency returns before anything is
    // reported or refreshed.
    std::string currencyName;
    if (currency == "primary")
        currencyName = analytics.GetPrimaryCurrencyName();
    else if (currency == "secondary")
        currencyName = analytics.GetSecondaryCurrencyName();
    else if (currency == "tertiary")
        currencyName = analytics.GetTertiaryCurrencyName();
    else
        return;
    const Balances balances = Balances::OfRecord();
    analytics.TrackEconomySource(type, currencyName, name, detail, extra, Decimal(amount), balances.coins, balances.xp,
                                 balances.other, kEveryTracker);
    // A tertiary gain is reported above but refreshes nothing in the HUD.
    if (currency == "primary")
        RefreshHudCoins();
    else if (currency == "secondary")
        RefreshHudSecondary();
}

void WLCasinoInterface::TriggerMachineEventSlotButtonAction(SlotButtonType type, Text machineId, std::int64_t bet,
                                                            Text) {
    const Balances balances = Balances::OfCasino();
    switch (type) {
    // A plain spin is reported by genre alone. Autospin adds the machine and the balances, and max
    // bet adds the bet as well.
    case SlotButtonType::Spin: Analytics().TrackGamePlayBehavior(GenreType::Slots); break;
    case SlotButtonType::AutoSpin:
        Analytics().TrackSlotsGameAction("autospin", {}, machineId, balances.coins, balances.xp, {}, kEveryTracker, {});
        break;
    case SlotButtonType::MaxBet:
        Analytics().TrackSlotsGameAction("max_bet", {}, machineId, balances.coins, balances.xp, {}, kEveryTracker,
                                         Decimal(bet));
        break;
    default: break;
    }
}

// Sends the same details as the slots' MaxBet case, through the keno tracker.
void WLCasinoInterface::TriggerMachineEventKenoMaxBetButtonAction(Text machineId, std::int64_t bet) {
    const Balances balances = Balances::OfCasino();
    Analytics().TrackKenoGameAction("max_bet", {}, machineId, balances.coins, balances.xp, {}, kEveryTracker,
                                    Decimal(bet));
}

void WLCasinoInterface::TriggerMachineEventBonusGameStart(Text machineId) {
    // The balances are those at the start of the bonus game, before anything that it pays later.
    const Balances balances = Balances::OfCasino();
    Analytics().TrackInhousePlayerAction(TarnwickAnalyticsManager::bonus_game, "start", {}, machineId, balances.coins,
                                         balances.xp, {}, kEveryTracker, {});
}

} // namespace whitelabel
