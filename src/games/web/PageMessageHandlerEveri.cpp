#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "foundation/TreeReaders.h"
#include "games/web/PageMessageHandler.h"
#include "games/web/RoundEventNames.h"
#include "games/web/SGMachineParams.h"
#include "games/web/SpinRoundState.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/analytics/PlayerReports.h"

#include <string>

namespace dorodavir {
namespace {

constexpr char kTutorialLabel[] = "shake_it_up_tutorial";
constexpr char kGameplayLabel[] = "shake_it_up_gameplay";
constexpr char kWinSource[] = "shake_it_up_win";
constexpr char kBetSink[] = "bet";

using whitelabel::Casino;

/// What the player is short of: the bet, or, without one, the bet that the page aimed at.
std::int64_t ShortfallAmount(const EngineObject* values) {
    const std::int64_t bet = ReadAmountOrNone(values, "bet");
    if (bet == 0 && tree::Has(values, "betTarget")) return ReadAmountOrNone(values, "betTarget");
    return bet;
}

} // namespace

// A round runs: "WAGER_REQUESTED" (HUD locked, spin reported), "WAGER" (charged), "RESULT" (paid, HUD unlocked).
// An amount that no balance can take (below 0, or past what the page's numbers hold) counts as none, as an absent one
// does: nothing of it is booked, and the rest of its step runs, so that a broken win still ends the round and frees the
// HUD, and a broken bet beside a sound win does not cost the player the win.
void PageMessageHandler::HandleEveriMessage(EngineDictionary* message) {
    const std::string id = tree::Text(message, "id");
    EngineDictionary* data = tree::Dictionary(message, "data");
    if (id == "GAME_LOADED") {
        LoadStep();
    } else if (id == "INSUFFICIENT_FUND") {
        OutOfCoinsReloadFirst(ShortfallAmount(data));
    } else if (id == "RESULT") {
        SettleStep(ReadAmountOrNone(data, "win"), ReadAmountOrNone(data, "bet"));
    } else if (id == "WAGER") {
        // A wager that the page replays after a reconnection was charged when it was first made.
        if (tree::Bool(message, "isRecovered")) return;
        const auto bet = ReadAmount(data, "bet");
        if (bet && tree::Has(data, "bet")) ChargeStep(*bet);
        m_round.m_currentBet = bet.value_or(0);
    } else if (id == "WAGER_REQUESTED") {
        LockHud();
        ReportSpinButton(ReadAmountOrNone(data, "bet"));
    }
}

// A round runs: "round_start" (charged), "round_result" (paid), "round_complete" (the round to the casino). The
// tutorial's wagers give no XP and leave the shown balance alone. A broken amount counts as none, as in the Everi
// games: a result still ends its round.
void PageMessageHandler::HandleDoubleOrNothingMessage(EngineDictionary* message) {
    using namespace round_event;
    const std::string name = tree::Text(message, "event");
    const char* label = m_round.m_isDoDTutorial ? kTutorialLabel : kGameplayLabel;
    if (name == kTutorialOpen) {
        tarnwick::ReportGUI("tutorial_popup", "trigger");
    } else if (name == kTutorialStarted) {
        m_round.m_isDoDTutorial = true;
        tarnwick::ReportGUI(kTutorialLabel, "continue");
    } else if (name == kTutorialCompleted) {
        m_round.m_isDoDTutorial = false;
    } else if (name == kTutorialSkipped) {
        m_round.m_isDoDTutorial = false;
        tarnwick::ReportGUI(kTutorialLabel, "skip");
    } else if (name == kTutorialBet) {
        const auto bet = ReadAmount(message, "bet");
        if (bet && *bet > 0) Casino().TriggerMachineEventCoinSink(kBetSink, *bet, m_record.machineId, kTutorialLabel);
    } else if (name == kTutorialResult) {
        const std::int64_t win = ReadAmountOrNone(message, "win");
        if (win > 0) {
            Casino().AddPrimaryCurrencyForDisplay(win);
            Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, kWinSource, win, m_record.machineId,
                                                   kTutorialLabel);
        }
        Casino().NotifyResultToCasino(nullptr);
        ReportRoundToQuests(win);
        UnlockHud();
    } else if (name == kLoaded) {
        LoadStep();
        tarnwick::TWMachineManager* machines = tarnwick::TWMachineManager::GetInstance();
        if (machines->getDoDGameplayExitted()) {
            machines->setDoDGameplayExitted(false);
            Casino().NotifyResultToCasino(nullptr);
        }
    } else if (name == kOutOfCredits) {
        OutOfCoinsReloadFirst(ShortfallAmount(message));
    } else if (name == kRoundResult) {
        const std::int64_t win = ReadAmountOrNone(message, "win");
        if (win > 0) {
            Casino().AddPrimaryCurrencyForDisplay(win);
            Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, kWinSource, win, m_record.machineId,
                                                   label);
        }
        Casino().TriggerMachineEvent("SPIN_GAME_WIN_AMOUNT", win, 0);
        ReportRoundToQuests(win);
        Casino().NotifyMetaGameResultToCasino(
            MakeRef<tarnwick::TWCasinoMetaGameResult>(win, ReadAmountOrNone(message, "bet")));
        UnlockHud();
    } else if (name == kRoundStart) {
        const auto bet = ReadAmount(message, "bet");
        if (!bet || *bet <= 0) return;
        if (!m_round.m_isDoDTutorial) {
            Casino().TriggerMachineEvent("SPIN_GAME_XP_INC", *bet, 0);
            Casino().AddPrimaryCurrencyForDisplay(-*bet);
        }
        Casino().TriggerMachineEventCoinSink(kBetSink, *bet, m_record.machineId, label);
    } else if (name == kExitGame) {
        Casino().TriggerGameExitFromDoDMachine();
    } else if (name == kRoundComplete) {
        Casino().NotifyResultToCasino(nullptr);
    }
}

} // namespace dorodavir
