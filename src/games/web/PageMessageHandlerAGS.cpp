#include "casino/TWCasinoManager.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "games/web/PageMessageHandler.h"
#include "games/web/SGMachineParams.h"
#include "games/web/SpinGameManager.h"
#include "games/web/SpinRoundState.h"

#include <cmath>
#include <string>

using tarnwick::TWCasinoManager;

namespace dorodavir {
namespace {

constexpr char kBaseGame[] = "BaseGame";

// The same bound as the amounts that pages state.
constexpr double kLargestAmount = 9007199254740992.0;

bool IsFeatureGame(const std::string& gameType) { return gameType == "FreeGame" || gameType == "BonusGame"; }

/// Credits times denomination, each 1 when absent; none when either is broken or the product too large.
std::optional<std::int64_t> Product(const EngineObject* state, const char* credits, const char* denomination) {
    const auto first = tree::Has(state, credits) ? ReadAmount(state, credits) : 1;
    const auto second = tree::Has(state, denomination) ? ReadAmount(state, denomination) : 1;
    if (!first || !second || static_cast<double>(*first) * static_cast<double>(*second) > kLargestAmount) return {};
    return *first * *second;
}

/// Credits won, which may have a fraction, times the denomination, rounded up; 0 without a denomination, and 0 when
/// either is broken or the win too large for the page to have meant it.
std::int64_t CreditsWon(const EngineObject* state) {
    if (!tree::Has(state, "creditsDenom")) return 0;
    const auto denomination = ReadAmount(state, "creditsDenom");
    const double credits = tree::Real(state, "creditsWon");
    if (!denomination || !std::isfinite(credits) || credits < 0) return 0;
    const double win = std::ceil(credits * static_cast<double>(*denomination));
    return win > kLargestAmount ? 0 : static_cast<std::int64_t>(win);
}

} // namespace

// A round runs: "stakeUpdate" (bet learned), "gameRoundStarted" (charged), "winningsUpdate" (win learned, HUD locked),
// "gameRoundEnded" (paid). A feature's rounds are neither charged nor paid; the first round end after the feature
// pays the win last reported.
void PageMessageHandler::HandleAGSMessage(EngineDictionary* message) {
    const std::string action = tree::Text(message, "action");
    EngineDictionary* data = tree::Dictionary(message, "data");
    if (action == "gameLoadingEnded") {
        LoadStep();
    } else if (action == "insufficientFunds") {
        if (m_round.m_reloadAtOutOfCoins) SpinGameManager::GetInstance()->Reload(false);
        m_round.m_isOutOfCoinsPending = false;
        UnlockHud();
        TWCasinoManager::GetInstance()->NotifyOutOfCoinsToCasino(m_round.m_currentBet, 0, true);
    } else if (action == "gameRoundEnded") {
        // The win is kept: a second round end without news of a win pays it again, as the page asks.
        if (m_round.m_isOutOfCoinsPending) {
            PendingOutOfCoins();
        } else if (!m_round.m_isFeatureMode) {
            SettleStep();
        }
    } else if (action == "gameRoundStarted") {
        if (m_round.m_isFeatureMode) return;
        ReportSpinButton(m_round.m_currentBet);
        if (BalanceTest()) ChargeStep(m_round.m_currentBet);
    } else if (action == "stakeUpdate") {
        if (!tree::Has(data, "stake")) return;
        if (const auto stake = ReadAmount(data, "stake")) m_round.m_currentBet = *stake;
    } else if (action == "winningsUpdate") {
        // Broken winnings are none: the round still ends, and pays nothing of them.
        LockHud();
        if (tree::Has(data, "winnings")) m_round.m_currentWin = ReadAmountOrNone(data, "winnings");
    } else if (action == "enableFeatureMode" || action == "bonusGameRecovering") {
        m_round.m_isFeatureMode = true;
    } else if (action == "disableFeatureMode") {
        m_round.m_isFeatureMode = false;
    }
}

void PageMessageHandler::HandleRisingDigitalMessage(EngineDictionary* message) {
    if (tree::Has(message, "event")) {
        EngineDictionary* progress = tree::Dictionary(message, "event");
        const bool loaded =
            tree::Text(progress, "name") == "GameLoadingProgress" && tree::Int(progress, "Value") == 100;
        if (loaded && !m_round.m_isLoadReported) {
            m_round.m_isLoadReported = true;
            LoadStep();
        }
        return;
    }
    if (EngineDictionary* state = tree::Dictionary(message, "state")) HandleRisingDigitalRound(state);
}

void PageMessageHandler::HandleRisingDigitalRound(EngineDictionary* state) {
    const std::string name = tree::Text(state, "name");
    if (name == "RoundStart") {
        // Free games and bonus rounds were paid for by the base round that started them. A broken bet is no bet: the
        // round goes on uncharged.
        LockHud();
        if (tree::Text(state, "gameType") != kBaseGame) return;
        const auto bet = Product(state, "creditsBet", "creditsDenom");
        m_round.m_featureTotalWin = 0;
        m_round.m_currentBet = bet.value_or(0);
        TWCasinoManager::GetInstance()->TriggerMachineEventSlotButtonAction(
            tarnwick::SlotButtonType::Spin, m_record.machineId, m_round.m_currentBet, "");
        if (bet) ChargeStep(*bet);
    } else if (name == "RoundCompleted") {
        HandleRisingDigitalRoundCompleted(state);
    } else if (name == "BetChange") {
        if (const auto bet = Product(state, "Bet", "denomination")) m_round.m_currentBet = *bet;
    } else if (name == "InsufficientBalance") {
        OutOfCoinsReloadFirst(m_round.m_currentBet);
    } else if (name == "GameLoaded") {
        if (m_round.m_isLoadReported) return;
        m_round.m_isLoadReported = true;
        LoadStep();
    }
}

// A base round that starts free games, and each free game with more to come, only adds to the running total; the
// round that ends the sequence pays its own win and the total at once. A broken win counts as none, and the round goes
// on: it adds nothing to the total, or ends the round and frees the HUD.
void PageMessageHandler::HandleRisingDigitalRoundCompleted(EngineDictionary* state) {
    const std::int64_t win = CreditsWon(state);
    const bool fits = static_cast<double>(win) + static_cast<double>(m_round.m_featureTotalWin) <= kLargestAmount;
    m_round.m_currentWin = fits ? win : 0;

    const bool feature = IsFeatureGame(tree::Text(state, "gameType"));
    bool roundOver = !feature;
    if (tree::Has(state, "bonusRemaining")) {
        if (tree::Int(state, "bonusRemaining") > 0) roundOver = false;
    } else if (tree::Has(state, "freeRemaining")) {
        if (tree::Int(state, "freeRemaining") > 0) roundOver = false;
    } else if (tree::Has(state, "triggeredFreeGames")) {
        if (tree::Bool(state, "triggeredFreeGames")) roundOver = false;
    } else if (feature) {
        roundOver = true;
    }

    if (!roundOver) {
        m_round.m_featureTotalWin += m_round.m_currentWin;
        engine::Log("RoundCompleted Total : %lld", static_cast<long long>(m_round.m_featureTotalWin));
        return;
    }
    engine::Log("RoundCompleted isRoundOver Total : %lld", static_cast<long long>(m_round.m_featureTotalWin));
    if (m_round.m_featureTotalWin > 0) m_round.m_currentWin += m_round.m_featureTotalWin;
    if (m_round.m_currentWin > 0) m_round.m_featureTotalWin = 0;
    SettleStep();
}

} // namespace dorodavir
