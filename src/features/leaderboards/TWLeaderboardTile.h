#pragma once

#include "display/screens/LayoutData.h"
#include "ui/scrollers/TWTile.h"
#include "ui/widgets/TWWidgetView.h"

#include <vector>

namespace tarnwick {

class LBDataInterface;
class TWDigitIncrementerLabel;

/// One row of a leaderboard list, borrowed from the reply that the screen keeps.
class TWLeaderboardTileModel : public velisto::TWWidgetModel {
public:
    explicit TWLeaderboardTileModel(LBDataInterface* row) : row(row) {}

    LBDataInterface* GetTileData() const { return row; }

private:
    LBDataInterface* row;
};

/// A row of the ranked list: place, name, picture, prize and score, with a cup for the podium and a prize tag. The
/// player's own tile is pinned: parked at an edge of the list, it draws above the others with the list's shadow.
class TWLeaderboardTileView : public velisto::TWWidgetView, public velisto::TWTile {
public:
    TWLeaderboardTileView(std::string widgetId, std::string tileType);

    void OnInitcompleted() override { ArrangeLayoutObjects(); }
    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void Draw() override;
    void OverDraw() override;

    /// The list's shadow, which this tile shows while it is parked at an edge.
    void SetScrollShadow(velisto::VLSBasicObject* shadow) { scrollShadow = shadow; }
    velisto::layoutData getLeaderboardTileHolderData() const { return holderData; }
    void setLeaderboardTileHolderData(const velisto::layoutData& entry) { holderData = entry; }
    /// Counts the label at that place in the list from one value to another, once started.
    void InitTweenValues(std::size_t index, long long from, long long to);
    void StartRollupAnim();

    /// Whole below twelve digits, then in millions ("M") and from fifteen in billions ("B"), cut, not rounded.
    static std::string FormatCurrency(long long amount);

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    LBDataInterface& Row() const;
    bool IsOwn() const;
    void ArrangeLayoutObjects();
    VLSDrawable* AddPicture(const velisto::LayoutEntry& entry);
    VLSDrawable* AddRank(const velisto::LayoutEntry& entry);
    VLSDrawable* AddReward(const velisto::LayoutEntry& entry);
    VLSDrawable* AddAnimation(const velisto::LayoutEntry& entry);

    std::vector<Weak<TWDigitIncrementerLabel>> countingLabels;
    velisto::layoutData holderData;
    std::int64_t shownRank = 0;
    Weak<velisto::VLSBasicObject> prizeTag;
    Weak<velisto::VLSBasicObject> topRankCup;
    Weak<velisto::VLSBasicObject> scrollShadow;
    std::string picFolder;
};

class TWLeaderboardDummyTileModel : public velisto::TWWidgetModel {};

/// A row that shows only its background, while the list has nothing to put there.
class TWLeaderboardDummyTileView : public velisto::TWWidgetView, public velisto::TWTile {
public:
    TWLeaderboardDummyTileView(std::string widgetId, std::string tileType)
        : TWWidgetView(std::move(widgetId)), TWTile(std::move(tileType)) {}

    velisto::layoutData getLeaderboardTileHolderData() const { return holderData; }
    void setLeaderboardTileHolderData(const velisto::layoutData& entry) { holderData = entry; }

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::layoutData holderData;
};

} // namespace tarnwick
