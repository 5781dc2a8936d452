#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

/// Base of the logos that may play before the loading bar. Its widget id is the splash's name.
class TWSplashScreenWidgetView : public TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    /// Hands the stage to the next splash, which destroys this one.
    void SplashAnimCompleted();
};

/// The maker's splash: a glare sweeps across the title and uncovers it.
class AnimatedSplashScreen : public TWSplashScreenWidgetView {
public:
    using TWSplashScreenWidgetView::TWSplashScreenWidgetView;

    void OnViewLoad() override;
    void Draw() override;

private:
    void Finish();

    Weak<VLSBasicObject> glare;
    Weak<VLSBasicObject> title;
    float titleWidth = 0;
    bool glareHasPassed = false;
};

/// A partner casino's logo, which fades in, stays for a second and fades out.
class CorvellaSplashWidgetView : public TWSplashScreenWidgetView {
public:
    CorvellaSplashWidgetView() : TWSplashScreenWidgetView("KRXSplashScreen") {}

    void OnViewLoad() override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    void Fade(float from, float to, Callback onComplete);
    void Hold();
    void FadeOut();

    Weak<VLSBasicObject> logo;
};

struct SplashScreenFactory {
    /// Null for "NoSplash" and for any unknown name.
    static Owned<TWSplashScreenWidgetView> CreateNewSplashView(const std::string& name);
};

} // namespace velisto
