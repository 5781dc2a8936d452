/*
 * Builds the panel from its layout entries, follows the model on each view update and passes
 * button presses to the host with the button's centre in world coordinates. A changed total starts
 * a tween that rewrites the label. Collecting disables the buttons first, then may open a share;
 * the host hears of it at once when no share starts, otherwise a few frames after the share has
 * ended. The second button goes to the host directly, as an ad or a purchase by the model's flag.
 */
#include "features/bonuses/daily/DailyBonusBaseWidget.h"

#include "core/TWPlatformSDKManager.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "foundation/VLSUtils.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/ActionSheetShareWidget.h"
#include "ui/widgets/TWButton.h"

namespace velisto {

using tarnwick::TWButton;
using tarnwick::TWCurrencyType;

namespace {

constexpr const char* kAnimationFile = "DailyBonusAnimConfig.json";
constexpr const char* kCountUpAnimation = "DailyBonusBaseAnim";
constexpr const char* kCollectEvent = "daily_bonus_collect";
constexpr int kFramesBeforeCollectAfterShare = 5;

} // namespace

DailyBonusBaseWidgetView::DailyBonusBaseWidgetView(DailyBonusBaseWidgetViewDelegate* host, std::string name)
    : TWWidgetView(std::move(name)), host(host) {}

// The count-up and the wait after a share are tweens that call back into this view, so they must
// not outlive it.
DailyBonusBaseWidgetView::~DailyBonusBaseWidgetView() { Tweener::RemoveTweensInAScreen(this); }

VLSDrawable* DailyBonusBaseWidgetView::CreateEntry(const LayoutEntry& entry) {
    const auto* model = GetModel<DailyBonusBaseWidgetModel>();
    if (entry.type == "Label") {
        if (entry.name == "TotalAmount") return totalLabel = AddLabel(entry, "0"), totalLabel.Get();
        if (entry.name == "TotalHeartValue") {
            heartLabel = AddLabel(entry, "0");
            if (heartLabel) heartLabel->SetVisible(false);
            return heartLabel.Get();
        }
        // The price stands under SPIN AGAIN; the watch-ad caption stands alone on the button, in an entry of its own.
        if (entry.name == "CollectAndBuyPriceTxt" || entry.name == "CollectAndWatchAdTxt") {
            const bool watchAd = model && model->IsWatchAd();
            // Builds just the caption that fits the mode. With `watchAd` false,
            // "CollectAndWatchAdTxt" compares true with false and is dropped, while
            // "CollectAndBuyPriceTxt" compares false with false and is built. Without a model the
            // price entry is built with an empty text.
            if ((entry.name == "CollectAndWatchAdTxt") != watchAd) return nullptr;
            return priceLabel = AddLabel(entry, model ? model->GetBtnLabelText() : ""), priceLabel.Get();
        }
        return nullptr;
    }
    if (entry.type == "Currency") {
        VLSBasicObject* mark = AddSprite(entry);
        // Marks start hidden; `ShowCurrencyMark` reveals the one of the payout's currency once the
        // model names it.
        mark->SetVisible(false);
        return mark;
    }
    if (entry.type == "Button") {
        if (entry.name == "CollectBtn")
            return collectButton = AddButton(entry, {this, &DailyBonusBaseWidgetView::CollectButtonPressed});
        if (entry.name == "CollectAndBuyBtn")
            return secondButton = AddButton(entry, {this, &DailyBonusBaseWidgetView::CollectAndBuyButtonPressed});
        if (entry.name == "ShareButton") AddShareWidget(entry);
        return nullptr;
    }
    if (entry.Is("ButtonLbl", "CollectAndBuy") && model && !model->IsWatchAd()) AddSprite(entry);
    return nullptr;
}

VLSDrawable* DailyBonusBaseWidgetView::AddShareWidget(const LayoutEntry& entry) {
    // Shifts the entry's position back by a quarter of its size: x 200 with width 80 gives 180.
    const EnginePoint position{entry.x - entry.w / 4, entry.y - entry.h / 4};
    shareWidget = AddTouchableWidget(
        ActionSheetShareWidget::CreateWidget(kCollectEvent, position, this, "main_lobby", "DailyBonusPopup", false));
    return nullptr;
}

void DailyBonusBaseWidgetView::OnInitcompleted() {
    const auto* model = GetModel<DailyBonusBaseWidgetModel>();
    // A total already in the model counts as shown, so only a later change starts a count.
    // `CountUpTo` uses the sequencer without a null check, so this must run before such a change
    // is seen.
    shownTotal = model ? model->GetTotalBonus() : 0;
    sequencer = MakeRef<tarnwick::TWAnimationSequenceV2>(this);
}

void DailyBonusBaseWidgetView::OnViewUpdate() {
    const auto* model = GetModel<DailyBonusBaseWidgetModel>();
    if (!model) return;
    if (model->GetTotalBonus() != shownTotal) CountUpTo(model->GetTotalBonus());
    // The flag is set only when the layout has the mark, so the lookup is repeated on later
    // updates until it succeeds.
    if (!currencyShown && model->GetBonusPayoutCurrency() != TWCurrencyType::None) ShowCurrencyMark();
}

void DailyBonusBaseWidgetView::CountUpTo(std::int64_t total) {
    Tweener::AddTween(kTweenEaseNone, static_cast<float>(shownTotal), static_cast<float>(total), kCountUpFrames, {},
                      {this, &DailyBonusBaseWidgetView::UpdateDispalyValue});
    // Set to the target at once, not as the tween advances; otherwise the next update would still
    // see a difference and start another tween. Going from 0 to 5000, it holds 5000 while the
    // label is still counting.
    shownTotal = total;
    if (sequencer->PreLoadAnimations(kAnimationFile)) sequencer->PlayAnimationAndInit(kCountUpAnimation);
}

void DailyBonusBaseWidgetView::CountFromZero() {
    // Lets an equal payout count again: with 5000 shown and 5000 in the model, `OnViewUpdate`
    // would see no change, but from 0 it does.
    shownTotal = 0;
    UpdateDispalyValue(0);
}

void DailyBonusBaseWidgetView::UpdateDispalyValue(double value) {
    if (totalLabel) totalLabel->SetText(VLSUtils::FormatNumberFromMillion(static_cast<long long>(value), 3));
}

void DailyBonusBaseWidgetView::ShowCurrencyMark() {
    const auto currency = GetModel<DailyBonusBaseWidgetModel>()->GetBonusPayoutCurrency();
    if (VLSBasicObject* mark = GetLayoutObjectByName(tarnwick::CurrencyMarkName(currency))) {
        mark->SetVisible(true);
        currencyShown = true;
    }
}

void DailyBonusBaseWidgetView::DisableWidget() {
    if (collectButton) collectButton->DisableButton();
    if (secondButton) secondButton->DisableButton();
}

void DailyBonusBaseWidgetView::EnableWidget() {
    if (collectButton) collectButton->EnableButton();
    if (secondButton) secondButton->EnableButton();
}

void DailyBonusBaseWidgetView::EnableButtonsForReRun() {
    if (collectButton) collectButton->EnableButton();
    if (shareWidget) shareWidget->EnableWidget();
}

EnginePoint DailyBonusBaseWidgetView::CentreOf(const TWButton* button) const {
    // Without a button the result is a default point.
    if (!button) return {};
    return {static_cast<float>(GetWorldCoordinateX(static_cast<int>(button->GetCenterX()))),
            static_cast<float>(GetWorldCoordinateY(static_cast<int>(button->GetCenterY())))};
}

void DailyBonusBaseWidgetView::CollectButtonPressed() {
    if (!collectButton) return;
    DisableWidget();
    // The share widget is disabled before its share is triggered. When the trigger returns true,
    // collecting is left to `ShareCancelled` or `ShareSuccessful`; `ShareStatusChanged` only logs.
    // Without a share widget, collecting goes ahead here.
    const bool sharing = shareWidget && (shareWidget->DisableWidget(), shareWidget->TriggerLinkShare());
    if (!sharing) CollectAfterShare();
    tarnwick::TWPlatformSDKManager::GetInstance()->LogCustomEvent(kCollectEvent);
}

void DailyBonusBaseWidgetView::CollectAndBuyButtonPressed() {
    if (!secondButton) return;
    DisableWidget();
    if (!host) return;
    const EnginePoint centre = CentreOf(secondButton);
    // The same flag chose the button's caption, so the call matches what the player read.
    if (GetModel<DailyBonusBaseWidgetModel>()->IsWatchAd()) {
        host->CollectAndShowAd(centre.x, centre.y);
    } else {
        host->CollectAndBuyBtnPressed(centre.x, centre.y);
    }
}

void DailyBonusBaseWidgetView::CollectAfterShare() {
    // Checked again because this can run frames after the press, and both pointers are weak.
    if (!collectButton || !host) return;
    const EnginePoint centre = CentreOf(collectButton);
    host->CollectBtnPressed(centre.x, centre.y);
}

void DailyBonusBaseWidgetView::ShareStatusChanged(bool status) {
    engine::Log("shareStatus : %s", status ? "true" : "false");
}

void DailyBonusBaseWidgetView::ShareCancelled() {
    engine::Log("Share Cancelled!");
    WaitThenCollect();
}

void DailyBonusBaseWidgetView::ShareSuccessful() {
    engine::Log("Share Successful!");
    WaitThenCollect();
}

void DailyBonusBaseWidgetView::WaitThenCollect() {
    // The tween serves as a frame timer: its values from 0 to 1 go unused.
    Tweener::AddTween(kTweenEaseNone, 0, 1, kFramesBeforeCollectAfterShare,
                      {this, &DailyBonusBaseWidgetView::CollectAfterShare});
}

void DailyBonusBaseWidgetController::DisableBuyAndCollectBtn() {
    // Does nothing while the controller has no view of this type.
    if (auto* view = GetView<DailyBonusBaseWidgetView>()) view->DisableWidget();
}

} // namespace velisto
