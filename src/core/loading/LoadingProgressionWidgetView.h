#pragma once

#include "services/device/PlatformSoundManager.h"
#include "ui/widgets/TWMeterObject.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

/// The loading bar: it eases after the loader's progress, with a glow at its tip.
class LoadingProgressionWidgetView : public TWWidgetView {
public:
    /// With `completesLoading`, a full bar tells the game to open its first screen.
    explicit LoadingProgressionWidgetView(bool completesLoading)
        : TWWidgetView("LoadingProgressWidget"), completesLoading(completesLoading) {}

    void OnViewLoad() override;
    void OnViewUpdate() override;

protected:
    static constexpr const char* kLayout = "LoadingScreen";

    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;
    /// The empty share of the bar, from 1 down to 0.
    float GetRemaining() const { return 1 - displayedProgress; }

private:
    void ShowProgress();

    const bool completesLoading;
    float displayedProgress = 0;
    Weak<tarnwick::TWMeterObject> bar;
    Weak<VLSBasicObject> glow;
    tarnwick::PlatformSoundManager sounds;
};

} // namespace velisto
