#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "foundation/Base64.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "games/web/PageMessageHandler.h"
#include "games/web/SGMachineParams.h"
#include "games/web/SpinRoundState.h"
#include "games/web/WebGameReports.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/hud/TWGenericHud.h"

#include <string>

namespace dorodavir {
namespace {

constexpr int kRoundStarted = 1;
constexpr int kRoundEnded = 2;

/// As if the player had pressed the HUD's back button: the machine is left.
void LeaveMachine() {
    if (auto* delegate = tarnwick::TWGame::GetCustomeGameDelegate<tarnwick::TWGameDelegate>()) {
        delegate->HandleHudButtons(tarnwick::TWGameDelegate::kBackButton);
    }
}

/// The win that a round-end message carries, or the one already known when it carries none.
std::optional<std::int64_t> RoundEndWin(const EngineObject* message, std::int64_t known) {
    return tree::Has(message, "win") ? ReadAmount(message, "win") : known;
}

std::optional<std::int64_t> RoundStartBet(const EngineObject* message, std::int64_t known) {
    return tree::Has(message, "bet") ? ReadAmount(message, "bet") : known;
}

} // namespace

// A round runs: "rg2xcGameWagerUpdated" (bet learned), status "gameOpenPlay" (charged once per settled round),
// "rg2xcGameWonUpdated" (the largest win kept), status "gameSettlePlay" (paid).
void PageMessageHandler::HandleOddsworksMessage(EngineDictionary* message) {
    const std::string id = tree::Text(message, "msgId");
    if (id == "rg2xcLaunchGameDone") {
        if (!m_round.m_isRoundInPlay) {
            m_round.m_isRoundSettled = true;
            UnlockHud();
        }
        WebviewBaseScreen::SetGameLoaded(true);
        WebviewBaseScreen::SetVolumeStatus();
        ReportLoadTime(RotationCheck::InsideLoadReport);
    } else if (id == "rg2xcGameStatusChange") {
        const std::string status = tree::Text(message, "status");
        if (status == "gameSettlePlay") {
            m_round.m_isRoundInPlay = false;
            m_round.m_isRoundSettled = true;
            SettleStep();
            m_round.m_currentWin = 0;
        } else if (status == "gameOpenPlay") {
            HandleOddsworksOpenPlay();
        }
    } else if (id == "rg2xcGameWagerUpdated") {
        if (!tree::Has(message, "value")) return;
        if (const auto bet = ReadAmount(message, "value")) m_round.m_currentBet = *bet;
    } else if (id == "rg2xcGameWonUpdated") {
        if (!tree::Has(message, "value")) return;
        const auto win = ReadAmount(message, "value");
        if (win && *win > m_round.m_currentWin) m_round.m_currentWin = *win;
    }
}

void PageMessageHandler::HandleOddsworksOpenPlay() {
    LockHud();
    m_round.m_isRoundInPlay = true;
    // The page repeats the status while a round is open; only the first after a settled round is charged.
    if (!m_round.m_isRoundSettled) return;
    m_round.m_isRoundSettled = false;
    if (!BalanceTest()) {
        PendingOutOfCoins();
        m_round.m_isRoundInPlay = false;
        return;
    }
    ReportSpinButton(m_round.m_currentBet);
    ChargeStep(m_round.m_currentBet);
    m_round.m_currentWin = 0;
}

void PageMessageHandler::HandleWazdanMessage(EngineDictionary* message) {
    const std::string method = tree::Text(message, "method");
    if (method == "WGEAPI.status.press_to_play") {
        LoadStep(RotationCheck::InsideLoadReport);
    } else if (method == "WGEAPI.roundEnded") {
        if (!m_round.m_isFeatureMode) EndRound(message);
    } else if (method == "WGEAPI.roundStarted") {
        if (!m_round.m_isFeatureMode) StartRound(message);
    } else if (method == "WGEAPI.freeSpinsStart") {
        m_round.m_isFeatureMode = true;
    } else if (method == "WGEAPI.freeSpinsEnd") {
        m_round.m_isFeatureMode = false;
    } else if (method == "WGEAPI.bonusPurchase") {
        const auto bet = RoundStartBet(message, m_round.m_currentBet);
        if (!bet) return;
        m_round.m_currentBet = *bet;
        if (!BalanceTest()) return;
        ChargeStep(m_round.m_currentBet, "bonus_game");
        LockHud();
    } else if (method == "WGEAPI.insufficientCredits") {
        OutOfCoinsReloadFirst(m_round.m_currentBet);
    } else if (method == "WGEAPI.status.exit") {
        LeaveMachine();
    }
}

void PageMessageHandler::HandleHigh5Message(EngineDictionary* message) {
    const std::string name = tree::Text(tree::Dictionary(message, "type"), "name");
    if (name == "LoadingCompletedEvent") {
        LoadStep(RotationCheck::InsideLoadReport, false);
    } else if (name == "RoundEndedEvent") {
        // The page repeats its round events; only the first of a kind in a row counts, even when its amount is
        // broken, or the next real one would be taken for a repeat.
        if (m_round.m_roundState == kRoundEnded) return;
        m_round.m_roundState = kRoundEnded;
        if (auto* hud = whitelabel::GenericHud()) {
            hud->RefreshHUD(false);
        }
        EndRound(message);
    } else if (name == "RoundStartedEvent") {
        if (m_round.m_roundState == kRoundStarted) return;
        m_round.m_roundState = kRoundStarted;
        StartRound(message);
    } else if (name == "ErrorEvent") {
        HandleHigh5Error(message);
    } else if (name == "NavigationEvent") {
        if (m_round.m_isExitRequested) return;
        if (tree::Text(tree::Dictionary(message, "navigationTarget"), "name") != "Exit") return;
        m_round.m_isExitRequested = true;
        LeaveMachine();
    }
}

// A round whose bet no balance can take is not charged, and one whose win no balance can take ends paying nothing; a
// round that the balance could not cover still ends with its out-of-coins moment, whatever win it states.
void PageMessageHandler::StartRound(EngineDictionary* message) {
    const auto bet = RoundStartBet(message, m_round.m_currentBet);
    if (!bet) return;
    ReportSpinButton(m_round.m_currentBet);
    m_round.m_currentBet = *bet;
    if (!BalanceTest()) return;
    ChargeStep(m_round.m_currentBet);
    LockHud();
}

void PageMessageHandler::EndRound(EngineDictionary* message) {
    if (m_round.m_isOutOfCoinsPending) return PendingOutOfCoins();
    // A win that no balance can take is refused, yet the round still ends, paying nothing: left open, it had no
    // result and kept the HUD locked from its start, and High 5, taking the next end for a repeat, never closed it.
    m_round.m_currentWin = RoundEndWin(message, m_round.m_currentWin).value_or(0);
    SettleStep();
    m_round.m_currentWin = 0;
}

void PageMessageHandler::HandleHigh5Error(EngineDictionary* message) {
    if (tree::Text(tree::Dictionary(message, "error"), "name") == "InsufficientFunds") {
        if (!m_round.m_isOutOfCoinsPending) return;
        OutOfCoinsReloadFirst(m_round.m_currentBet);
        m_round.m_isOutOfCoinsPending = false;
        return;
    }
    const std::string json = velisto::VLSJSONParser::GetJsonString(message);
    ReportWebGameError("High5_Error", velisto::base64_encode(json));
    if (Screen* screen = m_screen) screen->HandleErrorEventFromWebview();
}

} // namespace dorodavir
