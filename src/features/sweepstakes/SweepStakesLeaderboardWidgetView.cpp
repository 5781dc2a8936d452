/*
 * Shows the previous winners: the first one large, with a turning frame, and the whole list in a
 * scroller below its own layout. CreateEntry builds the parts from the layout and leaves out the
 * winner's name, the picture and the list when there are no winners. OnInitcompleted starts the
 * frame's rotation, which restarts itself after each turn until OnViewUnload removes it.
 */
#include "features/sweepstakes/SweepStakesLeaderboardWidgetView.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "data/config/SweepStakesLeaderboardTileModel.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "features/sweepstakes/SweepStakesLeaderboardTileView.h"
#include "features/sweepstakes/SweepStakesShared.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "ui/scrollers/TWTileScroller.h"

#include <cstdio>

namespace tarnwick {

using velisto::LayoutEntry;
using velisto::VLSDrawable;

namespace {

// The folders are created in the constructor, before CreateEntry can ask for a picture.
constexpr const char* kWidgetPictureFolders[] = {"Download/SweepStakesPreviousWinner",
                                                 "Assets/SweepStakesPreviousWinner"};
constexpr char kWidgetPicturePath[] = "SweepStakesPreviousWinner/";
constexpr char kScrollerLayout[] = "SweepStakesLeaderBoardScrollWidget_layout_widget";
constexpr char kTileLayout[] = "SweepStakesLeaderBoardListItemWidget_layout_widget";
constexpr char kTileType[] = "A";
/// One turn of the frame.
constexpr int kGlareFrames = 300;
constexpr float kFullTurn = 360;

/// The winners as the user-data manager holds them; empty when there are none.
std::vector<EngineDictionary*> Winners() {
    return TWBasicVO::RowsOf(whitelabel::PlayerService().getSweepStakesWinnerArray());
}

// The number has at least two digits: index 3 gives "Widget03" and 120 gives "Widget120". The
// buffer holds even the largest 64-bit index, at 6 letters, 20 digits and the terminator.
std::string TileId(std::size_t index) {
    char id[32];
    std::snprintf(id, sizeof id, "Widget%02zu", index);
    return id;
}

} // namespace

velisto::Owned<velisto::TWWidgetView> SweepStakesLeaderboardWidgetView::Create() {
    auto view = velisto::MakeOwned<SweepStakesLeaderboardWidgetView>();
    view->LoadFontConfig(sweepstakes::kFontConfig);
    view->initWithModel(
        velisto::MakeModel<SweepStakesLeaderboardWidgetModel>("SweepStakesLeaderBoardWidget_layout_widget"));
    return view;
}

SweepStakesLeaderboardWidgetView::SweepStakesLeaderboardWidgetView()
    : TWWidgetView("SweepStakesLeaderboardWidgetView") {
    using velisto::VLSFileSaverAdapter;
    for (const char* folder : kWidgetPictureFolders)
        VLSFileSaverAdapter::CreateFolderInPath(VLSFileSaverAdapter::GetFilePathInDocuments(folder));
}

VLSDrawable* SweepStakesLeaderboardWidgetView::CreateEntry(const LayoutEntry& entry) {
    // This also guards the calls to Winners().front() below, which must not run on an empty list.
    const bool listed = !Winners().empty();
    if (entry.type == "Rect") return listed ? AddFirstWinnerPicture(entry) : nullptr;
    if (entry.type == "VScroller") return listed ? AddScroller(entry) : nullptr;
    if (entry.Is("Label", "Winner")) {
        if (!listed) return nullptr;
        // The record is built only to read the name and is released at the end of this branch.
        const Ref<SweepStakesLeaderboardTileModel> first =
            TWBasicVO::Build<SweepStakesLeaderboardTileModel>(Winners().front());
        return AddLabel(entry, sweepstakes::DisplayName(first->name));
    }
    if (entry.Is("Button", "InfoBtn"))
        return AddButton(entry, {this, &SweepStakesLeaderboardWidgetView::OnInfoBtnClicked});
    if (entry.Is("Button", "CloseBtn"))
        return AddButton(entry, {this, &SweepStakesLeaderboardWidgetView::OnCloseBtnClicked});
    if (entry.Is("Animation", "BadgeAnimLeft")) return AddBadge(entry, false);
    if (entry.Is("Animation", "BadgeAnimRight")) return AddBadge(entry, true);
    // The profile frame is set up like an unflipped badge; its rotation is added later by the
    // tween.
    if (entry.Is("Animation", "ProfileFrame")) return AddBadge(entry, false);
    return nullptr;
}

VLSDrawable* SweepStakesLeaderboardWidgetView::AddBadge(const LayoutEntry& entry, bool flipped) {
    velisto::VLSBasicObject* badge = AddSprite(entry);
    badge->SetAnimationLoopCount(0);
    badge->SetFlipHorizontal(flipped);
    badge->SetVisible(true);
    badge->SetAnimated(true);
    return badge;
}

// Callers must make sure that there is at least one winner, as the front row is read unchecked. A
// winner without a picture id gets no picture.
VLSDrawable* SweepStakesLeaderboardWidgetView::AddFirstWinnerPicture(const LayoutEntry& entry) {
    const Ref<SweepStakesLeaderboardTileModel> first =
        TWBasicVO::Build<SweepStakesLeaderboardTileModel>(Winners().front());
    const std::optional<std::string> socialId = sweepstakes::PictureIdOf(first->userId, true);
    if (!socialId) return nullptr;
    return sweepstakes::AddProfilePicture(*this, entry, "ProfilePicRect1" + *socialId, *socialId,
                                          kWidgetPicturePath + *socialId);
}

VLSDrawable* SweepStakesLeaderboardWidgetView::AddScroller(const LayoutEntry& entry) {
    auto list = velisto::MakeOwned<velisto::TWTileScroller>(entry.name, velisto::TileScrollerType::Vertical);
    list->InitWithLayoutData(entry);
    list->LoadLayout(kScrollerLayout, 1);
    // Ownership moves to this widget here, which leaves the local pointer empty; later calls have
    // to go through scroller.
    scroller = AddTouchableWidget(std::move(list));
    std::size_t index = 0;
    for (EngineDictionary* row : Winners()) {
        // Each tile gets a record of its own, which is moved into it; the tile is then moved into
        // the scroller. Both must be set up completely before their move.
        auto record = std::make_unique<SweepStakesLeaderboardTileModel>();
        record->InitWithDictionary(row);
        record->AddLayout(kTileLayout, 1);
        // The index is raised after use, so the first tile is "Widget00", in the order of the
        // winners' array.
        auto tile = velisto::MakeOwned<SweepStakesLeaderboardTileView>(TileId(index++), kTileType);
        // The font manager is handed over before the model, so it is there when the tile starts to
        // build its labels.
        tile->SetPlatformFontAssetManager(GetPlatformFontAssetManager());
        tile->LazyInitWithModel(std::move(record));
        scroller->AddTileToscroller(std::move(tile));
    }
    return scroller.Get();
}

void SweepStakesLeaderboardWidgetView::OnInitcompleted() {
    // The frame can be looked up only now that the layout's objects have been created.
    profileFrame = GetLayoutObjectByName("ProfileFrame");
    AnimateGlowEffect();
}

void SweepStakesLeaderboardWidgetView::AnimateGlowEffect() {
    // A linear turn from 0 to 360 in 300 frames advances 1.2 degrees a frame. The first callback
    // is this method itself, which begins the next turn; as 360 and 0 look alike, no jump is seen.
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, kFullTurn, kGlareFrames,
                               {this, &SweepStakesLeaderboardWidgetView::AnimateGlowEffect},
                               {this, &SweepStakesLeaderboardWidgetView::GlareTweenUpdate});
}

void SweepStakesLeaderboardWidgetView::GlareTweenUpdate(double angle) {
    // Updates are ignored if the layout has no such frame or it is already gone.
    if (profileFrame) profileFrame->SetRotation(static_cast<float>(angle));
}

void SweepStakesLeaderboardWidgetView::OnViewUnload() {
    // The rotation starts in OnInitcompleted, so a view unloaded before its loading was complete
    // has nothing to stop, and its closing is not reported.
    if (!GetinitLoadCompletedStatus()) return;
    sweepstakes::ReportAction("sweepstakes_previous_winners", "close");
    // The tween's callbacks point at this widget and renew themselves, so they have to be removed
    // before it goes away.
    velisto::Tweener::RemoveTweensInAScreen(this);
}

void SweepStakesLeaderboardWidgetView::OnInfoBtnClicked() {
    engine::Log("InfoBtn clicked");
    sweepstakes::ReportAction("sweepstakes_official_rules", "click", "open_from_previous_winners_popup");
    whitelabel::WLUtility::GetInstance()->OpenSweepstakePolicy();
}

void SweepStakesLeaderboardWidgetView::OnCloseBtnClicked() {
    engine::Log("CloseBtn Clicked");
    // Closing is left to the host popup; without a host the tap does nothing more.
    if (velisto::TWWidgetViewParent* host = parent.Get()) host->TriggerClose();
}

} // namespace tarnwick
