/*
 * Keeps a page of tiles idle until the view comes near it, and holds tracked tiles at the edge of
 * the view. The offset updates decide whether the page is in sight, and drawing checks that flag
 * before it loads or draws anything. Vertical updates also reposition tracked tiles, even on a
 * page that is out of sight.
 */
#include "ui/scrollers/TWTilePage.h"

namespace velisto {

TWTilePage::TWTilePage(std::string id, int start) : TWWidgetView(std::move(id)), start(start) {}

void TWTilePage::Draw() {
    if (outOfSight) return;
    // Tried again at each draw until it reports true.
    if (!lazyLoadDone) lazyLoadDone = LazyLoadInUpdate();
    TWWidgetView::Draw();
}

void TWTilePage::UpdateOffsetX(int offset, int low, int high) {
    outOfSight = offset < start + low || offset > end + high;
}

void TWTilePage::UpdateOffsetY(int offset, int low, int high) {
    // Vertical extents are negative, so the comparisons are reversed: a page from 0 to -1000 with
    // margins 480 and -480 is in sight for offsets from 480 down to -1480.
    outOfSight = offset > start + low || offset < end + high;
    if (!hasTrackedTiles) return;
    for (TWWidgetView* child : GetWidgets()) {
        auto* tile = dynamic_cast<TWTile*>(child);
        if (tile && tile->IsTracked()) KeepInView(*child, *tile, offset);
    }
}

void TWTilePage::KeepInView(TWWidgetView& widget, TWTile& tile, int offset) const {
    const float upperEdge = tile.upperBound - tile.tileExtent;
    const auto place = [](int base, float distance) { return static_cast<int>(static_cast<float>(base) + distance); };
    // Both sides are content coordinates. With a view of 480 and a tile of 100 at 380 on the page
    // at 0, offset -50 gives 380 > 330, so the tile parks at 380.
    const bool above = place(start, tile.naturalY) > place(offset, upperEdge);
    const bool below = place(start, tile.naturalY - tile.tileExtent) < place(offset, -tile.tileExtent);

    tile.inPlace = !above && !below;
    const float y = above ? upperEdge : below ? tile.lowerBound : tile.naturalY;
    widget.SetOrigin(static_cast<int>(tile.naturalX), static_cast<int>(y));
}

void TWTilePage::OverDraw() {
    for (TWWidgetView* child : GetWidgets()) {
        auto* tile = dynamic_cast<TWTile*>(child);
        if (tile && tile->IsTracked()) tile->OverDraw();
    }
}

void TWTilePage::RefreshChildUI() {
    for (TWWidgetView* child : GetWidgets()) {
        auto* tile = dynamic_cast<TWTile*>(child);
        if (tile && child->GetinitLoadCompletedStatus()) tile->RefreshChildUI();
    }
}

} // namespace velisto
