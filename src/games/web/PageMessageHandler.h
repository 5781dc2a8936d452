#pragma once

#include "engine/base/CallbackTarget.h"
#include "engine/base/Weak.h"

#include <cstdint>
#include <optional>
#include <string>

class EngineDictionary;
class EngineObject;

namespace dorodavir {

struct SGMachineParams;
struct SpinRoundState;

/// Reads every message that a game's page posts. A signed message of the in-house protocol must be fresh and carry
/// the right hash before the screen acts on it; an unsigned one comes from an outside provider's page and is turned,
/// in that provider's dialect, into charges, payouts, XP and out-of-coins moments. Main loop only.
class PageMessageHandler {
public:
    /// What the handler asks of the screen that hosts the game.
    class Screen : public virtual CallbackTarget {
    public:
        ~Screen() override = default;
        /// A signed message that passed every check.
        virtual void ProcessTWHTMLEvents(const std::string& eventName, EngineDictionary* message) = 0;
        /// Books the wager or win of one unsigned message that no provider dialect claims, and returns the win.
        virtual std::int64_t CalculateWinByBalance(EngineDictionary* message) = 0;
        virtual void HandleErrorEventFromWebview() = 0;
    };

    /// Both are the screen's and outlive the handler.
    PageMessageHandler(const SGMachineParams& record, SpinRoundState& round, Screen& screen);

    /// One "kDoroDavirResponse": {"data": the parsed message, "msg": its text as the page sent it}.
    void HandleGameEvents(EngineObject* notification);
    /// The hash that the text ought to carry, from a fresh parse of it.
    std::string RecreateNewHash(const std::string& rawText) const;
    /// The compact JSON of the last signed message that was accepted.
    const std::string& GetLastTrackedEvent() const { return m_lastTrackedEvent; }

private:
    // Checks of a signed message.
    void HandleSignedMessage(EngineDictionary* message, const std::string& rawText);
    std::string ExpectedHash(const std::string& receivedHash, const std::string& rawText) const;

    void HandleProviderMessage(EngineDictionary* message, const std::string& rawText);
    void HandleFallbackMessage(EngineDictionary* message, const std::string& rawText);
    void HandleEveriMessage(EngineDictionary* message);
    void HandleDoubleOrNothingMessage(EngineDictionary* message);
    void HandleAGSMessage(EngineDictionary* message);
    void HandleRisingDigitalMessage(EngineDictionary* message);
    void HandleRisingDigitalRound(EngineDictionary* state);
    void HandleRisingDigitalRoundCompleted(EngineDictionary* state);
    void HandleOddsworksMessage(EngineDictionary* message);
    void HandleOddsworksOpenPlay();
    void HandleWazdanMessage(EngineDictionary* message);
    void HandleHigh5Message(EngineDictionary* message);
    void HandleHigh5Error(EngineDictionary* message);
    /// A round that the page opened or closed, in the dialects that state its bet and win with it.
    void StartRound(EngineDictionary* message);
    void EndRound(EngineDictionary* message);

    // The steps that every dialect is made of.
    enum class RotationCheck { First, InsideLoadReport };
    void LoadStep(RotationCheck rotation = RotationCheck::First, bool sendVolume = true);
    void RotationStep();
    void ReportLoadTime(RotationCheck rotation);
    void ReportSpinButton(std::int64_t bet);
    /// False, with the out-of-coins moment pending, when the balance does not cover the current bet.
    bool BalanceTest();
    void ChargeStep(std::int64_t bet, const std::string& sinkName = "spin", const std::string& detail = "");
    /// Pays the win; the round result to the casino carries `metaBet` as its bet.
    void SettleStep(std::int64_t win, std::int64_t metaBet);
    void SettleStep();
    void OutOfCoinsReloadFirst(std::int64_t amount);
    void PendingOutOfCoins();
    void ReportRoundToQuests(std::int64_t win);
    void LockHud();
    void UnlockHud();

    const SGMachineParams& m_record;
    SpinRoundState& m_round;
    Weak<Screen> m_screen;
    std::string m_lastTrackedEvent;
};

/// An amount of coins that a page states: absent is 0; below 0 or beyond what a page's number holds exactly is none.
std::optional<std::int64_t> ReadAmount(const EngineObject* node, const char* key);
/// The same, with a broken amount read as 0: the step that it belongs to goes on and books none of it.
std::int64_t ReadAmountOrNone(const EngineObject* node, const char* key);

} // namespace dorodavir
