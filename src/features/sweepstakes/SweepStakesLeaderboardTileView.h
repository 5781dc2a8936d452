#pragma once

#include "ui/scrollers/TWTile.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

/// One previous winner in the board's list: name, draw date, prize, claim date or a pending mark, and picture. Its
/// model is the winner record, `SweepStakesLeaderboardTileModel`.
class SweepStakesLeaderboardTileView : public velisto::TWWidgetView, public velisto::TWTile {
public:
    SweepStakesLeaderboardTileView(std::string viewId, std::string tileType)
        : TWWidgetView(std::move(viewId)), TWTile(std::move(tileType)) {}

    const velisto::layoutData& getSweepStakesLeaderboardTileHolderData() const { return holderData; }
    void setSweepStakesLeaderboardTileHolderData(const velisto::layoutData& entry) { holderData = entry; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void UpdatePendingMark();

    velisto::layoutData holderData;
    std::string displayName;
    Weak<velisto::VLSDrawable> pendingMark;
};

} // namespace tarnwick
