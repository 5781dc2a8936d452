/*
 * Fills one row of the winners list from its record, as the layout's entries arrive. Labels take
 * their text from the record, the rectangle becomes the winner's picture, and the pending mark is
 * shown exactly when the record has no claim date.
 */
#include "features/sweepstakes/SweepStakesLeaderboardTileView.h"

#include "casino/CasinoAccess.h"
#include "data/config/SweepStakesLeaderboardTileModel.h"
#include "features/sweepstakes/SweepStakesShared.h"

namespace tarnwick {

using velisto::LayoutEntry;
using velisto::VLSDrawable;

namespace {

constexpr char kTilePicturePath[] = "SweepStakesPreviousWinners/";

// A slash is the sign of a date: "1/3/2027" counts as claimed, a text without a slash or an empty
// one does not.
bool IsClaimed(const SweepStakesLeaderboardTileModel& winner) { return winner.claimed.find('/') != std::string::npos; }

} // namespace

VLSDrawable* SweepStakesLeaderboardTileView::CreateEntry(const LayoutEntry& entry) {
    const auto* winner = GetModel<SweepStakesLeaderboardTileModel>();
    if (!winner) return nullptr;
    if (entry.type == "Label") {
        if (entry.name == "Name") return AddLabel(entry, displayName = sweepstakes::DisplayName(winner->name));
        if (entry.name == "DrawDate") return AddLabel(entry, winner->draw);
        if (entry.name == "WinAmout") return AddLabel(entry, "$" + winner->win);
        // Reached by labels other than the three above. The mark may not have been built when the
        // first of them arrives, so each one tries again.
        UpdatePendingMark();
        if (entry.name == "ClaimedDate") return AddLabel(entry, IsClaimed(*winner) ? winner->claimed : std::string());
        return nullptr;
    }
    if (entry.type == "Rect") {
        const EngineArray* winners = whitelabel::PlayerService().getSweepStakesWinnerArray();
        if (!winners || winners->IsEmpty()) return nullptr;
        // Without a picture id the row simply has no picture.
        const std::optional<std::string> socialId = sweepstakes::PictureIdOf(winner->userId, true);
        if (!socialId) return nullptr;
        return sweepstakes::AddProfilePicture(*this, entry, "ProfilePicRect1" + *socialId, *socialId,
                                              kTilePicturePath + *socialId);
    }
    return nullptr;
}

void SweepStakesLeaderboardTileView::UpdatePendingMark() {
    // The lookup is repeated until it finds the mark, and the result is kept from then on.
    if (!pendingMark) pendingMark = GetLayoutObjectByName("Pending");
    const auto* winner = GetModel<SweepStakesLeaderboardTileModel>();
    if (pendingMark && winner) pendingMark->SetVisible(!IsClaimed(*winner));
}

} // namespace tarnwick
