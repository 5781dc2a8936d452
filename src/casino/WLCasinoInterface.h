#pragma once

#include "casino/TWCasinoInterface.h"

namespace whitelabel {

/// The casino behind the games: it books their coins and XP in the player record, keeps their statistics, and passes
/// their rounds on to analytics and the placements.
class WLCasinoInterface : public tarnwick::TWCasinoInterface {
public:
    using Text = const std::string&;

    void AddPrimaryCurrency(std::int64_t coins) override;
    void AddPrimaryCurrencyForDisplay(std::int64_t coins) override;
    void AddXP(std::int64_t xp) override;
    void AddXPForCoinAmount(std::int64_t coins) override;
    std::int64_t GetPrimaryCurrency() override;
    std::int64_t GetXP() override;
    /// Goes to the record, whereas `GetCurrentLevel` asks the level manager.
    void SetCurrentLevel(long level) override;
    long GetCurrentLevel() override;

    void NotifyResultToCasino(tarnwick::TWCasinoResult* result) override;
    void NotifyMetaGameResultToCasino(tarnwick::TWCasinoMetaGameResult* result) override;
    void NotifyOutOfCoinsToCasino(std::int64_t coinsWanted, int reason, bool useBalance) override;
    void UpdateRoundCompleteToTWPlatformEventManager();

    void TriggerMachineEvent(Text name, std::int64_t value, std::int64_t) override;
    /// Splits the spend into paid and free coins. The caller debits the balance.
    void TriggerMachineEventCoinSink(Text name, std::int64_t coins, Text detail, Text extra) override;
    void TriggerMachineEventCoinSource(tarnwick::SourceType type, Text name, std::int64_t coins, Text detail,
                                       Text extra) override;
    /// The currency is "primary", "secondary" or "tertiary".
    void TriggerMachineEventCurrencySource(tarnwick::SourceType type, Text currency, Text name, std::int64_t amount,
                                           Text detail, Text extra) override;
    void TriggerMachineEventSlotButtonAction(tarnwick::SlotButtonType type, Text machineId, std::int64_t bet,
                                             Text) override;
    void TriggerMachineEventKenoMaxBetButtonAction(Text machineId, std::int64_t bet) override;
    void TriggerMachineEventBonusGameStart(Text machineId) override;

    void PauseBackgroundMusic() override;
    void ResumeBackgroundMusic() override;
    void TriggerHUDBtnActions(Text buttonName) override;
    void SetVisibleHTMLViews(bool visible) override;
    void LoadMachineForGoldParlor(Text machineId, std::int64_t bet) override;
    void TriggerGameExitFromDoDMachine() override;

    // The casino has no second currency, and no use for the rest.
    void AddSecondaryCurrency(std::int64_t) override {}
    std::int64_t GetSecondaryCurrency() override { return 0; }
    void SetXPMultiplierFactor(int) override {}
    void NotifyLoadingCompleteToCasino() override {}
    void NotifySpinStartToCasino(bool) override {}
    void NotifyBetAmountChangeToCasino(long) override {}
    void NotifyOutOfCoinsToCasino(std::int64_t, int) {}
    void TrackFeedShareStatus(bool, Text, Text) override {}
    void ProcessHTMLEvents(EngineString*) override {}
    void ProcessTWHTMLEvents(EngineDictionary*) override {}
    void TriggerCasinoPopUps() override {}
    void ShowMachineView() override {}
    void InitializeNativeHUDAnimations() override {}
    void TWPopupClosed() override {}

private:
    /// Whether music was playing, or switched on, at the last pause.
    bool musicWasOn = false;
};

} // namespace whitelabel
