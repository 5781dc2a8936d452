/*
 * Plays the splash logos that can come before the loading bar. A view loads its layout in
 * OnViewLoad, animates through the tweener and ends in SplashAnimCompleted, which passes control
 * to the splash controller. One view is driven by Draw, which uncovers the title as a glare moves
 * across it; the other chains fade-in, hold and fade-out through completion callbacks.
 */
#include "core/loading/SplashViews.h"

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "core/loading/TWSplashWidgetController.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "display/tween/VLSMotionTweenCache.h"
#include "engine/audio/EngineAudio.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <algorithm>

namespace velisto {

namespace {

constexpr const char* kGlareMotion = "LensFlareTween";
constexpr int kFramesAfterGlare = 120;
constexpr int kLogoFadeFrames = 30;
// With 30 frames for each fade, the logo plays for 30 + 60 + 30 = 120 frames.
constexpr int kLogoHoldFrames = 60;

} // namespace

Owned<TWSplashScreenWidgetView> SplashScreenFactory::CreateNewSplashView(const std::string& name) {
    return name == "TarnwickSplash" ? MakeOwned<AnimatedSplashScreen>(name) : nullptr;
}

void TWSplashScreenWidgetView::SplashAnimCompleted() {
    auto* splashes = TWWidgetsManager::GetController<TWSplashWidgetController>(TWSplashWidgetController::kName);
    if (splashes) splashes->SplashWidgetFinishPlaying(this);
}

void AnimatedSplashScreen::OnViewLoad() {
    tarnwick::TWGame::GetInstance()->ResetSoundandMusic();
    VLSMotionTweenCache::GetInstance()->LoadMotionTween(kGlareMotion);
    LoadLayout("TarnwickAnimatedSplash", 1);
    glare = GetLayoutObjectByName("Glare");
    title = GetLayoutObjectByName("StudiosTitle");
    // The end is put off by a short delay because finishing destroys the view, which is still
    // inside its own load here.
    if (!glare || !title) return Tweener::AddDelay(1, {this, &AnimatedSplashScreen::Finish});

    // Draw overwrites the width in the title's rectangle, so the full width has to be kept before
    // the first frame.
    titleWidth = title->GetDrawRect().size.width;
    title->SetVisible(false);
    EngineAudio::Shared().PlayMusic("IntroMusic.mp3", false);
    glare->PlayMotionTweenWithName(kGlareMotion, 0, true);
}

void AnimatedSplashScreen::Draw() {
    TWSplashScreenWidgetView::Draw();
    if (!glare || !title) return;

    // For a title at x 100 and 300 wide, a glare centred at 40 gives -60, clamped to 0; at 250 it
    // gives 150; at 450 it gives 350, clamped to 300.
    const float uncovered = glare->GetCenterX() - title->GetX();
    title->GetDrawRect().size.width = std::clamp(uncovered, 0.0f, titleWidth);
    if (glare->IsMotionTweening()) {
        title->SetVisible(true);
    } else if (!std::exchange(glareHasPassed, true)) {
        // The exchange sets the flag on the first frame without the tween, so the end is scheduled
        // once and not on each later frame.
        Tweener::AddDelay(kFramesAfterGlare, {this, &AnimatedSplashScreen::Finish});
    }
}

void AnimatedSplashScreen::Finish() {
    // Reported first, because the view must not be used after SplashAnimCompleted.
    TWSequenceController::ProcessCompleted(tarnwick::TWGameLoader::LoadingTarnwickSplash);
    SplashAnimCompleted();
}

void CorvellaSplashWidgetView::OnViewLoad() {
    LoadLayout(GetWidgetId(), 1);
    Fade(0, 1, {this, &CorvellaSplashWidgetView::Hold});
}

VLSDrawable* CorvellaSplashWidgetView::CreateEntry(const LayoutEntry& entry) {
    return Build(entry, {{"*Splash*", "*", AsSprite().Into(logo)}});
}

void CorvellaSplashWidgetView::Fade(float from, float to, Callback onComplete) {
    const auto setAlpha = [this](double alpha) {
        // The logo stays null if no layout entry matched; the tween still runs to its end, so the
        // splash moves on regardless.
        if (logo) logo->SetAlpha(static_cast<float>(alpha));
    };
    setAlpha(from);
    Tweener::AddTween(kTweenEaseNone, from, to, kLogoFadeFrames, std::move(onComplete), {this, setAlpha});
}

void CorvellaSplashWidgetView::Hold() {
    Tweener::AddDelay(kLogoHoldFrames, {this, &CorvellaSplashWidgetView::FadeOut});
}

void CorvellaSplashWidgetView::FadeOut() { Fade(1, 0, {this, &CorvellaSplashWidgetView::SplashAnimCompleted}); }

} // namespace velisto
