/*
 * Explains ad tracking in a popup and holds back the system's own prompt until that popup is gone.
 * Both buttons only ask the parent to close. The player's choice travels in the allowed flag,
 * which the view reads when it unloads.
 */
#include "services/settings/IDFAWidget.h"

#include "engine/base/Log.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kScreen = "tracking_consent_popup";

} // namespace

Owned<IDFAWidget> IDFAWidget::Create() {
    auto prompt = MakeModel<IDFAWidgetModel>("IDFAWidget_layout_widget");
    prompt->fontConfigFile = "IDFAFontConfig.json";
    return MakeWidget<IDFAWidget>(std::move(prompt));
}

VLSDrawable* IDFAWidget::CreateEntry(const LayoutEntry& entry) {
    return Build(entry, {
                            {"Button", "NextBtn", AsButton({this, &IDFAWidget::OnAllowButtonClicked})},
                            {"Button", "LaterBtn", AsButton({this, &IDFAWidget::OnLaterButtonClicked})},
                        });
}

void IDFAWidget::OnInitcompleted() {
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(kScreen, "trigger", "", "", "", "");
}

void IDFAWidget::OnViewUnload() {
    // Asking here rather than in the click keeps the request until the view goes away. After
    // Later, allowed is still false and nothing is asked.
    if (allowed) TWGenericUtils::AskPermissionForIDFA();
}

void IDFAWidget::OnAllowButtonClicked() {
    engine::Log("On allow button clicked");
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(kScreen, "next", "", "", "", "", "");
    // Must be set before TriggerClose, since closing leads to the unload that reads it.
    allowed = true;
    if (parent) parent->TriggerClose();
}

void IDFAWidget::OnLaterButtonClicked() {
    engine::Log("On later button clicked");
    if (parent) parent->TriggerClose();
}

} // namespace tarnwick
