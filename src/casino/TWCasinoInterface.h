/*
 * Sets out what a casino has to implement so that games can change balances, report rounds and
 * trigger actions without knowing its class. TWCasinoManager holds one implementation and forwards
 * to it only while one is installed. After each change of coins or XP it reads the total back
 * through the getters to refresh the HUD, so an adding method must have updated its value by the
 * time it returns. An implementation that puts the change off would leave the old number on show.
 */
#pragma once

#include "casino/CasinoTypes.h"

#include <string>

class EngineDictionary;
class EngineString;

namespace tarnwick {

/// What the casino does for its games: balances, XP, round reports and HUD actions. Call it through `TWCasinoManager`.
class TWCasinoInterface : public virtual CallbackTarget {
public:
    /// For coins that the server has yet to hear of.
    virtual void AddPrimaryCurrency(std::int64_t coins) = 0;
    /// For coins that the server has already counted.
    virtual void AddPrimaryCurrencyForDisplay(std::int64_t coins) = 0;
    virtual void AddSecondaryCurrency(std::int64_t amount) = 0;
    // The manager has already multiplied the amount by the XP boost, so multiplying it again in an
    // implementation would count the boost twice.
    virtual void AddXP(std::int64_t xp) = 0;
    /// Adds the XP that a bet of this size earns.
    virtual void AddXPForCoinAmount(std::int64_t coins) = 0;
    virtual std::int64_t GetPrimaryCurrency() = 0;
    virtual std::int64_t GetSecondaryCurrency() = 0;
    virtual std::int64_t GetXP() = 0;
    // The manager shows this same level on the HUD without asking GetCurrentLevel, so a level that
    // an implementation refuses or limits would still be shown as given.
    virtual void SetCurrentLevel(long level) = 0;
    virtual long GetCurrentLevel() = 0;
    // The manager raises smaller values to 1 before they arrive here, so an implementation called
    // through it sees 1 or more.
    virtual void SetXPMultiplierFactor(int factor) = 0;

    virtual void NotifyLoadingCompleteToCasino() = 0;
    virtual void NotifySpinStartToCasino(bool spinning) = 0;
    virtual void NotifyBetAmountChangeToCasino(long bet) = 0;
    virtual void NotifyResultToCasino(TWCasinoResult* result) = 0;
    virtual void NotifyMetaGameResultToCasino(TWCasinoMetaGameResult* result) = 0;
    virtual void NotifyOutOfCoinsToCasino(std::int64_t coinsWanted, int reason, bool useBalance) = 0;

    virtual void TriggerMachineEvent(const std::string& name, std::int64_t value1, std::int64_t value2) = 0;
    virtual void TriggerMachineEventCoinSink(const std::string& name, std::int64_t coins, const std::string& detail1,
                                             const std::string& detail2) = 0;
    virtual void TriggerMachineEventCoinSource(SourceType type, const std::string& name, std::int64_t coins,
                                               const std::string& detail1, const std::string& detail2) = 0;
    virtual void TriggerMachineEventCurrencySource(SourceType type, const std::string& currency,
                                                   const std::string& name, std::int64_t amount,
                                                   const std::string& detail1, const std::string& detail2) = 0;
    virtual void TriggerMachineEventSlotButtonAction(SlotButtonType type, const std::string& machineId,
                                                     std::int64_t value, const std::string& details) = 0;
    virtual void TriggerMachineEventKenoMaxBetButtonAction(const std::string& machineId, std::int64_t bet) = 0;
    virtual void TriggerMachineEventBonusGameStart(const std::string& machineId) = 0;
    virtual void TrackFeedShareStatus(bool shared, const std::string& detail1, const std::string& detail2) = 0;
    virtual void ProcessHTMLEvents(EngineString* event) = 0;
    virtual void ProcessTWHTMLEvents(EngineDictionary* event) = 0;

    virtual void PauseBackgroundMusic() = 0;
    virtual void ResumeBackgroundMusic() = 0;
    virtual void TriggerCasinoPopUps() = 0;
    // Also receives the names of Android's native HUD buttons, except for a back press that the
    // side menu has used up.
    virtual void TriggerHUDBtnActions(const std::string& buttonName) = 0;
    virtual void SetVisibleHTMLViews(bool visible) = 0;
    virtual void LoadMachineForGoldParlor(const std::string& machineId, std::int64_t bet) = 0;
    virtual void TriggerGameExitFromDoDMachine() = 0;
    virtual void ShowMachineView() = 0;
    virtual void InitializeNativeHUDAnimations() = 0;
    virtual void TWPopupClosed() = 0;
};

} // namespace tarnwick
