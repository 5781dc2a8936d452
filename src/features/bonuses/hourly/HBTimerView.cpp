/*
 * Counts down to the end time of the bonus and swaps the countdown for a video offer. SetTimer
 * compares the model's end time with the server clock, tells the delegate whether it has passed
 * and writes the time left into the label. The delegate may show or hide this face from inside
 * that call, as HourlyBonusView does.
 */
#include "features/bonuses/hourly/HBTimerView.h"

#include "casino/CasinoAccess.h"
#include "display/text/VLSBMFontLabel.h"
#include "foundation/TWTimeUtils.h"

namespace velisto {
namespace {

constexpr char kTimerFontConfig[] = "HourlyBonusFontConfig.json";

void ShowIf(VLSDrawable* object, bool visible) {
    if (object) object->SetVisible(visible);
}

} // namespace

HBTimerView::HBTimerView(std::string name, HBTimerViewDelegate* delegate)
    : TWWidgetView(std::move(name)), delegate(delegate) {
    LoadFontConfig(kTimerFontConfig);
}

std::string HBTimerView::FormatTimeForDisplay(std::int64_t seconds) {
    return tarnwick::TWTimeUtils::FormatTimeToDaysOrHMS(seconds);
}

VLSDrawable* HBTimerView::CreateEntry(const LayoutEntry& entry) {
    return Build(entry, {
                            {"*", "VideoIcon", AsSprite().Into(videoIcon)},
                            {"*", "VideoButton", AsButton({this, &HBTimerView::WatchAD}).Into(videoButton)},
                            {"*", "*Close*", [this](const LayoutEntry& close) { return AddCloseArt(close); }},
                            {"*", "TimerLbl", AsLabel<VLSBMFontLabel>("0").Into(timerLabel)},
                            {"*", "Clock", AsSprite().Into(clock)},
                            {"*", "TimerBase", AsSprite().Into(timerBase)},
                            {"*", "TimerWidget", [this](const LayoutEntry& box) { return AddTimerWidget(box); }},
                        });
}

VLSDrawable* HBTimerView::AddCloseArt(const LayoutEntry& entry) {
    VLSBasicObject* art = AddSprite(entry);
    art->PlayAnimationWithName(entry.frameName, 1, 0, 1, 1);
    closeArt = art;
    return art;
}

// The widget becomes the timer label only if it is a label itself, and SetTimer then writes into
// it. Another kind of widget is added but never receives the time.
VLSDrawable* HBTimerView::AddTimerWidget(const LayoutEntry& entry) {
    TWWidgetView* widget = AddWidgetAt(entry, whitelabel::GameDelegate().CreateWidgetView(entry.name));
    if (widget && dynamic_cast<VLSLabelBase*>(widget)) timerLabel = widget;
    return widget;
}

void HBTimerView::ShowOfferOrCountdown() {
    if (const auto* model = GetModel<HBTimerModel>()) SwitchTimerView(model->adAvailable);
}

// Replaces the end time that the model was constructed with by the one the service holds now.
void HBTimerView::OnViewLoad() {
    auto* model = GetModel<HBTimerModel>();
    if (!model) return;
    model->loadedTime = whitelabel::PlayerService().GetCurrentServerTime();
    model->endTime = whitelabel::PlayerService().getHBEndTime();
}

// Switching a hidden face on would let it take taps; switching it off is always safe.
void HBTimerView::EnableTouch() {
    if (GetVisibility()) TWWidgetView::EnableTouch();
}

void HBTimerView::DisableTouch() { TWWidgetView::DisableTouch(); }

// Without a label the time is not checked, so the delegate hears nothing either. At 0 the label
// keeps its last text. Otherwise the time is read again for the text, and the delegate is told a
// second time.
void HBTimerView::SetTimer() {
    auto* label = dynamic_cast<VLSLabelBase*>(timerLabel.Get());
    if (!label || UpdateTime(false) == 0) return;
    label->SetText(FormatTimeForDisplay(UpdateTime(false)));
}

std::int64_t HBTimerView::UpdateTime(bool suppressFinish) {
    const auto* model = GetModel<HBTimerModel>();
    const std::int64_t end = model ? model->endTime : 0;
    const std::int64_t now = whitelabel::PlayerService().GetCurrentServerTime();
    // The end second itself still counts as remaining. With an end of 1000, a clock of 940 gives
    // 60, a clock of 1000 calls SwitchView yet returns 0, and 1001 calls OnTimerFinish. Without a
    // model the end is 0, which any positive clock has passed.
    if (end < now) {
        if (!suppressFinish && delegate) delegate->OnTimerFinish();
        return 0;
    }
    if (delegate) delegate->SwitchView();
    return end - now;
}

void HBTimerView::RefreshHBTime() {
    if (auto* model = GetModel<HBTimerModel>()) model->endTime = whitelabel::PlayerService().getHBEndTime();
}

void HBTimerView::SwitchTimerView(bool adAvailable) {
    if (auto* model = GetModel<HBTimerModel>()) model->adAvailable = adAvailable;
    ShowIf(videoIcon, adAvailable);
    ShowIf(videoButton, adAvailable);
    // WatchAD switches the button off on a tap, so a new offer has to switch it on again.
    if (adAvailable && videoButton) videoButton->EnableTouch();
    ShowIf(closeArt, !adAvailable);
    // With the flag set, the countdown's parts keep the visibility they have. Without it, an offer
    // hides base, clock and label, and the end of the offer brings them back.
    if (watchAdWithTimer) return;
    ShowIf(timerBase, !adAvailable);
    ShowIf(clock, !adAvailable);
    ShowIf(timerLabel, !adAvailable);
}

void HBTimerView::HandleWatchAdButton() {
    if (videoButton) videoButton->EnableTouch();
}

void HBTimerView::WatchAD() {
    if (videoButton) videoButton->DisableTouch();
    if (delegate) delegate->WatchAD();
}

// What is drawn later lies on top: the base goes first so that it does not cover the label and the
// clock, and the video button comes last.
void HBTimerView::DrawChildren() {
    TWWidgetView::DrawChildren();
    if (!watchAdWithTimer) return;
    // Once more, above the art that the offer adds.
    for (VLSDrawable* object :
         {timerBase.Get(), timerLabel.Get(), clock.Get(), static_cast<VLSDrawable*>(videoButton)}) {
        if (object) object->Draw();
    }
}

} // namespace velisto
