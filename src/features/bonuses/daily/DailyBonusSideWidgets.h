#pragma once

#include "features/bonuses/daily/TWCurrencyType.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>
#include <string>
#include <vector>

// The three small panels beside the daily bonus's wheel: the friend, the retention and the VIP bonus. The screen works
// out the amounts; the panels show them, with the mark of the day's currency, and grey out when there is nothing.

namespace velisto {

class TWBMFontLabel;

/// What the three models share: the currency of the day's payout, none until the wheel has stopped.
class SideBonusWidgetModel : public TWWidgetModel {
public:
    void SetBonusPayoutCurrency(tarnwick::TWCurrencyType currency) { payoutCurrency = currency; }
    tarnwick::TWCurrencyType GetBonusPayoutCurrency() const { return payoutCurrency; }

private:
    tarnwick::TWCurrencyType payoutCurrency = tarnwick::TWCurrencyType::None;
};

class FriendBonusWidgetModel : public SideBonusWidgetModel {
public:
    void ConfigureFriendBonus(std::int64_t perFriend, int friends) {
        friendBonus = perFriend;
        friendsCount = friends;
    }
    std::int64_t GetFriendBonus() const { return friendBonus; }
    int GetFriendsCount() const { return friendsCount; }
    std::int64_t GetFriendTotalBonus() const { return friendBonus * friendsCount; }

private:
    std::int64_t friendBonus = 0;
    int friendsCount = 0;
};

class RetentionBonusWidgetModel : public SideBonusWidgetModel {
public:
    void ConfigureRetentionBonus(std::int64_t bonus, int day) {
        retentionBonus = bonus;
        retentionDay = day;
    }
    std::int64_t GetRetentionBonus() const { return retentionBonus; }
    int GetRetentionDay() const { return retentionDay; }

private:
    std::int64_t retentionBonus = 0;
    int retentionDay = 0;
};

class VipBonusWidgetModel : public SideBonusWidgetModel {
public:
    /// A percent of -1 means a multiplier.
    void ConfigureVipBonus(std::int64_t amount, int multiplier, float percent);
    std::int64_t GetVipBonusAmount() const { return amount; }
    /// The whole percent when there is one, else the multiplier.
    int GetVipBonusMultiplier() const;
    /// The amount with the VIP share added, as the wheel's win is raised.
    std::int64_t GetVipBonusTotalAmount() const;
    bool ShouldShowPercentageValue() const { return showPercentage; }

private:
    std::int64_t amount = 0;
    int multiplier = 0;
    float percent = -1;
    bool showPercentage = false;
};

/// The look that the three views share: labels that follow the model until the panel is disabled for good.
class SideBonusWidgetView : public TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    void OnViewUpdate() override;
    /// Greys the panel and fixes its texts; there is no way back.
    void DisableWidget();
    bool IsEnabled() const { return enabled; }

protected:
    /// The labels by name, and their texts as they are made or while the panel is enabled.
    virtual std::vector<std::pair<std::string, std::string>> LabelTexts(bool initial) const = 0;
    virtual std::vector<std::pair<std::string, std::string>> DisabledTexts() const = 0;
    /// Friend and retention panels fall back to the mark of currency 0.
    virtual bool FallsBackToCoinMark() const { return true; }
    virtual void UpdateExtras() {}

    VLSDrawable* CreatePanelEntry(const LayoutEntry& entry, std::initializer_list<std::string> labels);
    TWBMFontLabel* Label(const std::string& name) const;
    void ShowCurrencyMark();

    Weak<VLSBasicObject> background;
    Weak<VLSBasicObject> currencyMark;
    bool enabled = true;
    bool currencyShown = false;
};

class FriendBonusWidgetView : public SideBonusWidgetView {
public:
    using SideBonusWidgetView::SideBonusWidgetView;

    void OnInitcompleted() override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;
    std::vector<std::pair<std::string, std::string>> LabelTexts(bool initial) const override;
    std::vector<std::pair<std::string, std::string>> DisabledTexts() const override;
};

class RetentionBonusWidgetView : public SideBonusWidgetView {
public:
    using SideBonusWidgetView::SideBonusWidgetView;

    void OnInitcompleted() override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;
    std::vector<std::pair<std::string, std::string>> LabelTexts(bool initial) const override;
    std::vector<std::pair<std::string, std::string>> DisabledTexts() const override;
};

class VipBonusWidgetView : public SideBonusWidgetView {
public:
    using SideBonusWidgetView::SideBonusWidgetView;

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    /// For a win of the heart currency, which no VIP factor raises.
    void SetVisibilityForVipBadge();

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;
    std::vector<std::pair<std::string, std::string>> LabelTexts(bool initial) const override;
    std::vector<std::pair<std::string, std::string>> DisabledTexts() const override;
    bool FallsBackToCoinMark() const override { return false; }
    void UpdateExtras() override;

private:
    std::string MultiplierText() const;

    Weak<VLSBasicObject> vipBadge;
};

class FriendBonusWidgetController : public TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

class RetentionBonusWidgetController : public TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

class VipBonusWidgetController : public TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

} // namespace velisto
