/*
 * Shows a won draw and, when its model unloads, leads on to the sign-up form if next week's draw
 * is open to the player. The model supplies the label texts, reports the win on loading and opens
 * the form on unloading. The widget builds the layout's entries, has the finished entry deleted
 * once its init completes and keeps one animation looping by starting it again from its own end
 * callback.
 */
#include "features/sweepstakes/SweepStakesWinWidget.h"

#include "casino/CasinoAccess.h"
#include "engine/base/Log.h"
#include "ui/animation/TWAnimationSequenceV2.h"

namespace tarnwick {

using velisto::LayoutEntry;
using velisto::VLSDrawable;

namespace {

constexpr const char* kShownAnimations[] = {"WinBigAnimationLeft", "WinBigAnimationRight",   "StarAnimationLeft",
                                            "StarAnimationRight",  "StarAnimationSmallLeft", "StarAnimationSmallRight"};
constexpr const char* kMirroredStars[] = {"StarAnimationRight", "StarAnimationSmallRight"};

} // namespace

SweepStakesWinWidgetModel::SweepStakesWinWidgetModel() : SweepStakesTextsModel("SweepStakesWinWidget_layout_widget") {
    ShowPopupText("WinBarText", "SweepStakesConnectWinTitle");
    ShowPopupText("WinMessage", "SweepStakesWinTitle");
}

void SweepStakesWinWidgetModel::OnModelLoad() {
    // Lets OnModelUnload tell a model that was really shown from one dropped before it loaded,
    // which must open no form.
    loaded = true;
    sweepstakes::ReportAction("sweepstakes_results", "winner",
                              whitelabel::PlayerService().GetSweepStakesWinnerUserName());
}

void SweepStakesWinWidgetModel::OnModelUnload() {
    // The popup is being taken down: the form follows on the next pass of the game loop.
    const TWUserDataManager& status = whitelabel::PlayerService();
    // Apart from loaded, the conditions are those of OpenSignUpIfOpen; a change to one set belongs
    // in both.
    if (loaded && !status.GetIsSweepStakesCooldownEnabled() && status.GetIsSweepStakesEnabledConnectSuccess() != 0 &&
        status.GetIsSweepstakesNextWeekEnabled())
        TWGame::GetInstance()->LoadPopup(sweepstakes::kConnectPopup, true, true);
}

velisto::Owned<velisto::TWWidgetView> SweepStakesWinWidget::Create() {
    auto view = velisto::MakeOwned<SweepStakesWinWidget>();
    Load(*view, std::make_unique<SweepStakesWinWidgetModel>());
    return view;
}

SweepStakesWinWidget::SweepStakesWinWidget()
    : SweepStakesContentWidget("SweepStakesWinWidget"), sequencer(MakeRef<TWAnimationSequenceV2>(this)) {
    sequencer->PreLoadAnimations(sweepstakes::kAnimationFile);
    // Set before OnInitcompleted starts the first run, since the loop depends on this callback.
    sequencer->SetAnimationEndCallback({this, &SweepStakesWinWidget::AnimationCompleted});
}

// Defined here, where TWAnimationSequenceV2 is complete: the header only declares it, and
// destroying the Ref may need the whole type.
SweepStakesWinWidget::~SweepStakesWinWidget() = default;

VLSDrawable* SweepStakesWinWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Button", "ContactSupportBtn"))
        return AddButton(entry, {this, &SweepStakesWinWidget::OnContactSupportButtonClicked});
    if (entry.type == "Label") return AddModelText(entry);
    if (entry.type != "Animation") return nullptr;
    for (const char* name : kShownAnimations) {
        if (entry.NameContains(name)) return AddSprite(entry);
    }
    return nullptr;
}

void SweepStakesWinWidget::OnInitcompleted() {
    whitelabel::PlayerService().DeleteSweepStakesInfo();
    sequencer->PlayAnimationAndInit(sweepstakes::kLoopAnimation);
}

void SweepStakesWinWidget::AnimationCompleted() { sequencer->PlayAnimationWithoutInit(sweepstakes::kLoopAnimation); }

void SweepStakesWinWidget::OnViewUpdate() {
    for (const char* name : kMirroredStars) {
        // Sets the flip rather than toggling it, so repeating it on each update keeps the star
        // mirrored; a name that yields no object is skipped.
        if (VLSDrawable* star = GetLayoutObjectByName(name)) star->SetFlipHorizontal(true);
    }
}

void SweepStakesWinWidget::OnContactSupportButtonClicked() {
    engine::Log("On Contact Support button clicked");
    sweepstakes::OpenSupport();
}

} // namespace tarnwick
