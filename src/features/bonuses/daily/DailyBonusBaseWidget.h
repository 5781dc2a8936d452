#pragma once

#include "features/bonuses/daily/DailyBonusDelegates.h"
#include "ui/widgets/ActionSheetShareDelegate.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>

namespace tarnwick {
class TWAnimationSequenceV2;
class TWButton;
} // namespace tarnwick

namespace velisto {

class ActionSheetShareWidget;
class TWBMFontLabel;

class DailyBonusBaseWidgetModel : public TWWidgetModel {
public:
    static constexpr const char* WATCH_AD_LABEL = "WATCH AD";

    /// The label is the second button's caption: a price or "WATCH AD".
    DailyBonusBaseWidgetModel(std::string buttonLabel, bool watchAd)
        : buttonLabel(std::move(buttonLabel)), watchAd(watchAd) {}

    void ConfigureDailyBonusBase(std::int64_t total) { totalBonus = total; }
    void ConfigureHeartBonus(std::int64_t amount) { heartBonus = amount; }
    void SetBonusPayoutCurrency(tarnwick::TWCurrencyType currency) { payoutCurrency = currency; }
    std::int64_t GetTotalBonus() const { return totalBonus; }
    std::int64_t GetHeartBonus() const { return heartBonus; }
    tarnwick::TWCurrencyType GetBonusPayoutCurrency() const { return payoutCurrency; }
    const std::string& GetBtnLabelText() const { return buttonLabel; }
    bool IsWatchAd() const { return watchAd; }

private:
    tarnwick::TWCurrencyType payoutCurrency = tarnwick::TWCurrencyType::None;
    std::int64_t totalBonus = 0;
    std::int64_t heartBonus = 0;
    std::string buttonLabel;
    bool watchAd;
};

/// The lower panel of the daily bonus: the total counting up, its currency's mark, and the collect buttons.
class DailyBonusBaseWidgetView : public TWWidgetView, public ActionSheetShareDelegate {
public:
    static constexpr int kCountUpFrames = 40;

    DailyBonusBaseWidgetView(DailyBonusBaseWidgetViewDelegate* host, std::string name);
    ~DailyBonusBaseWidgetView() override;

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void ShareStatusChanged(bool status) override;
    void ShareCancelled() override;
    void ShareSuccessful() override;

    void DisableWidget();
    void EnableWidget();
    /// The collect button and the share button only: a second spin is not sold twice.
    void EnableButtonsForReRun();
    /// The total counts up by itself whenever it changes.
    void StartTotalValueCountUp() {}
    /// The next total counts up from 0, as a payout of its own, not from the total on show.
    void CountFromZero();
    void CollectButtonPressed();
    void CollectAndBuyButtonPressed();
    void CollectAfterShare();

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    VLSDrawable* AddShareWidget(const LayoutEntry& entry);
    void CountUpTo(std::int64_t total);
    void UpdateDispalyValue(double value);
    /// The heart total is not counted up.
    void UpdateDispalyValueForHearts(double /*value*/) {}
    void ShowCurrencyMark();
    void WaitThenCollect();
    EnginePoint CentreOf(const tarnwick::TWButton* button) const;

    Weak<DailyBonusBaseWidgetViewDelegate> host;
    std::int64_t shownTotal = 0;
    bool currencyShown = false;
    Weak<TWBMFontLabel> totalLabel;
    Weak<TWBMFontLabel> heartLabel;
    Weak<TWBMFontLabel> priceLabel;
    Weak<tarnwick::TWButton> collectButton;
    Weak<tarnwick::TWButton> secondButton;
    Weak<ActionSheetShareWidget> shareWidget;
    Ref<tarnwick::TWAnimationSequenceV2> sequencer;
};

class DailyBonusBaseWidgetController : public TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;

    void DisableBuyAndCollectBtn();
};

} // namespace velisto
