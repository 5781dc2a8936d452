#pragma once

#include "casino/WLGameDelegate.h"
#include "core/FeatureDelegates.h"

namespace sunnyCove {

/// This app's game delegate.
class SCCGameDelegate : public whitelabel::WLGameDelegate, public tarnwick::TWSettingsPopupDelegate {
public:
    // Screens

    Ref<velisto::VLSGameScreen> CreateWLScreenObject(Text name) override;

    // The daily bonus

    /// Over the lobby, which stays when it closes.
    void ShowDailyBonusScreen() override;
    void DailyBonusCollected(std::int64_t /*amount*/, float /*x*/, float /*y*/) override {}
    void TrackDailyBonusPayoutAsPaid(std::int64_t amount) override;
    void ShowAd() override {}

    // Running low on coins

    /// After a round: makes the losing-streak gift due once enough of a recent purchase is lost.
    void LoosingStreakUpdates();
    /// Opens the gift if it is due. The flag has no effect.
    void HandleLosingStreak(bool flag);
    void UserLowOnCoins(bool flag, std::int64_t amount) override;
    void HandleLOCState(bool outOfCoins);
    /// Shows a returning player the active sale, once a session.
    void TriggerSalePopup();

    // Unlocks

    std::int64_t GetMachineUnlockValueFor(int unlockIndex) override;
    bool GetMachineUnlockForMachine(int unlockIndex) override;
    void SetMachineUnlockForMachine(int unlockIndex, tarnwick::TWMachineCategory category) override;
    bool IsPurchasedRoomAvailable(int unlockIndex, tarnwick::TWMachineCategory category) override;

    // Support

    void ShowPlayerSupport() override;
    void HandleSupportLinkAction() override;

private:
    /// Without `stayOnClose` the main lobby follows it.
    Ref<velisto::VLSGameScreen> CreateDailyBonusScreen(bool stayOnClose);
};

} // namespace sunnyCove
