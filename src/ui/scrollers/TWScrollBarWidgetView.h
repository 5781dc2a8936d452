#pragma once

#include "ui/scrollers/TWTileScroller.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetModel.h"

#include <optional>

namespace tarnwick {

class TWScrollBarWidgetModel : public velisto::TWWidgetModel {
public:
    explicit TWScrollBarWidgetModel(velisto::TWTileScroller* scroller);

    velisto::TWTileScroller* GetTileScroller() const { return scroller; }
    velisto::TileScrollerType GetTileScrollerType() const { return scrollerType; }

private:
    Weak<velisto::TWTileScroller> scroller;
    velisto::TileScrollerType scrollerType;
};

/// Shows where a tile scroller stands, and scrolls it when dragged. Its layout has entries of the type "ScrollBar"
/// named "ScrollBg", "ScrollBar" and "ScrollBarArea".
class TWScrollBarWidgetView : public velisto::TWWidgetView {
public:
    class ScrollBar : public TWButton {
    public:
        explicit ScrollBar(TWScrollBarWidgetView* view) : view(view) {}

        bool HandleTouchAtX(int x, int y) override;
        bool HandleTouchMoveAtX(int x, int y) override;
        bool HandleTouchEndAtX(int x, int y) override;
        /// Whether it moves from left to right; otherwise from top to bottom.
        bool IsHorizontal() const { return view && view->IsHorizontal(); }

    private:
        Weak<TWScrollBarWidgetView> view;
        bool dragging = false;
    };

    using TWWidgetView::TWWidgetView;

    void OnViewUpdate() override;
    bool IsHorizontal() const;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    /// Where the bar's centre is, along the scroller's axis, at progression 0 and 1.
    struct Track {
        float start = 0;
        float end = 0;
    };

    velisto::TWTileScroller* Scroller() const;
    Track GetTrack() const;
    void MoveBarTo(float coordinate);
    void DragBarTo(int x, int y);

    Weak<ScrollBar> bar;
    EngineRect barArea;
    std::optional<float> lastProgression;
};

} // namespace tarnwick
