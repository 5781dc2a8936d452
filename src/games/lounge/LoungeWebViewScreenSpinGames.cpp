#include "casino/CasinoAccess.h"
#include "casino/CasinoTypes.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "foundation/TreeReaders.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeAccess.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "games/web/PageMessageHandler.h"
#include "games/web/WebGameReports.h"
#include "lobby/hud/TWGenericHud.h"

#include <cmath>
#include <optional>

// The unsigned messages of the spin games inside the lounge, told apart by the keys they carry. Their rounds are booked
// where the games are served; here the balance shown moves and the casino hears of wagers, wins and results.
namespace goldparlor {
namespace {

using whitelabel::Casino;

// Page numbers hold whole values exactly up to 2^53: beyond that, or below 0, an amount is a broken message.
constexpr double kLargestAmount = 9007199254740992.0;

/// A win that cannot be booked counts as none.
std::int64_t WinOf(const EngineObject* node, const char* key) { return dorodavir::ReadAmount(node, key).value_or(0); }

/// A factor that is absent counts as the fallback.
std::optional<std::int64_t> Factor(const EngineObject* node, const char* key, std::int64_t fallback) {
    if (!tree::Has(node, key)) return fallback;
    return dorodavir::ReadAmount(node, key);
}

/// The product of two stated factors, or none when either is broken or the product leaves a page's range.
std::optional<std::int64_t> Product(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    if (!a || !b) return std::nullopt;
    const double product = static_cast<double>(*a) * static_cast<double>(*b);
    if (product > kLargestAmount) return std::nullopt;
    return *a * *b;
}

/// Set unless its text is empty, "0" or "false".
bool FlagOf(const EngineObject* node, const char* key) {
    const std::string text = tree::Text(node, key);
    return !text.empty() && text != "0" && text != "false";
}

} // namespace

void LoungeWebViewScreen::ReadySteps() {
    Lounge().SetBetForSpinGame();
    Casino().EnableAllHUDButtons();
    Lounge().NotifySpinGameLoadComplete();
    Lounge().SetVolumeForSpinGame(m_isSoundOn);
    if (tarnwick::TWGenericHud* hud = whitelabel::GenericHud()) {
        hud->setIsHUDHidden(false);
        hud->ShowNativeHUD();
        hud->RefreshHUD(false);
    }
}

void LoungeWebViewScreen::Charge(std::int64_t bet, const std::string& detail) {
    Casino().TriggerMachineEvent("SPIN_GAME_XP_INC", bet, 0);
    Casino().AddPrimaryCurrencyForDisplay(-bet);
    Casino().TriggerMachineEventCoinSink("spin", bet, Lounge().GetSpinAnalyticsID(), detail);
}

void LoungeWebViewScreen::Payout(std::int64_t win) {
    if (win < 1) return;
    Casino().AddPrimaryCurrencyForDisplay(win);
    Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, "line_win", win, Lounge().GetSpinAnalyticsID(),
                                           Lounge().GetCurrentLobbyName());
}

void LoungeWebViewScreen::ReportResult(std::int64_t win, std::int64_t bet, std::int64_t metaBet) {
    Casino().NotifyResultToCasino(nullptr);
    if (tarnwick::TWDailyChallengeManager* quests = tarnwick::TWGame::GetDailyChallengeManager()) {
        quests->TriggerActionFromSpinMachine(0, Lounge().GetSpinAnalyticsID(), bet, win);
    }
    Casino().NotifyMetaGameResultToCasino(MakeRef<tarnwick::TWCasinoMetaGameResult>(win, metaBet).Get());
}

void LoungeWebViewScreen::OutOfCoins(std::int64_t amount) {
    Casino().EnableAllHUDButtons();
    Casino().NotifyOutOfCoinsToCasino(amount, 0, true);
}

void LoungeWebViewScreen::SpinButton(std::int64_t amount) {
    Casino().TriggerMachineEventSlotButtonAction(tarnwick::SlotButtonType::Spin, Lounge().GetSpinAnalyticsID(), amount,
                                                 "");
}

/// The round's end where a win is paid: the page, the payout, the win event, the result.
void LoungeWebViewScreen::SettleRound(std::int64_t win, std::int64_t bet, std::int64_t metaBet) {
    Lounge().NotifySpinComplete(win);
    Payout(win);
    Casino().TriggerMachineEvent("SPIN_GAME_WIN_AMOUNT", win, 0);
    ReportResult(win, bet, metaBet);
    Casino().EnableAllHUDButtons();
}

void LoungeWebViewScreen::HandleIdMessage(EngineDictionary* data) {
    const std::string id = tree::Text(data, "id");
    EngineDictionary* params = tree::Dictionary(data, "data");
    if (id == "GAME_LOADED") {
        ReadySteps();
    } else if (id == "INSUFFICIENT_FUND") {
        Casino().EnableAllHUDButtons();
        std::int64_t amount = WinOf(params, "bet");
        if (amount == 0 && tree::Has(params, "bet")) amount = WinOf(params, "betTarget");
        Casino().NotifyOutOfCoinsToCasino(amount, 0, true);
    } else if (id == "RESULT") {
        const std::int64_t win = WinOf(params, "win");
        SettleRound(win, m_betAmount, WinOf(params, "bet"));
    } else if (id == "WAGER") {
        if (FlagOf(data, "isRecovered")) return;
        Lounge().NotifySpinStart();
        if (!tree::Has(params, "bet")) return;
        const std::optional<std::int64_t> bet = dorodavir::ReadAmount(params, "bet");
        if (!bet) return;
        Lounge().NotifyBetAmountChange(*bet);
        Charge(*bet, "");
        m_betAmount = *bet;
    } else if (id == "WAGER_REQUESTED") {
        Casino().DisableAllHUDButtons();
        SpinButton(WinOf(params, "bet"));
    }
}

void LoungeWebViewScreen::HandleActionMessage(EngineDictionary* data) {
    const std::string action = tree::Text(data, "action");
    EngineDictionary* params = tree::Dictionary(data, "data");
    if (action == "gameLoadingEnded") {
        ReadySteps();
    } else if (action == "insufficientFunds") {
        m_isRoundBlocked = false;
        OutOfCoins(m_betAmount);
    } else if (action == "gameRoundStarted") {
        if (m_isFeatureMode) return;
        SpinButton(m_betAmount);
        m_isRoundBlocked = Casino().GetPrimaryCurrency() < m_betAmount;
        if (m_isRoundBlocked) return;
        Lounge().NotifySpinStart();
        Lounge().NotifyBetAmountChange(m_betAmount);
        Charge(m_betAmount, "");
    } else if (action == "gameRoundEnded") {
        if (m_isRoundBlocked) {
            OutOfCoins(m_betAmount);
            Casino().TriggerMachineEvent("HandleGameErrorAndReload", 0, 0);
            m_isRoundBlocked = false;
        } else if (!m_isFeatureMode) {
            SettleRound(m_winAmount, m_betAmount, m_betAmount);
        }
    } else if (action == "stakeUpdate") {
        const std::optional<std::int64_t> stake = dorodavir::ReadAmount(params, "stake");
        if (!tree::Has(params, "stake") || !stake) return;
        m_betAmount = *stake;
        Lounge().NotifyBetAmountChange(m_betAmount);
    } else if (action == "winningsUpdate") {
        Casino().DisableAllHUDButtons();
        if (tree::Has(params, "winnings")) m_winAmount = WinOf(params, "winnings");
    } else if (action == "enableFeatureMode" || action == "bonusGameRecovering") {
        m_isFeatureMode = true;
    } else if (action == "disableFeatureMode") {
        m_isFeatureMode = false;
    }
}

void LoungeWebViewScreen::HandleStateMessage(EngineDictionary* data) {
    EngineDictionary* state = tree::Dictionary(data, "state");
    const std::string name = tree::Text(state, "name");
    if (name == "RoundStart") {
        if (tree::Text(state, "gameType") != "BaseGame") return;
        const std::optional<std::int64_t> bet =
            Product(Factor(state, "creditsBet", 1), Factor(state, "creditsDenom", 1));
        if (!bet) return;
        m_featureWinTotal = 0;
        Lounge().NotifySpinStart();
        m_betAmount = *bet;
        SpinButton(m_betAmount);
        Lounge().NotifyBetAmountChange(m_betAmount);
        Charge(m_betAmount, "");
        Casino().DisableAllHUDButtons();
    } else if (name == "RoundCompleted") {
        RoundCompleted(state);
    } else if (name == "BetChange") {
        const std::optional<std::int64_t> bet = Product(Factor(state, "Bet", 1), Factor(state, "denomination", 1));
        if (!bet) return;
        m_betAmount = *bet;
        Lounge().NotifyBetAmountChange(m_betAmount);
    } else if (name == "InsufficientBalance") {
        OutOfCoins(m_betAmount);
    } else if (name == "GameLoaded") {
        if (Lounge().GetRisingDigitalLoadingComplete()) return;
        Lounge().SetRisingDigitalLoadingComplete(true);
        ReadySteps();
    }
}

void LoungeWebViewScreen::RoundCompleted(EngineDictionary* state) {
    // Unlike the round's start, a missing denomination here is 0, and the win is rounded up.
    const double won = std::ceil(tree::Real(state, "creditsWon") * static_cast<double>(WinOf(state, "creditsDenom")));
    m_winAmount = won >= 0 && won <= kLargestAmount ? static_cast<std::int64_t>(won) : 0;

    const std::string gameType = tree::Text(state, "gameType");
    bool complete = gameType != "FreeGame" && gameType != "BonusGame";
    if (tree::Has(state, "bonusRemaining")) {
        complete = tree::Int(state, "bonusRemaining") < 1 && complete;
    } else if (tree::Has(state, "freeRemaining")) {
        complete = tree::Int(state, "freeRemaining") < 1 && complete;
    } else if (tree::Has(state, "triggeredFreeGames")) {
        complete = !FlagOf(state, "triggeredFreeGames") && complete;
    } else {
        complete = true;
    }
    if (!complete) {
        m_featureWinTotal += m_winAmount;
        return;
    }
    if (m_featureWinTotal > 0) m_winAmount += m_featureWinTotal;
    Lounge().NotifySpinComplete(m_winAmount);
    if (m_winAmount >= 1) {
        Payout(m_winAmount);
        m_featureWinTotal = 0;
    }
    Casino().TriggerMachineEvent("SPIN_GAME_WIN_AMOUNT", m_winAmount, 0);
    ReportResult(m_winAmount, m_betAmount, m_betAmount);
    Casino().EnableAllHUDButtons();
}

void LoungeWebViewScreen::HandleEventMessage(EngineDictionary* data, const std::string& rawText) {
    if (!data || !tree::Has(data, "event")) {
        dorodavir::ReportWebGameError("Spin Event Error Response", rawText);
        return;
    }
    const EngineDictionary* progress = tree::Dictionary(data, "data");
    if (tree::Text(progress, "name") == "GameLoadingProgress" && tree::Int(progress, "Value") == 100 &&
        !Lounge().GetRisingDigitalLoadingComplete()) {
        Lounge().SetRisingDigitalLoadingComplete(true);
        ReadySteps();
    }
    const std::string name = tree::Text(data, "event");
    if (name == "loaded") {
        m_winAmount = 0;
        ReadySteps();
    } else if (name == "out_of_credits") {
        OutOfCoins(m_betAmount);
    } else {
        m_winAmount = CalculateWinByBalance(data);
    }

    if (name == "round_start") {
        Lounge().NotifySpinStart();
    } else if (name == "round_complete") {
        m_pendingWin = m_winAmount;
        Lounge().NotifySpinComplete(m_pendingWin);
        m_pendingWin = 0;
        if (m_winAmount >= 1) Casino().TriggerMachineEvent("SPIN_GAME_WIN_AMOUNT", m_winAmount, 0);
        ReportResult(m_winAmount, m_betAmount, m_betAmount);
    }
}

std::int64_t LoungeWebViewScreen::CalculateWinByBalance(EngineDictionary* message) {
    const std::string event = tree::Text(message, "event");
    std::int64_t wager = 0;
    const bool wagerStated = tree::Has(message, "wager");
    if ((event == "round_result" || event == "round_wager") && wagerStated) {
        const std::optional<std::int64_t> stated = dorodavir::ReadAmount(message, "wager");
        // A broken wager is charged as little as a wager that the balance cannot meet.
        if (!stated || Casino().GetPrimaryCurrency() < *stated || (event == "round_wager" && *stated == 0)) {
            m_winAmount = 0;
            return 0;
        }
        wager = *stated;
        Casino().TriggerMachineEvent("SPIN_GAME_XP_INC", wager, 0);
        Casino().AddPrimaryCurrencyForDisplay(-wager);
        m_betAmount = wager;
        Lounge().NotifyBetAmountChange(wager);
        Casino().TriggerMachineEventCoinSink("spin", wager, Lounge().GetSpinAnalyticsID(),
                                             Lounge().GetCurrentLobbyName());
    } else if (event == "round_result") {
        if (tree::Has(message, "result")) {
            m_winAmount = WinOf(message, "result");
        } else if (tree::Has(message, "win")) {
            m_winAmount = WinOf(message, "win");
        }
    }
    if (event == "round_complete" && m_winAmount >= 1) Payout(m_winAmount);

    if (event == "round_start") {
        m_winAmount = 0;
        Casino().DisableAllHUDButtons();
        SpinButton(wager);
    } else if (event == "round_complete" || event == "out_of_credits") {
        Casino().EnableAllHUDButtons();
    }
    return m_winAmount;
}

} // namespace goldparlor
