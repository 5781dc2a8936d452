/*
 * Draws a tournament's podium by turning each layout entry into a label, a hidden sprite or a
 * picture loader, chosen by the entry's type. The number in an entry's name is the place, so
 * "PlayerName2" and "ProfilePic2" both read the second row of the model. The leaderboard manager's
 * top-players flag is read twice: in the constructor for the tracking call, and in OnInitcompleted
 * to start the winners' animation that the constructor has preloaded.
 */
#include "features/leaderboards/LeaderboardCrownWidget.h"

#include "casino/CasinoAccess.h"
#include "data/config/LBDataInterface.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUtils.h"
#include "net/assets/TWProfilePicLoader.h"
#include "ui/animation/TWAnimationSequenceV2.h"

#include <cctype>
#include <cstdlib>

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using namespace whitelabel;
namespace rows = tarnwick::leaderboard_rows;

namespace tarnwick {
LeaderboardCrownWidget::LeaderboardCrownWidget(std::string name) : TWWidgetView(std::move(name)) {
    sequencer = MakeRef<TWAnimationSequenceV2>(this);
    sequencer->PreLoadAnimations("TournamentLeaderboardAnimV2Config.json");
    if (!Leaderboards().getIsTournamentTopPlayers()) return;
    TrackGUIAction("duelora_summary", "trigger", "", GameDelegate().getActiveScreenName(),
                   Leaderboards().getTournamentID());
}

LeaderboardCrownWidget::~LeaderboardCrownWidget() = default;

// Gives an empty list without a model, so the range checks of the callers fail and the layout's
// defaults stay. The vector is a copy, but the rows behind its pointers are not.
std::vector<LBDataInterface*> LeaderboardCrownWidget::Rows() const {
    const auto* model = GetModel<LeaderboardCrownWidgetModel>();
    return model ? model->GetData() : std::vector<LBDataInterface*>();
}

void LeaderboardCrownWidget::OnInitcompleted() {
    if (Leaderboards().getIsTournamentTopPlayers()) sequencer->PlayAnimationAndInit("WinnersAnimation");
}

VLSDrawable* LeaderboardCrownWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Label") return AddCrownLabel(entry);
    if (entry.type == "RankAnim") {
        VLSDrawable* object = AddSprite(entry);
        object->SetVisible(false);
        return object;
    }
    if (entry.type == "Player") return AddPicture(entry);
    return nullptr;
}

// A label without a row or a prize list keeps the layout's text.
VLSDrawable* LeaderboardCrownWidget::AddCrownLabel(const LayoutEntry& entry) {
    if (entry.NameContains("PlayerName")) {
        const std::vector<LBDataInterface*> rows = Rows();
        const int place = rows::NumberAfter(entry.name, "PlayerName");
        // Places count from 1 and the vector from 0: "PlayerName2" reads rows[1]. A name without a
        // number gives 0 and is turned away here too.
        if (place < 1 || place > static_cast<int>(rows.size())) return LayoutBuilder::AddLabel(entry);
        return LayoutBuilder::AddLabel(entry, rows::DisplayName(*rows[place - 1]));
    }
    // The rest of the name completes the prize key: "RankReward1" leaves "1" and reads "prize1".
    if (entry.NameContains("RankReward")) {
        const EngineDictionary* prizes = Leaderboards().getPrizeList();
        if (!prizes) return LayoutBuilder::AddLabel(entry);
        // Prizes may pass two thousand million: they are read in 64 bits.
        const std::int64_t prize = tree::Int64(prizes, "prize" + rows::LowerWithout(entry.name, "RankReward"));
        return LayoutBuilder::AddLabel(entry, velisto::VLSUtils::FormatNumberWithComma(prize));
    }
    if (entry.NameContains("TournamentEndedAt")) {
        const auto* model = GetModel<LeaderboardCrownWidgetModel>();
        return LayoutBuilder::AddLabel(entry, model ? model->getTournamentStatusMsg() : std::string());
    }
    return LayoutBuilder::AddLabel(entry);
}

VLSDrawable* LeaderboardCrownWidget::AddPicture(const LayoutEntry& entry) {
    auto* loader = AddObject<TWProfilePicLoader>(entry);
    const std::vector<LBDataInterface*> rows = Rows();
    const int place = rows::NumberAfter(entry.name, "ProfilePic");
    // Without a row for the place no picture is started, but the loader is still returned as the
    // entry's object.
    if (place >= 1 && place <= static_cast<int>(rows.size())) {
        rows::StartPicture(*loader, *rows[place - 1], rows::PictureCache::Crown, "LeaderboardProfileMask");
    }
    return loader;
}

} // namespace tarnwick
