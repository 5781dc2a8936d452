/*
 * Shows how far the packs for the device's screen size have come. The widget keeps no state of the
 * download: each draw asks the manager, which answers by calling one of the delegate methods here
 * before the drawing starts. The end of the work is passed on as a notification.
 */
#include "net/assets/TWAssetOptimizationScreen.h"

#include "engine/base/Log.h"
#include "foundation/VLSNotificationCenter.h"
#include "ui/widgets/TWMeterObject.h"

using tarnwick::TWBundledAssetManager;
using tarnwick::TWMeterObject;

namespace velisto {

Owned<TWAssetOptimizationWidgetView> TWAssetOptimizationWidgetView::CreatWidget(EnginePoint origin) {
    auto view = MakeOwned<TWAssetOptimizationWidgetView>("LoadingWidget");
    view->LoadFontConfig("AssetOptimizationFontConfig.json");
    view->initWithModel(std::make_unique<TWAssetOptimizationWidgetModel>());
    view->SetOrigin(static_cast<int>(origin.x), static_cast<int>(origin.y));
    return view;
}

// A layout may lack either entry, so both members are tested before they are used.
VLSDrawable* TWAssetOptimizationWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("MeterObject", "LoadingBar")) {
        progressBar = AddObject<TWMeterObject>(entry);
        progressBar->SetMeterTo(0);
    } else if (entry.Is("Label", "Message")) {
        message = AddLabel(entry, TWBundledAssetManager::GetInstance()->getDisplayMessage());
    }
    return nullptr;
}

void TWAssetOptimizationWidgetView::Draw() {
    // Asked before the base class draws, so that a new meter value or text shows in this same
    // frame.
    TWBundledAssetManager::GetInstance()->NotifyManagerStatus(this);
    TWWidgetView::Draw();
}

void TWAssetOptimizationWidgetView::InitializingManager() { engine::Log("InitializingManager!!!"); }

void TWAssetOptimizationWidgetView::GetDownloadProgression(float percent) {
    engine::Log("Progression : %f", percent);
    const TWBundledAssetManager* manager = TWBundledAssetManager::GetInstance();
    // The meter takes a fraction, so 45 percent becomes 0.45.
    if (progressBar) progressBar->SetMeterTo(manager->GetDownloadProgression() / 100);
    if (message) message->SetText(manager->getDisplayMessage());
}

void TWAssetOptimizationWidgetView::AllBundledAssetDownloadCompleted() {
    engine::Log("All asset download completed!");
    // The manager tells the end once, so later draws do not post this again.
    Post(tarnwick::TW_BUNDLED_ASSET_DOWNLOAD_COMPLETED);
}

} // namespace velisto

void tarnwick::TWAssetOptimizationScreen::LoadContent() {
    TWInteractiveScreen::LoadContent();
    AddTouchableWidget(velisto::TWAssetOptimizationWidgetView::CreatWidget({0, 0}));
    RevealScreen();
}
