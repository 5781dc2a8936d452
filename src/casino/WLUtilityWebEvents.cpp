/*
 * Routes the events of in-house pages to statistics, analytics, the HUD and the player's record.
 * Tables of rules pair a word with a handler, and within a table the first match alone runs. An
 * event is first matched by its "event" text against the round rules; if that text contains
 * "machine_event", its "name" text is then matched against the machine rules and the lounge rules.
 * Handlers keep no state of their own: they read the event's numbered parameters and the active
 * machine, and write to the shared services.
 */
#include "casino/CasinoAccess.h"
#include "casino/MachineIds.h"
#include "casino/PlayStatistics.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "core/TWPlatformSDKManager.h"
#include "core/popups/ActionSheetAutoShareScreen.h"
#include "data/config/ActionSheetConfigManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupManager.h"

#include <array>
#include <span>

using namespace tarnwick;

namespace whitelabel {
namespace {

using Event = const EngineDictionary*;

/// A handler for the events whose name contains a word, or is that word.
struct Rule {
    // The view does not own its text, so a rule's word must outlive the table, as the string
    // literals below do.
    std::string_view word;
    // A plain function pointer, so a lambda in a table cannot capture anything.
    void (*handle)(Event);
    bool wholeName = false;
};

using velisto::Contains;

void RunFirstMatch(std::span<const Rule> rules, std::string_view name, Event event) {
    for (const Rule& rule : rules) {
        // Order in a table matters where a name contains two of its words: the earlier rule takes
        // the event and the later one never sees it. A name that matches nothing is dropped
        // silently.
        if (rule.wholeName ? name == rule.word : Contains(name, rule.word)) return rule.handle(event);
    }
}

// `Param(event, 2)` reads the text under "param2".
std::string Param(Event event, int number) { return tree::Text(event, "param" + std::to_string(number)); }

std::string ActiveMachineId() {
    const TWMachineVO* machine = GameDelegate().getActiveMachine();
    // Without an active machine the id is empty, and callers pass that on or test it by its kind.
    return machine ? machine->identifier : "";
}

// Rounds

void OnWin(Event) {
    PlayStatistics(PlayerRecord())
        .RecordWin(ActiveMachineId(), MachineLoader::getInstance()->getLeaderboardWinAmount());
}

void OnWager(Event event) {
    // Wagers of any other origin count neither as spins nor towards the first-use bonus.
    if (tree::Text(event, "origin") != "spin") return;
    // The app's delegate may be of another type, in which case only the counter below moves.
    if (auto* delegate = TWGame::GetCustomeGameDelegate<WLGameDelegate>()) delegate->UpdateSlotMachineSpinStats();
    // The counter stands still once the bonus is completed.
    if (!PlayerRecord().completedFUEBonus) ++PlayerRecord().cumulativeSpinsForFUE;
}

void OnButtonClick(Event event) {
    const auto button = static_cast<SlotButtonType>(tree::Int(event, "type"));
    // Other buttons are dropped here. Of the two that remain, a slot reports both, while keno
    // reports only the maximum bet.
    if (button != SlotButtonType::AutoSpin && button != SlotButtonType::MaxBet) return;

    const std::string machineId = tree::Text(event, "origin");
    const std::int64_t value = tree::Int64(event, "param");
    if (IsSlotId(machineId)) {
        Casino().TriggerMachineEventSlotButtonAction(button, machineId, value, "");
    } else if (button == SlotButtonType::MaxBet && IsKenoId(machineId)) {
        Casino().TriggerMachineEventKenoMaxBetButtonAction(machineId, value);
    }
}

void OnBetChanged(Event event) {
    const std::string machineId = ActiveMachineId();
    // Also ends the call when no machine is active, provided that the empty id is no slot's.
    if (!IsSlotId(machineId)) return;
    const auto balances = PlayerBalances::Current();
    Analytics().TrackSlotsGameAction("bet_change", "", machineId, balances.coins, balances.xp, "", TrackingTarget::All,
                                     std::to_string(tree::Int64(event, "bet")));
}

void OnResult(Event) { PlayStatistics(PlayerRecord()).RecordRound(ActiveMachineId()); }

// "bet_changed" must be the whole name, while the other words may stand anywhere in it.
constexpr Rule kRoundRules[] = {
    {"analytics_primary_source", OnWin}, {"analytics_primary_sink", OnWager}, {"button_click", OnButtonClick},
    {"bet_changed", OnBetChanged, true}, {"machine_result", OnResult},
};

// What a machine reports of itself

void OnFirstUseTriggered(Event event) {
    const auto balances = PlayerBalances::Current();
    Analytics().TrackFUETrigger(Param(event, 1), balances.coins, balances.xp, "");
}

void OnFirstUseDisabled(Event event) {
    const std::string machineId = Param(event, 2);
    // The record is updated before the report, and takes the machine from the second parameter;
    // the first is a truth value that goes only to analytics.
    PlayerRecord().MachineFUEBonusTriggered(machineId);
    const auto balances = PlayerBalances::Current();
    Analytics().TrackFUEDisabled(machineId, tree::Bool(event, "param1"), balances.coins, balances.xp, "");
}

void OnFirstUseWin(Event event) {
    const auto balances = PlayerBalances::Current();
    // The event's fourth parameter comes first in the report.
    Analytics().TrackFUEWin(Param(event, 4), Param(event, 1), Param(event, 2), Param(event, 3), balances.coins,
                            balances.xp, "");
}

void OnScratcherAction(Event event) {
    const auto balances = PlayerBalances::Current();
    Analytics().TrackScratcherGameAction(Param(event, 1), Param(event, 2), Param(event, 3), Param(event, 4),
                                         balances.coins, balances.xp, "", TrackingTarget::All, Param(event, 5));
}

constexpr Rule kMachineRules[] = {
    {"TW_SLOTS_FUE_TRIGGERED", OnFirstUseTriggered},
    {"TW_SLOTS_FUE_DISABLED", OnFirstUseDisabled},
    {"TW_SLOTS_FUE_WIN", OnFirstUseWin},
    {"scratcher_game_action", OnScratcherAction},
};

// The lounge's page

void PressBuyUnlessCovered(Event) {
    // With a popup already open, the press is ignored.
    if (TWPopupManager::GetInstance()->getVisiblePopUpCount() < 1) GameDelegate().HandleHudButtons("BuyBtn");
}

void PressBack(Event) { GameDelegate().HandleHudButtons(TWGameDelegate::kBackButton); }

// Matched against the first parameter of a "jackpotHud" event. "VIPStatus" has an empty handler,
// so the press is recognised but does nothing, and losing the connection to the jackpot acts like
// the back button.
constexpr Rule kLoungeButtons[] = {
    {"SettingsButton", [](Event) { GameDelegate().HandleHudButtons("SettingsButton"); }},
    {"PurchaseCart", PressBuyUnlessCovered},
    {"BackButton", PressBack},
    {"VIPStatus", [](Event) {}},
    {"disconnectJackpot", PressBack},
};

void OnLobbyEntry(Event event) {
    const std::string screen = Param(event, 2);
    TrackPlayerAction("lobby_entry", "", screen);
    // Later reports and the share sheet take their screen from this name, so it has to follow the
    // player through the lounge.
    GameDelegate().setActiveScreenName(screen);
    SetCartInitiatingScreen(screen);
}

void OnLoungeGUI(Event event) {
    TrackGUIAction("gold_parlor", Param(event, 1), Param(event, 2), Param(event, 3), Param(event, 4));
    if (Param(event, 1) == "jackpot_tutorial_gameplay" && Param(event, 2) == "start") {
        // `OnWin` reads this same amount, so the start of the tutorial game clears what an earlier
        // round left there.
        MachineLoader::getInstance()->setLeaderboardWinAmount(0);
    }
}

void OnLoungeAction(Event event) {
    // Only the first text starts as a blank; the other four start empty. Two given texts thus
    // leave the last three empty, and an empty list reports a single blank as the action.
    std::array<std::string, 5> texts = {" "};
    const EngineArray* given = tree::Array(event, "param1");
    // Caps the copy at the array's size: of seven given texts, the first five are used.
    const int count = std::min(tree::Count(given), static_cast<int>(texts.size()));
    for (int index = 0; index < count; ++index) texts[index] = tree::Text(given->At(index));
    TrackPlayerAction(texts[0], texts[1], texts[2], texts[3], texts[4]);
}

// Takes the flag by reference so that one function can set and save different fields of the
// record.
void SaveFlag(bool& flag, bool value) {
    flag = value;
    PlayerService().SaveModifiedUserData();
}

void OnInitDataRequest(Event) {
    const WLUserData& record = PlayerRecord();
    // The first answer is inverted: the record says that the bonus was awarded, the page is told
    // whether it is still to come.
    goldparlor::GoldParlorManager::sharedManager()->GetJackpotInitData(
        !record.isJackpotWelcomeBonusAwarded, record.vipLoungeShown, record.isJackpotProbabilityBoosted);
}

void OnShareRequest(Event) {
    TWPopupManager::GetInstance()->AddPopup(MakeRef<ActionSheetAutoShareScreen>(
        ActionSheetConfigManager::kJackpotWin, GameDelegate().getActiveScreenName(), "JackpotWinPopup", 0.35f));
}

void OnBigWin(Event) {
    const TWMachineVO* machine = GameDelegate().getActiveMachine();
    // The attribute takes the machine's display name, not its id, and keeps its old value when no
    // machine is active.
    if (machine) TWPlatformSDKManager::GetInstance()->SetUserAttributeGameWithLastBigWin(machine->displayName);
}

// "jackpotHud" opens a second round of matching, on the button's name. The entries that go through
// `SaveFlag` write the record at once, so that the next entry to the lounge finds the new state.
constexpr Rule kLoungeRules[] = {
    {"jackpotHud", [](Event event) { RunFirstMatch(kLoungeButtons, Param(event, 1), event); }},
    {"player_action_lobby_entry", OnLobbyEntry},
    {"player_action_session_start",
     [](Event event) { TrackPlayerAction("session_start", Param(event, 1), Param(event, 2)); }},
    {"player_action_session_stop", [](Event event) { TrackPlayerAction("session_stop", "", Param(event, 2)); }},
    {"player_action_session_out", [](Event event) { TrackPlayerAction("session_out", "", Param(event, 1)); }},
    {"gui_gold_parlor", OnLoungeGUI},
    {"player_action_gold_parlor", OnLoungeAction},
    {"avatar_popup",
     [](Event event) {
         TrackGUIAction("gold_parlor", "avatar_popup", Param(event, 1), Param(event, 2), Param(event, 3));
     }},
    {"rewardJackpotWelcomeBonus", [](Event) { SaveFlag(PlayerRecord().isJackpotWelcomeBonusAwarded, true); }},
    {"setVIPMachineUnlockShown",
     [](Event event) { SaveFlag(PlayerRecord().vipMachineUnlockedShown, tree::Int(event, "param1") != 0); }},
    {"setVIPLoungeShown", [](Event) { SaveFlag(PlayerRecord().vipLoungeShown, true); }},
    {"getJackpotInitData", OnInitDataRequest},
    {"setJackpotProbabilityBoosted",
     [](Event event) { PlayerRecord().isJackpotProbabilityBoosted = tree::Bool(event, "param1"); }},
    {"publishShareSheet", OnShareRequest},
    {"BIG_WIN", OnBigWin, true},
};

} // namespace

void WLUtility::ProcessTWHTMLEvents(EngineDictionary* event) {
    // The casino interface gets the event before the tables do, and also gets those that no rule
    // matches.
    if (TWCasinoInterface* casino = Casino().GetCasinoInterface()) casino->ProcessTWHTMLEvents(event);

    const std::string eventName = tree::Text(event, "event");
    RunFirstMatch(kRoundRules, eventName, event);
    // Round events usually end here, as only a machine event carries a "name" worth matching.
    if (!Contains(eventName, "machine_event")) return;

    const std::string name = tree::Text(event, "name");
    RunFirstMatch(kMachineRules, name, event);
    // Runs even if a machine rule has matched, since the first match ends only its own table.
    RunFirstMatch(kLoungeRules, name, event);
}

} // namespace whitelabel
