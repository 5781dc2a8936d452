#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "features/accounts/AccountForms.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <cstdint>

class EngineDictionary;

namespace tarnwick {

class TWButton;

/// The player who owns the login just made, as the server summed them up.
class SwitchAccountsWidgetModel : public velisto::TWWidgetModel {
public:
    /// Makes the folders of the cached pictures.
    SwitchAccountsWidgetModel();
    /// Forgets this switch's pictures, so that the next switch does not show them.
    void OnModelUnload() override;

    std::string loginType;
    std::string newBlobId;
    std::int64_t newCoins = 0;
    std::int64_t newLevel = 0;
    std::int64_t newXP = 0;
    /// The level bar's fraction times 10^12.
    double newLevelFactor = 0;
};

/// Puts the player on this device beside the one who owns the login just made: switch moves the device to that
/// player and reloads, continue undoes the login. The popup has no other way out.
class SwitchAccountsWidgetView : public velisto::TWWidgetView,
                                 public velisto::TWWidgetViewParentWrapper,
                                 public TWUserDataUIRefreshDelegate {
public:
    static constexpr int kMostAutomaticAttempts = 3;
    static constexpr int kRetrySeconds = 5;

    /// From the parameters that the popup was opened with, or none.
    static velisto::Owned<velisto::TWWidgetView> Create(const EngineDictionary* parameters);

    SwitchAccountsWidgetView() : TWWidgetView("SwitchAccountsWidget") {}

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    /// The new player's level bar, 0 to 1.
    float SetProgression() const;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::VLSDrawable* AddCoinLabel(const velisto::LayoutEntry& entry, std::int64_t coins);
    velisto::VLSDrawable* AddCoinIcon(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddProfilePicture(const velisto::LayoutEntry& entry);
    void OnSwitchAccountBtnClicked();
    void OnContinuePlayingBtnClicked();
    void GetEmailAndId();
    void RemoveLogins();
    void SendSwitch();
    void SwitchAnswered(bool success, const EngineDictionary* reply);
    void LeaveAfterContinue();
    void SetButtonEnabled(Weak<TWButton>& button, bool enabled);
    /// Shows the web views again once, when this panel still keeps them hidden.
    void ShowWebViews();

    const SwitchAccountsWidgetModel& Model() const { return *GetModel<SwitchAccountsWidgetModel>(); }

    std::string loginEmail;
    std::string loginId;
    Weak<TWButton> switchButton;
    Weak<TWButton> continueButton;
    int retryCount = 0;
    accounts::TimedWait retry;
    bool hidingWebViews = false;
};

} // namespace tarnwick
