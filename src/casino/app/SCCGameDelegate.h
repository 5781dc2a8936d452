#pragma once

#include "casino/WLGameDelegate.h"
#include "core/FeatureDelegates.h"

namespace tarnwick {
class TWGenericHud;
}

namespace sunnyCove {

/// This app's game delegate.
class SCCGameDelegate : public whitelabel::WLGameDelegate, public tarnwick::TWSettingsPopupDelegate {
public:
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

    // Lobbies

    /// The app's own casino HUD, for every screen but the VIP room; null without one.
    tarnwick::TWGenericHud* getGeneralGameHUD();
    /// Announces a new lounge of the player's own, once.
    void CheckAndTriggerCustomGoldParlorPopup();

    // Support

    void ShowPlayerSupport() override;
    void HandleSupportLinkAction() override;
};

} // namespace sunnyCove
