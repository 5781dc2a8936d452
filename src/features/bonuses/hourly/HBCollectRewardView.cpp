/*
 * Shows the amount of a due bonus and passes a tap on to the delegate. The button and the tap area
 * lead to the same handler. The amount lives in the model, and the label's text is made from it
 * both when the layout is built and on each refresh.
 */
#include "features/bonuses/hourly/HBCollectRewardView.h"

#include "foundation/VLSUtils.h"

namespace velisto {
namespace {

constexpr char kFontConfig[] = "HourlyBonusFontConfig.json";
constexpr char kAmountLabel[] = "AmountLbl";
constexpr int kCollectAmountSuffixes = 3;

} // namespace

HBCollectRewardView::HBCollectRewardView(std::string name, HBCollectRewardViewDelegate* delegate)
    : TWWidgetView(std::move(name)), delegate(delegate) {
    LoadFontConfig(kFontConfig);
}

std::string HBCollectRewardView::AmountText() const {
    const auto* model = GetModel<HBCollectRewardModel>();
    return VLSUtils::FormatNumberWithSigns(model ? model->amount : 0, kCollectAmountSuffixes);
}

VLSDrawable* HBCollectRewardView::CreateEntry(const LayoutEntry& entry) {
    const Callback collect(this, &HBCollectRewardView::OnCollectButtonClick);
    // The lambdas keep this copy, so a later change of the flag does not alter art already built.
    // While it is false they return null and add no sprite.
    const bool besideTimer = watchAdWithTimer;
    return Build(entry, {
                            {"*", "CollectButton", AsButton(collect).Into(collectButton)},
                            {"*", kAmountLabel, AsLabel(AmountText())},
                            {"*", "TouchArea", AsTapArea(collect)},
                            {"*", "*Open*", AsSprite()},
                            {"*", "*Close*",
                             [this, besideTimer](const LayoutEntry& close) -> VLSDrawable* {
                                 if (!besideTimer) return nullptr;
                                 VLSBasicObject* art = AddSprite(close);
                                 art->SetAnimated(false);
                                 art->SetFrame(1);
                                 return art;
                             }},
                            {"Timer", "*",
                             [this, besideTimer](const LayoutEntry& timer) -> VLSDrawable* {
                                 return besideTimer ? AddSprite(timer) : nullptr;
                             }},
                        });
}

// Switching a hidden face on would let it take taps; switching it off is always safe.
void HBCollectRewardView::EnableTouch() {
    if (GetVisibility()) TWWidgetView::EnableTouch();
}

void HBCollectRewardView::DisableTouch() { TWWidgetView::DisableTouch(); }

// Gives a default point while there is no button. The centre is cut to whole units before the
// conversion, so 100.7 goes in as 100.
EnginePoint HBCollectRewardView::GetColletOrgin() const {
    if (!collectButton) return {};
    return {static_cast<float>(GetWorldCoordinateX(static_cast<int>(collectButton->GetCenterX()))),
            static_cast<float>(GetWorldCoordinateY(static_cast<int>(collectButton->GetCenterY())))};
}

// The model has to change first, since AmountText reads it. With no model the label shows the text
// for 0, whatever amount is passed.
void HBCollectRewardView::RefreshHourlyBonusAmount(std::int64_t amount) {
    if (auto* model = GetModel<HBCollectRewardModel>()) model->amount = amount;
    SetLabelText(kAmountLabel, AmountText());
}

// Touch goes off before the delegate is told, so an answer that arrives during that call can
// switch it on again without being undone. HourlyBonusView switches it on when a collect fails or
// the face is next shown.
void HBCollectRewardView::OnCollectButtonClick() {
    if (!GetVisibility()) return;
    DisableTouch();
    if (delegate) delegate->OnCollectButtonClick();
}

} // namespace velisto
