/*
 * Reads the amounts that pages state, routes unsigned messages by the game's package type, and
 * holds the shared steps from which the dialects build a round: load, charge, settle and out of
 * coins. The steps work together through the shared round state rather than through return values.
 * A dialect sets the current bet before BalanceTest, which records whether the round is short of
 * coins; a later round end can read that flag, and PendingOutOfCoins clears it.
 */
#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "display/EngineUtils.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "foundation/TreeReaders.h"
#include "games/web/PageMessageHandler.h"
#include "games/web/RoundEventNames.h"
#include "games/web/SGMachineParams.h"
#include "games/web/SpinGameManager.h"
#include "games/web/SpinRoundState.h"
#include "games/web/WebGameReports.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"

#include <string>

namespace dorodavir {
namespace {

// Pages are scripts, whose numbers hold whole values exactly up to 2^53; a larger amount is a broken page, not a win.
constexpr std::int64_t kLargestStepAmount = std::int64_t{1} << 53;

using whitelabel::Casino;

} // namespace

std::optional<std::int64_t> ReadAmount(const EngineObject* node, const char* key) {
    // Both bounds are inclusive: 0 and 2^53 pass, while -1 and 2^53 + 1 give no value. The empty
    // result lets a caller tell a broken amount from a stated 0.
    const std::int64_t amount = tree::Int64(node, key);
    if (amount < 0 || amount > kLargestStepAmount) return std::nullopt;
    return amount;
}

std::int64_t ReadAmountOrNone(const EngineObject* node, const char* key) { return ReadAmount(node, key).value_or(0); }

void PageMessageHandler::HandleProviderMessage(EngineDictionary* message, const std::string& rawText) {
    switch (m_record.packageType) {
    case GamePackageType::Everi: return HandleEveriMessage(message);
    case GamePackageType::DoubleOrNothing: return HandleDoubleOrNothingMessage(message);
    case GamePackageType::AGS: return HandleAGSMessage(message);
    case GamePackageType::RisingDigital: return HandleRisingDigitalMessage(message);
    case GamePackageType::Wazdan: return HandleWazdanMessage(message);
    case GamePackageType::Oddsworks: return HandleOddsworksMessage(message);
    case GamePackageType::High5: return HandleHigh5Message(message);
    default: return HandleFallbackMessage(message, rawText);
    }
}

/// In-house pages without a signature and the providers without a dialect of their own.
void PageMessageHandler::HandleFallbackMessage(EngineDictionary* message, const std::string& rawText) {
    if (!tree::Has(message, "event")) {
        ReportWebGameError("Spin Event Error Response", rawText);
        return;
    }
    const std::string name = tree::Text(message, "event");
    // Stays 0 for a load, for out of credits, and when the screen is gone.
    std::int64_t win = 0;
    if (name == round_event::kLoaded) {
        RotationStep();
        WebviewBaseScreen::SetSlotMachineConfiguration(m_record.slotMachineConfig);
        UnlockHud();
        m_round.m_currentWin = 0;
        WebviewBaseScreen::SetGameLoaded(true);
        WebviewBaseScreen::SetVolumeStatus();
        ReportLoadTime(RotationCheck::First);
    } else if (name == round_event::kOutOfCredits) {
        OutOfCoinsReloadFirst(m_round.m_currentBet);
    } else if (Screen* screen = m_screen) {
        win = screen->CalculateWinByBalance(message);
    }
    // Other events end here; only a completed round is reported. The win is not added to the shown
    // balance here, since booking it belongs to the screen's CalculateWinByBalance.
    if (name != round_event::kRoundComplete) return;
    if (win > 0) Casino().TriggerMachineEvent("SPIN_GAME_WIN_AMOUNT", win, 0);
    Casino().NotifyResultToCasino(nullptr);
    ReportRoundToQuests(win);
    Casino().NotifyMetaGameResultToCasino(MakeRef<tarnwick::TWCasinoMetaGameResult>(win, m_round.m_currentBet));
}

void PageMessageHandler::LoadStep(RotationCheck rotation, bool sendVolume) {
    // With InsideLoadReport the rotation step is left to ReportLoadTime, which runs it only if a
    // machine load was started. Either way one load message counts at most once.
    if (rotation == RotationCheck::First) RotationStep();
    UnlockHud();
    WebviewBaseScreen::SetGameLoaded(true);
    if (sendVolume) WebviewBaseScreen::SetVolumeStatus();
    ReportLoadTime(rotation);
}

// Rotation waits for a second sign of life (a reveal or a load), so that a dual-orientation game first settles.
void PageMessageHandler::RotationStep() {
    // The count rises before the test, and for games of a single orientation too. From 0, the
    // first call makes it 1 and does nothing; the second makes it 2 and turns rotation on.
    if (++m_round.m_loadCount > 1 && m_record.dualOrientation) {
        velisto::EngineUtils::GetInstance()->setAutoRotateMode(true);
        WebviewBaseScreen::EnableAutoRotate();
    }
}

void PageMessageHandler::ReportLoadTime(RotationCheck rotation) {
    tarnwick::TWMachineManager* machines = tarnwick::TWMachineManager::GetInstance();
    if (!machines->getMachineLoadStarted()) return;
    if (rotation == RotationCheck::InsideLoadReport) RotationStep();
    ReportMachineLoadTime(m_record.machineId);
}

void PageMessageHandler::ReportSpinButton(std::int64_t bet) {
    if (m_round.m_gameType != GameType::Slots) return;
    Casino().TriggerMachineEventSlotButtonAction(tarnwick::SlotButtonType::Spin, m_record.machineId, bet, "");
}

bool PageMessageHandler::BalanceTest() {
    // A balance equal to the bet covers it: with a bet of 500, 500 passes and 499 leaves the round
    // pending. The flag is written on both outcomes, so a covered round also clears an older
    // shortage.
    m_round.m_isOutOfCoinsPending = Casino().GetPrimaryCurrency() < m_round.m_currentBet;
    return !m_round.m_isOutOfCoinsPending;
}

// Neither tests the balance nor stores the bet; both are left to the caller. The bet must not be
// negative, because its negation is what changes the shown balance: a bet of 200 books -200.
void PageMessageHandler::ChargeStep(std::int64_t bet, const std::string& sinkName, const std::string& detail) {
    Casino().TriggerMachineEvent("SPIN_GAME_XP_INC", bet, 0);
    Casino().AddPrimaryCurrencyForDisplay(-bet);
    Casino().TriggerMachineEventCoinSink(sinkName, bet, m_record.machineId, detail);
}

// A win of 0 books no coins, but the round is still reported and the HUD freed. `metaBet` reaches
// only the casino's round result; the quests get the current bet of the round state, which may
// differ.
void PageMessageHandler::SettleStep(std::int64_t win, std::int64_t metaBet) {
    if (win > 0) {
        Casino().AddPrimaryCurrencyForDisplay(win);
        Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, "line_win", win, m_record.machineId, "");
    }
    Casino().TriggerMachineEvent("SPIN_GAME_WIN_AMOUNT", win, 0);
    Casino().NotifyResultToCasino(nullptr);
    ReportRoundToQuests(win);
    Casino().NotifyMetaGameResultToCasino(MakeRef<tarnwick::TWCasinoMetaGameResult>(win, metaBet));
    UnlockHud();
}

// Leaves the stored win in place, so a dialect that must not pay it twice resets it afterwards.
void PageMessageHandler::SettleStep() { SettleStep(m_round.m_currentWin, m_round.m_currentBet); }

// Does not touch the pending flag; a caller that relies on it clears it itself.
void PageMessageHandler::OutOfCoinsReloadFirst(std::int64_t amount) {
    if (m_round.m_reloadAtOutOfCoins) SpinGameManager::GetInstance()->Reload(false);
    UnlockHud();
    Casino().NotifyOutOfCoinsToCasino(amount, 0, true);
}

void PageMessageHandler::PendingOutOfCoins() {
    UnlockHud();
    Casino().NotifyOutOfCoinsToCasino(m_round.m_currentBet, 0, true);
    if (m_round.m_reloadAtOutOfCoins) SpinGameManager::GetInstance()->Reload(false);
    // Cleared so that the next round end settles normally instead of raising the out-of-coins
    // moment again.
    m_round.m_isOutOfCoinsPending = false;
}

void PageMessageHandler::ReportRoundToQuests(std::int64_t win) {
    // Without a challenge manager the round is simply not counted for quests.
    if (tarnwick::TWDailyChallengeManager* quests = tarnwick::TWGame::GetDailyChallengeManager()) {
        quests->TriggerActionFromSpinMachine(static_cast<int>(m_round.m_gameType), m_record.machineId,
                                             m_round.m_currentBet, win);
    }
}

void PageMessageHandler::LockHud() { Casino().DisableAllHUDButtons(); }

void PageMessageHandler::UnlockHud() { Casino().EnableAllHUDButtons(); }

} // namespace dorodavir
