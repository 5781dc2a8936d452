#pragma once

#include "ui/widgets/TWWidgetView.h"

#include <vector>

namespace tarnwick {

/// The positive prizes of the weekly prize table for the player's level bucket, the first place first.
class TWLeaderboardPayTableModel : public velisto::TWWidgetModel {
public:
    TWLeaderboardPayTableModel();

    std::vector<std::int64_t> GetRewardData() const { return prizes; }

private:
    std::vector<std::int64_t> prizes;
};

/// The prize table of the weekly board: a label "PrizeN" shows the N-th prize.
class TWLeaderboardPayTableView : public velisto::TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
};

} // namespace tarnwick
