#pragma once

#include "ui/scrollers/TWTilePage.h"

#include <vector>

namespace velisto {

/// Carries the pages of a tile scroller, which moves it to scroll. Extents grow to the right (positive) or downwards
/// (negative). Every page is told where the view is and updated each frame, but a page that is out of sight is not
/// drawn or offered moves, unless it holds a tracked tile.
class TWTilePageHolder : public TWWidgetView {
public:
    explicit TWTilePageHolder(std::string id);

    void AddTile(Owned<TWWidgetView> tile, bool tracked);
    /// Opens a page at `start`, unless the current one is still shorter than the view.
    bool AddNewPage(TileScrollerType type, int position, int start, int low, int high);
    TWTilePage* GetCurrentPage() const { return pages.back(); }

    void UpdateOffsetX(int position, int low, int high);
    void UpdateOffsetY(int position, int low, int high);

    void SetScrollMax(int extent);
    int GetScrollMaxLimit() const { return scrollMax; }
    /// Where a page ends. The last page is never counted.
    int GetPageScrollMaxLimit(int page) const;

    void OverDraw();
    void RefreshChildUI();

    void UpdateWidgets() override;
    bool HandleTouchMoveAtX(int x, int y) override;

private:
    void DrawChildren() override;
    TWTilePage* OpenPage(int start);
    void ListPagesInSight();

    int scrollMax = 0;
    std::vector<TWTilePage*> pages;
    /// Those in sight or with a tracked tile, in page order.
    std::vector<TWTilePage*> pagesInSight;
    /// One entry for each tracked tile.
    std::vector<TWTilePage*> overDrawPages;
};

} // namespace velisto
