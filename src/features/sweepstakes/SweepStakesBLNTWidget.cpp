/*
 * Shows the player who did not win last week's winner and, if next week's draw is open, a way to
 * enter again. The model chooses the texts, CreateEntry makes the objects for the layout's
 * entries, and the countdown runs from OnViewUpdate. Whether next week is open is asked of the
 * player service at each step, not stored. The sign-up form is reached either straight from the
 * button or after a fetch that succeeded.
 */
#include "features/sweepstakes/SweepStakesBLNTWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "engine/base/Log.h"
#include "foundation/VLSFileSaverAdapter.h"

namespace tarnwick {

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using whitelabel::PlayerService;

namespace {

constexpr const char* kPictureFolders[] = {"Download/SweepStakes", "Assets/SweepStakes"};
constexpr char kPicturePath[] = "SweepStakes/";

bool IsNextWeekOpen() { return PlayerService().GetIsSweepstakesNextWeekEnabled(); }

} // namespace

SweepStakesBLNTWidgetModel::SweepStakesBLNTWidgetModel()
    : SweepStakesTextsModel("SweepStakesBLNTWidget_layout_widget") {
    ShowPopupText("WinBarText", "SweepStakesConnectWinTitle");
    ShowPopupText("Dollorvalue", IsNextWeekOpen() ? "SweepStakesBLNTMessage" : "SweepStakesBLNTMessage1");
    labelTexts["WinMessageText"] = "Last week's winner was:";
}

velisto::Owned<velisto::TWWidgetView> SweepStakesBLNTWidget::Create() {
    auto view = velisto::MakeOwned<SweepStakesBLNTWidget>();
    Load(*view, std::make_unique<SweepStakesBLNTWidgetModel>());
    return view;
}

SweepStakesBLNTWidget::SweepStakesBLNTWidget() : SweepStakesContentWidget("SweepStakesBLNTWidget") {
    using velisto::VLSFileSaverAdapter;
    // Done in the constructor, so the folders are there before AddWinnerPicture asks for a
    // picture.
    for (const char* folder : kPictureFolders)
        VLSFileSaverAdapter::CreateFolderInPath(VLSFileSaverAdapter::GetFilePathInDocuments(folder));
}

// An entry that finds no branch ends in AddWinnerPicture. With next week closed, "EnterAgainBtn"
// gets there, is no "Rect" and yields null, so no button is made.
VLSDrawable* SweepStakesBLNTWidget::CreateEntry(const LayoutEntry& entry) {
    const bool open = IsNextWeekOpen();
    if (entry.Is("Button", "EnterAgainBtn") && open)
        return AddButton(entry, {this, &SweepStakesBLNTWidget::OnEnterAgainButtonClicked});
    if (entry.Is("Button", "ContactSupportBtn"))
        return AddButton(entry, {this, &SweepStakesBLNTWidget::OnContactSupportButtonClicked});
    if (entry.Is("Button", "TermsAndConditionBtn2"))
        return AddButton(entry, {this, &SweepStakesBLNTWidget::OnTermsAndConditionButtonClicked});
    if (entry.type == "Label") {
        // Texts set by the model win over the cases below, which therefore see just the labels the
        // model does not know.
        if (VLSDrawable* text = AddModelText(entry)) return text;
        winnerName = sweepstakes::ShortWinnerName(PlayerService().GetSweepStakesWinnerUserName());
        if (entry.name == "UserName") return AddLabel(entry, winnerName);
        if (entry.NameContains("Timer3") && open) return countdown.AddLabel(*this, entry);
    }
    if (entry.type == "ProfilePic") {
        if (entry.name != "Icon") return nullptr;
        VLSDrawable* icon = AddSprite(entry);
        icon->SetVisible(true);
        return icon;
    }
    return AddWinnerPicture(entry);
}

// Gives null for a winner whose id contains "TW_" anywhere, for an id without a picture id and for
// entries other than a "Rect".
VLSDrawable* SweepStakesBLNTWidget::AddWinnerPicture(const LayoutEntry& entry) {
    const std::string& userId = PlayerService().GetSweepStakesWinnerUserId();
    if (userId.find("TW_") != std::string::npos) return nullptr;
    const std::optional<std::string> socialId = sweepstakes::PictureIdOf(userId, false);
    if (!socialId || entry.type != "Rect") return nullptr;
    // The picture id names both the object and its file: "123" gives "ProfilePic123" and
    // "SweepStakes/123".
    return sweepstakes::AddProfilePicture(*this, entry, "ProfilePic" + *socialId, *socialId, kPicturePath + *socialId);
}

void SweepStakesBLNTWidget::OnInitcompleted() {
    // Runs whether or not next week is open; just the hiding of the remaining time depends on
    // that.
    PlayerService().DeleteSweepStakesInfo();
    if (!IsNextWeekOpen()) SetObjectVisible("TimeRemaining", false);
}

void SweepStakesBLNTWidget::OnViewUpdate() {
    // The order matters: while next week is closed, the countdown is not stepped at all.
    if (IsNextWeekOpen() && countdown.Step()) RequestStatus(false);
}

// The popup closes after a failed fetch too, but the sign-up form opens on success alone.
void SweepStakesBLNTWidget::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary*) {
    if (success) sweepstakes::OpenSignUpIfOpen();
    CloseHostingPopup();
}

void SweepStakesBLNTWidget::OnEnterAgainButtonClicked() {
    engine::Log("On Enter Again button clicked");
    const TWUserDataManager& status = PlayerService();
    // The "remaining time" is compared with the server's clock, so it is a moment and not a
    // duration. With an end of 2000 and a clock at 1500 the form opens at once; from 2000 on, the
    // status is requested first.
    if (status.GetSweepStakesRemainingTime() > status.GetCurrentServerTime()) {
        CloseHostingPopup();
        sweepstakes::OpenSignUpIfOpen();
        return;
    }
    RequestStatus(true);
}

void SweepStakesBLNTWidget::OnContactSupportButtonClicked() {
    engine::Log("On Contact support button clicked");
    sweepstakes::OpenSupport();
}

void SweepStakesBLNTWidget::OnTermsAndConditionButtonClicked() {
    engine::Log("On Terms And Condtions button clicked");
    whitelabel::WLUtility::GetInstance()->OpenSweepstakePolicy();
}

} // namespace tarnwick
