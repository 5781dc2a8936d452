/*
 * Shows the waiting time until the cooldown ends and then hands over to whatever the new status
 * brings. The model prepares the texts, and CreateEntry matches layout entries to buttons, those
 * texts or the countdown label. OnViewUpdate steps the countdown and requests the status when it
 * ends; the answer arrives in UpdateUIAfterFetchingData, which closes the hosting popup.
 */
#include "features/sweepstakes/SweepStakesCooldownWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "engine/base/Log.h"

namespace tarnwick {

using velisto::LayoutEntry;
using velisto::VLSDrawable;

SweepStakesCooldownWidgetModel::SweepStakesCooldownWidgetModel()
    : SweepStakesTextsModel("SweepStakesCooldownWidget_layout_widget") {
    ShowPopupText("WinBarText", "SweepStakesConnectWinTitle");
    ShowPopupText("Message1", "SweepStakesCooldownMessage1");
    // Label and text numbers cross here: the label Message3 takes the second text and Message2 the
    // third.
    ShowPopupText("Message3", "SweepStakesCooldownMessage2");
    ShowPopupText("Message2", "SweepStakesCooldownMessage3");
}

// The report is tied to the loading of the model, so creating the widget alone does not send it.
void SweepStakesCooldownWidgetModel::OnModelLoad() { sweepstakes::ReportAction("sweepstakes_cooldown", ""); }

velisto::Owned<velisto::TWWidgetView> SweepStakesCooldownWidget::Create() {
    auto view = velisto::MakeOwned<SweepStakesCooldownWidget>();
    Load(*view, std::make_unique<SweepStakesCooldownWidgetModel>());
    return view;
}

VLSDrawable* SweepStakesCooldownWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Button", "ContactSupportBtn"))
        return AddButton(entry, {this, &SweepStakesCooldownWidget::OnContactSupportButtonClicked});
    if (entry.Is("Button", "InfoBtn1")) return AddButton(entry, {this, &SweepStakesCooldownWidget::InfoButtonClicked});
    if (entry.type != "Label") return nullptr;
    if (VLSDrawable* text = AddModelText(entry)) return text;
    // Reached only by labels without a model text; one that is not a timer either builds nothing.
    return entry.NameContains("Timer2") ? countdown.AddLabel(*this, entry) : nullptr;
}

void SweepStakesCooldownWidget::OnViewUpdate() {
    if (countdown.Step()) RequestStatus(false);
}

void SweepStakesCooldownWidget::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary*) {
    // A failed answer skips the update, but the popup still closes.
    if (success) whitelabel::PlayerService().UpdateSweepStakeStatus();
    CloseHostingPopup();
}

void SweepStakesCooldownWidget::OnContactSupportButtonClicked() {
    engine::Log("On Contact Support button clicked");
    sweepstakes::OpenSupport();
}

void SweepStakesCooldownWidget::InfoButtonClicked() {
    engine::Log("On Info button clicked");
    sweepstakes::ReportAction("sweepstakes_official_rules", "click", "open_from_cooldown_popup");
    whitelabel::WLUtility::GetInstance()->OpenSweepstakePolicy();
}

} // namespace tarnwick
