#pragma once

#include "ui/scrollers/TWTile.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

/// The tiles of one stretch of a scroller's content, at least a view long. While out of sight it costs next to
/// nothing, and it loads its tiles only once it is drawn.
class TWTilePage : public TWWidgetView {
public:
    TWTilePage(std::string id, int start);

    void Draw() override;
    void AddTile(Owned<TWWidgetView> tile) { AddTouchableWidget(std::move(tile)); }

    /// `offset` is where the view starts in the content; `low` and `high` are the margins before and after the page.
    void UpdateOffsetX(int offset, int low, int high);
    void UpdateOffsetY(int offset, int low, int high);
    bool IsOutOfSight() const { return outOfSight; }

    int GetScrollMinLimit() const { return start; }
    int GetScrollMaxLimit() const { return end; }
    void SetScrollMaxLimit(int limit) { end = limit; }

    void OverDraw();
    void RefreshChildUI();

    bool hasTrackedTiles = false;

private:
    void KeepInView(TWWidgetView& widget, TWTile& tile, int offset) const;

    bool lazyLoadDone = false;
    int start;
    int end = 0;
    bool outOfSight = false;
};

} // namespace velisto
