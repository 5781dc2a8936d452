/*
 * Fills the weekly prize table: the model picks the prize column for the player's level bucket,
 * and the view turns each label's name into a place and shows that place's prize.
 */
#include "features/leaderboards/TWLeaderboardPayTable.h"

#include "casino/CasinoAccess.h"
#include "data/player/TWUserData.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUtils.h"

#include <cstdlib>

using namespace whitelabel;

namespace tarnwick {
namespace {

constexpr char kPrizeSheet[] = "weeklyLeaderboardRewards";

int WeeklyBucket() {
    // Without a user record the bucket is 0, the same as before the first standing.
    const TWUserData* record = TWGame::GetUserData();
    return record ? tree::Int(record->leaderboardLevelBucket.Get(), "weekly") : 0;
}

} // namespace

// A bucket without a column, such as 0 before the first standing, has no prizes to show.
TWLeaderboardPayTableModel::TWLeaderboardPayTableModel() {
    const std::string column = "levelBucket" + std::to_string(WeeklyBucket());
    for (const Ref<EngineObject>& row : tree::Children(GameData().getSheetData(kPrizeSheet))) {
        // Bucket 3 reads the column "levelBucket3". Empty or non-numeric text parses as 0 and the
        // row is dropped, so a place is a position among the kept prizes and not a sheet row.
        const std::int64_t prize = std::strtoll(tree::Text(row.Get(), column).c_str(), nullptr, 10);
        if (prize > 0) prizes.push_back(prize);
    }
}

velisto::VLSDrawable* TWLeaderboardPayTableView::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type != "Label") return nullptr;
    if (!entry.NameContains("Prize")) return AddLabel(entry);
    std::string number = entry.name;
    // "Prize3" becomes "3", which reads prizes[2]. A name without a number gives place 0 and an
    // empty label.
    number.erase(number.find("Prize"), 5);
    const int place = static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
    const auto* model = GetModel<TWLeaderboardPayTableModel>();
    const std::vector<std::int64_t> prizes = model ? model->GetRewardData() : std::vector<std::int64_t>();
    // A place beyond the table shows nothing rather than another place's prize.
    const bool known = place >= 1 && place <= static_cast<int>(prizes.size());
    return AddLabel(entry, known ? velisto::VLSUtils::FormatNumberWithComma(prizes[place - 1]) : std::string());
}

} // namespace tarnwick
