/*
 * Draws one settings row and turns a tap into an event for the owner of the list. A tap first
 * flips the row's model and frame, then goes through the row's controller, which picks the
 * delegate call by feature name. The row itself never writes the user defaults; storing the new
 * value is left to the delegate.
 */
#include "services/settings/TWSettingsScrollerItem.h"

#include "core/TWGame.h"
#include "foundation/VLSUserDefaults.h"
#include "services/settings/TWSettingsWidget.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr int kOnFrame = 0;
constexpr int kOffFrame = 1;

/// A button whose frame is the state of its switch, so that holding or releasing it must not change the frame.
class SwitchButton : public TWButton {
public:
    using TWButton::TWButton;

    void SetButtonState(TWButtonStates state) override { currentState = state; }
};

} // namespace

// A switch that was never stored counts as on: with no value, getBool returns true, isButtonOFF
// becomes false and frame 0 is shown.
void TWSettingsScrollerItemModel::OnModelLoad() { isButtonOFF = !UserDefaults().getBool(featureName, true); }

TWSettingsScrollerItemView::TWSettingsScrollerItemView(std::string widgetId, std::string tileType)
    : TWWidgetView(std::move(widgetId)), TWTile(std::move(tileType)) {
    LoadFontConfig(TWSettingsWidgetView::kFontConfig);
}

VLSDrawable* TWSettingsScrollerItemView::CreateEntry(const LayoutEntry& entry) {
    // The rect only passes its layout data to the tile. It then falls through to the nullptr
    // return, as it has no drawable of its own.
    if (entry.name == "ItemBaseRect") InitWithLayoutData(entry);
    if (entry.name == "ItemText") return AddLabel(entry, Row().featureText);
    if (entry.name != "BtnOnOff") return nullptr;
    switchButton = AddButton<SwitchButton>(entry, {this, &TWSettingsScrollerItemView::ProcessItemClick});
    switchButton->SetAnimated(false);
    return switchButton;
}

void TWSettingsScrollerItemView::ProcessItemClick() {
    ToggleButtonState();
    if (auto* rowController = GetController<TWSettingsScrollerItemController>()) {
        rowController->OnScrollableItemClick(Row().featureName, Row().analyticsId);
    }
}

void TWSettingsScrollerItemView::ToggleButtonState() {
    Row().isButtonOFF = !Row().isButtonOFF;
    ShowSwitch();
}

void TWSettingsScrollerItemView::ShowSwitch() {
    if (switchButton) switchButton->SetFrame(Row().isButtonOFF ? kOffFrame : kOnFrame);
}

void TWSettingsScrollerItemController::OnScrollableItemClick(const std::string& featureName,
                                                             const std::string& analyticsId) {
    if (!delegate) return;
    // Music and effects have callbacks of their own, because the receiver keeps their state in
    // members and stores it later. Any other name takes the generic route.
    if (featureName == TWGame::kEffectsKey) return delegate->OnSoundClicked();
    if (featureName == TWGame::kMusicKey) return delegate->OnMusicClicked();
    delegate->OnFeatureClicked(featureName, analyticsId);
}

} // namespace tarnwick
