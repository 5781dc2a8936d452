#pragma once

#include "net/assets/TWBundledAssetManager.h"
#include "ui/popups/TWInteractiveScreen.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {
class TWMeterObject;
}

namespace velisto {

class TWAssetOptimizationWidgetModel : public TWWidgetModel {
public:
    TWAssetOptimizationWidgetModel() : TWWidgetModel("AssetOptimization") {}
};

/// The progress and the message of the packs for the device's screen size. It asks their manager whenever it is drawn.
class TWAssetOptimizationWidgetView : public TWWidgetView, public tarnwick::TWBundledAssetManagerDelegate {
public:
    using TWWidgetView::TWWidgetView;

    static Owned<TWAssetOptimizationWidgetView> CreatWidget(EnginePoint origin);

    void Draw() override;
    void InitializingManager() override;
    void GetDownloadProgression(float percent) override;
    void AllBundledAssetDownloadCompleted() override;

private:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

    Weak<tarnwick::TWMeterObject> progressBar;
    Weak<TWBMFontLabel> message;
};

} // namespace velisto

namespace tarnwick {

/// A full screen that holds the progress widget and nothing else.
class TWAssetOptimizationScreen : public TWInteractiveScreen {
public:
    void LoadContent() override;
};

} // namespace tarnwick
