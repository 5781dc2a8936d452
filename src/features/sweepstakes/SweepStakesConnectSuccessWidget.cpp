/*
 * Shows a player who is in the draw the reward date and a running countdown, and keeps that popup
 * up until the countdown ends. Create pairs the widget with a model whose constructor prepares the
 * texts, and CreateEntry then turns layout entries into buttons, model texts or the countdown
 * label. Each view update steps the countdown; once it reports its end, a status request goes out,
 * and the answer comes back through UpdateUIAfterFetchingData, which closes the hosting popup.
 */
#include "features/sweepstakes/SweepStakesConnectSuccessWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "engine/base/Log.h"
#include "foundation/VLSDate.h"
#include "ui/popups/TWPopupTextsManager.h"

namespace tarnwick {

using velisto::LayoutEntry;
using velisto::VLSDate;
using velisto::VLSDrawable;

SweepStakesConnectSuccessWidgetModel::SweepStakesConnectSuccessWidgetModel()
    : SweepStakesTextsModel("SweepStakesConnectSuccessWidget_layout_widget") {
    ShowPopupText("WinBarText", "SweepStakesConnectWinTitle");
    ShowPopupText("Message1", "SweepStakesSuccessMessage1");
    // The second text, with the date, is shown below the third.
    labelTexts["Message3"] = PopupText("SweepStakesSuccessMessage2") + " " +
                             RewardDate(whitelabel::PlayerService().GetSweepStakesRewardTime());
    ShowPopupText("Message2", "SweepStakesSuccessMessage3");
}

std::string SweepStakesConnectSuccessWidgetModel::RewardDate(std::int64_t rewardTime) {
    const auto time = static_cast<long>(rewardTime);
    // The day is formatted apart from the rest because addSuffixToDay needs it alone: "Sunday,
    // January " + "3rd" + " " + "2027" + ".".
    return VLSDate::StringWithFormat(time, "%A, %B ") + VLSDate::addSuffixToDay(VLSDate::StringWithFormat(time, "%e")) +
           " " + VLSDate::StringWithFormat(time, "%Y") + ".";
}

velisto::Owned<velisto::TWWidgetView> SweepStakesConnectSuccessWidget::Create() {
    auto view = velisto::MakeOwned<SweepStakesConnectSuccessWidget>();
    Load(*view, std::make_unique<SweepStakesConnectSuccessWidgetModel>());
    return view;
}

VLSDrawable* SweepStakesConnectSuccessWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Button", "ContactSupportBtn"))
        return AddButton(entry, {this, &SweepStakesConnectSuccessWidget::OnContactSupportButtonClicked});
    if (entry.Is("Button", "InfoBtn1"))
        return AddButton(entry, {this, &SweepStakesConnectSuccessWidget::InfoButtonClicked});
    if (entry.type != "Label") return nullptr;
    // The model's texts come first, so a label is considered for the countdown only when the model
    // has nothing for it.
    if (VLSDrawable* text = AddModelText(entry)) return text;
    return entry.NameContains("Timer2") ? countdown.AddLabel(*this, entry) : nullptr;
}

void SweepStakesConnectSuccessWidget::OnViewUpdate() {
    if (countdown.Step()) RequestStatus(false);
}

void SweepStakesConnectSuccessWidget::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary*) {
    // The popup closes after a failed answer too; only the status update depends on success.
    if (success) whitelabel::PlayerService().UpdateSweepStakeStatus();
    CloseHostingPopup();
}

void SweepStakesConnectSuccessWidget::OnContactSupportButtonClicked() {
    engine::Log("On Contact Support button clicked");
    sweepstakes::OpenSupport();
}

void SweepStakesConnectSuccessWidget::InfoButtonClicked() {
    engine::Log("On info button clicked");
    sweepstakes::ReportAction("sweepstakes_official_rules", "click", "open_from_enrolled_popup");
    whitelabel::WLUtility::GetInstance()->OpenSweepstakePolicy();
}

} // namespace tarnwick
