/*
 * Eases a displayed value towards the loader's progress on each update and draws it as the length
 * of the bar and the position of the glow. When built to complete the loading, it also fades the
 * music and reports the end once the game has loaded and the bar looks full.
 */
#include "core/loading/LoadingProgressionWidgetView.h"

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "display/text/VLSBMFontLabel.h"
#include "services/device/TWGenericUtils.h"

namespace velisto {

using tarnwick::TWGame;

namespace {

constexpr float kEasingDivisor = 30;
constexpr float kFullWithin = 0.005f;

} // namespace

void LoadingProgressionWidgetView::OnViewLoad() { LoadLayout(kLayout, 1); }

VLSDrawable* LoadingProgressionWidgetView::CreateEntry(const LayoutEntry& entry) {
    // Bar and glow may be built in either order; whichever comes second puts both in place.
    const auto showProgress = [this](auto*) { ShowProgress(); };
    return Build(entry, {
                            {"Loading", "Bar", AsSprite<tarnwick::TWMeterObject>().Into(bar).Then(showProgress)},
                            {"Loading", "Glow", AsSprite().Into(glow).Then(showProgress)},
                            {"Label", "VersionNumber", AsLabel<VLSBMFontLabel>("v" + TWGenericUtils::GetVersionName())},
                            {"Animation", "*", AsSprite()},
                        });
}

void LoadingProgressionWidgetView::OnViewUpdate() {
    sounds.Update();
    // Each update closes a thirtieth of the gap. From 0 towards 1 the first step gives 0.033, and
    // the rest falls below kFullWithin after 157 updates.
    displayedProgress += (TWGame::GetGameLoader()->GetProgression() - displayedProgress) / kEasingDivisor;
    ShowProgress();

    if (!completesLoading || !TWGame::GetInstance()->getGameLoadingCompleted()) return;
    sounds.FadeBGMSound();
    if (GetRemaining() < kFullWithin) TWGame::GetInstance()->LoadingAnimationCompleted();
}

void LoadingProgressionWidgetView::ShowProgress() {
    if (!bar) return;
    bar->SetMeterTo(displayedProgress);
    // The offset runs from the bar's centre: at 0.25 a bar 200 wide puts the glow 50 left of it.
    if (glow) glow->SetCenter(bar->GetCenterX() + bar->GetWidth() * (displayedProgress - 0.5f), bar->GetCenterY());
}

} // namespace velisto
