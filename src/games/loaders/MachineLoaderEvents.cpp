// The handling that every machine's page messages get before the open machine's loader sees them.

#include "casino/CasinoAccess.h"
#include "casino/CasinoTypes.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/PlatformDataVO.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/loaders/LoaderSteps.h"
#include "games/loaders/MachineEventDelegate.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlacementObject.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/device/TWGenericUtils.h"

#include <algorithm>
#include <array>

namespace whitelabel {

namespace {

using dorodavir::SpinGameManager;

constexpr const char* kPendingFreeSpinsSuffix = "_FS_PENDING";
/// Pages that send their time stamps in milliseconds get a window of the same length.
constexpr std::int64_t kOutOfCoinsWindowSeconds = 2;
constexpr std::int64_t kOutOfCoinsWindowMilliseconds = 2000;

// The event names that every machine shares, in the order in which they are tried: the first contained wins.
constexpr std::array kCommonEvents = {
    "enable_hud",
    "disable_hud",
    "machine_loaded",
    "add_display_primary_currency",
    "analytics_primary_source",
    "spin_started",
    "bet_changed",
    "machine_event",
    "analytics_primary_sink",
    "out_of_currency",
    "analytics_secondary_source",
    "analytics_secondary_sink",
    "button_click",
    "machine_result",
    "machine_data_request",
    "loading_failed",
    "trigger_interrupts",
};

// Matches by substring, so the part "spin" also accepts an origin such as "free_spin".
bool ContainsAny(const std::string& text, std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](const char* part) { return Contains(text, part); });
}

// One key with two uses: `NamedMachineEvent` looks for it in the event's name and stores the spins
// under it, and `MachineLoaded` reads them back. A machine with the id "abc" gives
// "abc_FS_PENDING".
std::string PendingFreeSpinsKey(const tarnwick::TWMachineVO& machine) {
    return machine.identifier + kPendingFreeSpinsSuffix;
}

/// Machines whose id holds "MSP" report their wins to the leaderboard from the whole result.
bool CountsWinsForLeaderboard(const tarnwick::TWMachineVO* machine) {
    // Without a machine record the answer is false, so a caller that wants lounge wins counted has
    // to test for the lounge itself.
    return machine && !Contains(machine->identifier, "MSP");
}

bool IsLoungeActive() { return GameDelegate().getIsGoldParlorActive(); }

/// An in-house page's stake or win that its game server booked with the round it keeps, which the app only shows:
/// booked here too, a round cut off by a kill lost its stake, as the app's memory went with it, and the win that
/// the next opening told was paid on top.
bool BookedByGameServer(EngineDictionary* event) { return tree::Bool(event, "booked"); }

// Calls one HUD method given by member pointer, and does nothing while there is no HUD.
void Hud(void (tarnwick::TWGenericHud::*step)()) {
    if (tarnwick::TWGenericHud* hud = GenericHud()) (hud->*step)();
}

void SideMenu(void (tarnwick::TWSideMenuManager::*step)()) {
    if (tarnwick::TWSideMenuManager* menu = tarnwick::TWGame::GetSideMenuManager()) (menu->*step)();
}

void PostToLeaderboard(std::int64_t win) {
    if (tarnwick::TWLeaderboardManager* leaderboard = tarnwick::TWGame::GetLeaderboardManager()) {
        leaderboard->SetUserLeaderboard(win);
    }
}

} // namespace

void MachineLoader::HandleMachineEvent(EngineDictionary* event) {
    if (!event) return;
    engine::Log("[MachineLoader] : %s", velisto::VLSJSONParser::GetJsonString(event).c_str());
    // Holds the event through both handlings, even if a step in between makes its sender let go of
    // it.
    const Ref<EngineDictionary> keep = event;
    const std::string eventName = tree::Text(event, "event");
    // The page's name only has to contain a table entry, and at most one entry is handled for each
    // event. That makes the table's order matter as soon as a name contains two of them.
    for (const char* name : kCommonEvents) {
        if (!Contains(eventName, name)) continue;
        // A repeated out-of-coins moment is dropped whole: the loader does not see it either.
        if (std::string_view(name) == "out_of_currency") {
            if (!OutOfCurrency(event)) return;
        } else {
            // Passes the table's entry and not the page's longer name, which is why
            // `HandleCommonEvent` can compare with `==`. Entries without a branch there, such as
            // "button_click", have no shared effect and simply go on to the loader.
            HandleCommonEvent(name, event);
        }
        break;
    }
    // Looked up after the shared handling. Without an open loader, the event goes to the general
    // handler.
    if (activeLoader) {
        activeLoader->HandleMachineEvent(event);
    } else {
        WLUtility::GetInstance()->ProcessTWHTMLEvents(event);
    }
}

void MachineLoader::HandleCommonEvent(const std::string& name, EngineDictionary* event) {
    if (name == "enable_hud") {
        Casino().EnableAllHUDButtons();
    } else if (name == "disable_hud") {
        Casino().DisableAllHUDButtons();
    } else if (name == "machine_loaded") {
        MachineLoaded();
    } else if (name == "add_display_primary_currency") {
        AddDisplayPrimaryCurrency(event);
    } else if (name == "analytics_primary_source") {
        PrimarySource(event);
    } else if (name == "spin_started") {
        Casino().NotifySpinStartToCasino(tree::Int64(event, "param") != 0);
    } else if (name == "bet_changed") {
        // Remembered because a win arrives in a later event that does not name its stake; the win
        // handlers pair it with this value.
        lastBet = tree::Int64(event, "bet");
        Casino().NotifyBetAmountChangeToCasino(static_cast<long>(lastBet));
    } else if (name == "machine_event") {
        NamedMachineEvent(event);
    } else if (name == "analytics_primary_sink") {
        PrimarySink(event);
    } else if (name == "machine_data_request") {
        SpinGameManager::PostMachineData(tree::Text(event, "userID"), tree::Text(event, "machineID"));
    } else if (name == "loading_failed") {
        velisto::ReportError("Loading Failed for Machine " + tree::Text(event, "machineID"),
                             tree::Text(event, "errors"));
    } else if (name == "trigger_interrupts") {
        // A spin and its win are only stored in `metaGameResult` when they happen. This event is
        // the page's call to hand the stored pair to the casino.
        Casino().NotifyResultToCasino(nullptr);
        Casino().NotifyMetaGameResultToCasino(metaGameResult);
    }
}

void MachineLoader::MachineLoaded() {
    Casino().EnableAllHUDButtons();
    dorodavir::WebviewBaseScreen::SetGameLoaded(true);
    const tarnwick::TWMachineVO* machine = ActiveMachine();
    // The HUD and the loaded flag are set before this test, so a page without a machine record
    // gets them too; only the pending spins need the record.
    if (!machine) return;
    EngineObject* pending =
        velisto::VLSUserDefaults::standardUserDefaults()->getEngineObject(PendingFreeSpinsKey(*machine), nullptr);
    // Keyed, as every message to the page, by the machine's name, the key that its page signs and checks with: under
    // the machine id the page would refuse the message, and the pending free spins would never reach it.
    if (pending) PostToPage(machine->identifier + "_PENDING_FS", pending);
}

void MachineLoader::PostToPage(const std::string& name, EngineObject* message) {
    // The name goes along with the player's key on both routes. While the lounge is active its
    // page receives the message, even when a machine record is present.
    const std::string machineName = ActiveMachineName();
    if (IsLoungeActive()) {
        goldparlor::GoldParlorManager::sharedManager()->PostMessageToTWMachines(name, message, PlayerKey(),
                                                                                machineName);
    } else {
        SpinGameManager::PostMessageToTWMachines(name, message, PlayerKey(), machineName);
    }
}

// Handles stakes and wins alike, told apart by the origin and not by the sign. A stake carries a
// negative offset: -50 with a "spin" origin becomes a bet of 50, while the display takes the -50
// as it is.
void MachineLoader::AddDisplayPrimaryCurrency(EngineDictionary* event) {
    const std::int64_t offset = tree::Int64(event, "offset");
    const std::string origin = tree::Text(event, "origin");
    const bool spin = Contains(origin, "spin");
    if (spin || Contains(origin, "bet")) {
        const std::int64_t bet = -offset;
        // The leaderboard total covers one round, so each stake starts it again from zero.
        leaderboardWinAmount = 0;
        Casino().AddXPForCoinAmount(bet);
        if (WLGameDelegate* casino = CasinoDelegate()) casino->RoomActionStarted();
        Casino().AddPrimaryCurrencyForDisplay(offset);
        if (spin) {
            if (WLGameDelegate* casino = CasinoDelegate()) casino->UpdateSlotMachineSpinStats();
        }
        tarnwick::TWPlatformEventManager::GetInstance()->HandleGameSink(bet);
        const Ref<velisto::TWPlacementObject> sink = MakeRef<velisto::TWPlacementObject>("SinkEvent");
        sink->amount = bet;
        velisto::TWPlacementManager::GetInstance()->NotifyEventTriggerToPlacementManager(sink);
        lastBet = bet;
        // The win stays at zero until a later event brings one, so a lost round keeps its stake
        // with no win.
        SetMetaGameResult(bet, 0);
        if (spin) {
            WLUserData& record = PlayerRecord();
            // Stakes use up the paid coins first, never below zero: 120 paid coins and a bet of 50
            // leave 70, while 30 and the same bet leave 0. At zero there is nothing to lower, and
            // the record is not updated.
            if (record.paidCoins >= 1) {
                const std::int64_t paid = std::max<std::int64_t>(0, record.paidCoins - bet);
                record.ForceSetPaidCoins(paid);
                record.UpdateParameterDict(tree::MakeDictionary({{"paidCoins", std::to_string(paid)}}));
            }
        } else {
            // A "bet" stake is reported at once. A spin is not, and waits for
            // "trigger_interrupts".
            ReportMetaGameResult();
        }
        return;
    }
    // Any other origin is a win. After a stake of 50, an offset of 200 stores the pair 50 and 200.
    SetMetaGameResult(lastBet, offset);
    Casino().AddPrimaryCurrencyForDisplay(offset);
    if (CountsWinsForLeaderboard(ActiveMachine())) AddLeaderboardWin(offset);
}

void MachineLoader::PrimarySource(EngineDictionary* event) {
    const std::string param = tree::Text(event, "param");
    const std::int64_t value = tree::Int64(event, "value");
    // Three ways to credit a win: one that the server has not booked is added to the balance, a
    // booked one only to the display, and a booked one from a round that was cut off makes the app
    // fetch the server's balance.
    if (!BookedByGameServer(event)) {
        Casino().AddPrimaryCurrency(value);
    } else if (tree::Bool(event, "cutOff")) {
        ShowServerBalance();
        // A cut-off round without a win needs only the fetched balance, so the saving, the
        // coin-source event and the leaderboard are skipped.
        if (value < 1) return;
    } else {
        // A negative value counts as zero here, so a booked win cannot lower the shown balance.
        Casino().AddPrimaryCurrencyForDisplay(std::max<std::int64_t>(0, value));
    }
    PlayerService().SaveOffsetUserData();
    const std::string origin = tree::Text(event, "origin");
    if (tree::Has(event, "origin")) {
        Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, origin, value, param, LoungeName());
    }
    // Brings back the side menu and the HUD that `NamedMachineEvent` hid when the bonus game
    // started.
    if (origin == "bonus_game" || origin == "keno_bonus_win") {
        SideMenu(&tarnwick::TWSideMenuManager::ShowSideMenu);
        Hud(&tarnwick::TWGenericHud::ShowNativeHUD);
    }
    SetMetaGameResult(lastBet, value);
    const tarnwick::TWMachineVO* machine = ActiveMachine();
    // A win in the lounge without a machine record counts as well. With a record, the machine's id
    // decides, in the lounge or out of it.
    if (CountsWinsForLeaderboard(machine) || (!machine && IsLoungeActive())) AddLeaderboardWin(value);
}

void MachineLoader::NamedMachineEvent(EngineDictionary* event) {
    const std::string name = tree::Text(event, "name");
    const tarnwick::TWMachineVO* machine = ActiveMachine();
    // The page sends its unfinished free spins under a name that holds this machine's key. They
    // are stored on the device and handed back by `MachineLoaded` at the next opening.
    if (machine && Contains(name, PendingFreeSpinsKey(*machine).c_str())) {
        velisto::VLSUserDefaults* defaults = velisto::VLSUserDefaults::standardUserDefaults();
        defaults->setEngineObject(tree::Child(event, "param1"), PendingFreeSpinsKey(*machine));
        defaults->synchronize();
    }
    if (name == "TW_SLOTS_BONUS_GAME_INITIATED" || name == "TW_KENO_BONUS_GAME_INITIATED") {
        // Without "param1" nothing is hidden and no start is reported.
        if (tree::Has(event, "param1")) {
            Casino().TriggerMachineEventBonusGameStart(tree::Text(event, "param1"));
            SideMenu(&tarnwick::TWSideMenuManager::HideSideMenu);
            Hud(&tarnwick::TWGenericHud::HideNativeHUD);
        }
    } else if (Contains(name, "TW_GIFTED_SPIN") && machine) {
        const std::string spins = tree::Text(event, "param1");
        const Ref<tarnwick::PlatformDataVO> platform = whitelabel::PlatformData();
        if (platform && !platform->mGiftingToasterLayout.empty()) {
            SpinGameManager::ShowInfoToasterInTWMachines(
                platform->mGiftingToasterLayout, platform->mGiftingToasterPlacement, platform->mGiftingToasterDuration,
                platform->mGiftingToasterMsg, spins, "", 0, PlayerKey(), machine->name);
        }
        // A count that is no whole number cannot update the free spins.
        const bool isCount = !spins.empty() && std::all_of(spins.begin(), spins.end(), ::isdigit);
        // Only digits pass: "5" updates the count, while "-3", "5x" and an empty text do not. The
        // toaster above shows the text either way.
        if (WLGameDelegate* casino = CasinoDelegate(); casino && isCount) {
            casino->UpdateFreeSpinCount(tree::Int(event, "param1"), machine->identifier);
        }
    }
    // Stands outside the chains before and after it, so a name that matched there can still
    // trigger the vibration.
    if (Contains(name, "trigger_vibration")) velisto::TWGenericUtils::TriggerVibration();
    if (name == "BIG_WIN") {
        if (machine)
            tarnwick::TWPlatformSDKManager::GetInstance()->SetUserAttributeGameWithLastBigWin(machine->displayName);
    } else if (Contains(name, "SCORE_BOX_USER_DATA")) {
        ScoreBoxResult(event);
    }
}

void MachineLoader::ScoreBoxResult(EngineDictionary* event) {
    const std::string machineId = tree::Text(event, "param1");
    const std::string resultKey = tree::Text(event, "param2");
    const std::string result = tree::Text(event, "param3");
    WLUserData& record = PlayerRecord();
    // The results are kept per machine id, then per result key. The first result of a machine
    // creates its inner dictionary, and a repeated key overwrites the earlier result.
    EngineDictionary* shown = tree::Dictionary(record.scoreboxResultsDisplayed, machineId);
    if (!shown) {
        shown = tree::MakeDictionary();
        record.scoreboxResultsDisplayed->Set(machineId, shown);
    }
    tree::Set(shown, resultKey, result);
    // "param3" is read twice: as text for the record above, and as the number of coins won here.
    const std::int64_t win = tree::Int64(event, "param3");
    // A result below 1 is recorded as displayed but pays nothing and leaves the leaderboard alone.
    if (win >= 1) {
        // Credited before the save that follows, so that the save already includes the win.
        Casino().AddPrimaryCurrency(win);
        PlayerService().SaveOffsetUserData();
        Casino().TriggerMachineEventCoinSource(
            tarnwick::SourceType::Free, "scorebox_win_" + resultKey, win, tree::Text(event, "param4"),
            goldparlor::GoldParlorManager::sharedManager()->GetCurrentLobbyName() + "_" + machineId);
        AddLeaderboardWin(win);
    }
    // Runs for a result without a win too, so the casino hears of every score box, paired with the
    // last stake.
    SetMetaGameResult(lastBet, win);
    Casino().NotifyMetaGameResultToCasino(metaGameResult);
}

void MachineLoader::PrimarySink(EngineDictionary* event) {
    const std::string origin = tree::Text(event, "origin");
    const std::string param = tree::Text(event, "param");
    const std::int64_t value = tree::Int64(event, "value");
    // The value is the stake as a positive number, unlike the negative offset of
    // `AddDisplayPrimaryCurrency`, and is negated only where the coins are taken.
    lastBet = value;
    metaGameResult->winAmount = 0;
    if (ContainsAny(origin, {"spin", "new_hand", "deal_hands", "draw_hands", "scratcher_bet"})) {
        // Blackjack tables earn their XP per hand.
        if (!Contains(param, "BJ_")) Casino().AddXPForCoinAmount(value);
        if (WLGameDelegate* casino = CasinoDelegate()) casino->RoomActionStarted();
    }
    // The list above plus "don" and "gamble": these two start a new leaderboard total but earn no
    // XP and do not count as a room action.
    if (ContainsAny(origin, {"spin", "new_hand", "deal_hands", "draw_hands", "don", "gamble", "scratcher_bet"})) {
        leaderboardWinAmount = 0;
    }
    // For a booked stake only the display changes. The clamp keeps a negative value from raising
    // it: -20 becomes 0, while 50 is shown as -50.
    if (BookedByGameServer(event)) {
        Casino().AddPrimaryCurrencyForDisplay(-std::max<std::int64_t>(0, value));
    } else {
        Casino().AddPrimaryCurrency(-value);
    }
    Casino().TriggerMachineEventCoinSink(origin, value, param, LoungeName());
    // A stake that went through ends the out-of-coins state, so the next such event is measured
    // against zero and not against the earlier moment.
    lastOutOfCoinsTimeStamp = 0;
}

void MachineLoader::ShowServerBalance() {
    // Registered before the request goes out, so that an answer cannot arrive unheard.
    velisto::Observe(tarnwick::TWUserDataManager::RefreshUserDataSucess, this, &MachineLoader::ServerBalanceFetched);
    PlayerService().UserDataRefreshServer("", nullptr);
}

void MachineLoader::ServerBalanceFetched(EngineObject* succeeded) {
    // Listens for one answer only; left registered, this would run again at every later refresh of
    // the player's data.
    velisto::StopObserving(tarnwick::TWUserDataManager::RefreshUserDataSucess, this);
    // The HUD and the page hear the record's balance, which now stands on the server's.
    if (tree::Bool(succeeded)) Casino().AddPrimaryCurrency(0);
}

bool MachineLoader::OutOfCurrency(EngineDictionary* event) {
    const std::int64_t stamp = tree::Int64(event, "timeStamp");
    // The unit is told by size. With a server time of 1,700,000,000 seconds, a stamp of
    // 1,700,000,000,500 is far above ten times that and gets the window of 2000; a stamp in
    // seconds stays below and gets 2.
    const std::int64_t window =
        stamp > 10 * PlayerService().GetCurrentServerTime() ? kOutOfCoinsWindowMilliseconds : kOutOfCoinsWindowSeconds;
    if (lastOutOfCoinsTimeStamp < stamp) {
        // With a last stamp of 100 in seconds, 101 is dropped, while 102 passes and becomes the
        // new mark. A dropped event does not move the mark, so repeats cannot stretch the window.
        if (stamp < lastOutOfCoinsTimeStamp + window) return false;
        lastOutOfCoinsTimeStamp = stamp;
    }
    // "param" may be a dictionary with a "value" or the plain number itself; without either the
    // amount stays 0.
    std::int64_t amount = 0;
    if (EngineDictionary* param = tree::Dictionary(event, "param")) {
        amount = tree::Int64(param, "value");
    } else if (tree::Has(event, "param")) {
        amount = tree::Int64(event, "param");
    }
    if (WLGameDelegate* casino = CasinoDelegate()) casino->UserLowOnCoins(true, amount);
    return true;
}

void MachineLoader::AddLeaderboardWin(std::int64_t win) {
    // The running total is posted, not the single win: after wins of 30 and 20 in one round the
    // leaderboard is given 30 and then 50.
    leaderboardWinAmount += win;
    if (leaderboardWinAmount >= 1) PostToLeaderboard(leaderboardWinAmount);
}

void MachineLoader::SetMetaGameResult(std::int64_t bet, std::int64_t win) {
    // The one result object is overwritten in place, so whoever holds it from `getMetaGameResult`
    // sees the values change with the next event.
    metaGameResult->betAmount = bet;
    metaGameResult->winAmount = win;
}

void MachineLoader::ReportMetaGameResult() {
    Casino().NotifyResultToCasino(nullptr);
    Casino().NotifyMetaGameResultToCasino(metaGameResult);
}

std::string MachineLoader::LoungeName() const {
    const tarnwick::TWMachineVO* machine = ActiveMachine();
    // Empty outside the lounge, and also inside it while there is no machine record; the coin
    // events then carry no lounge name.
    return IsLoungeActive() && machine ? machine->loungeAnalyticsName : std::string();
}

} // namespace whitelabel
