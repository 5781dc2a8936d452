#pragma once

#include "ui/widgets/TWWidgetView.h"

#include <vector>

namespace velisto {

enum class ScrollerWidgetTraslateType { Horizontal = 0, Vertical = 1, None = 2 };

enum ScrollerBehaviour {
    kScrollerAutoScroll = 20,
    kScrollerSwipeScroll = 21,
    /// Pages only on request.
    kScrollerPageScroll = 22,
};

/// A pager: it shows one of its pages through a clipping rectangle and moves a whole page at a time, on a timer, by
/// swipes or on request. Its owner places the pages side by side.
class ScrollerWidget : public TWWidgetView {
public:
    explicit ScrollerWidget(std::string id);

    void AddScrollerObject(Owned<TWWidgetView> page);
    /// An index past the end appends.
    void AddScrollerObject(Owned<TWWidgetView> page, std::size_t index);
    void RemoveAllChildrens();
    int NumberOfChildren() const { return static_cast<int>(pages.size()); }
    void clear() {}

    /// In the widget's own coordinates. Its size is the distance of a page move.
    void SetClippingRect(const EngineRect& rect) { clippingRect = rect; }
    void UpdateClippingRectOrigin(float x, float y) { clippingRect.origin = {x, y}; }
    void SetScrollerBehaviour(ScrollerBehaviour newBehaviour);

    /// These work only with `kScrollerPageScroll`, and return whether the request was taken.
    bool ScrollToNextPage();
    bool ScrollToPrevPage();
    bool SetPageTo(int page);
    /// Moves one page: on for a swipe of 10 points or more, back for -10 or less. 0 stands for the last touch.
    bool PaneScrolling(ScrollerWidgetTraslateType type, float swipe);
    /// Places the page that is about to come in, wrapping around the ends. The direction is 1 or -1.
    void EnableCircularScrolling(int direction);

    int getScrollPageIndex() const { return pageIndex; }
    void setScrollPageIndex(int index) { pageIndex = index; }
    bool getInfiniteScrollingActive() const { return infiniteScrolling; }
    void setInfiniteScrollingActive(bool active) { infiniteScrolling = active; }
    ScrollerWidgetTraslateType getScrollerType() const { return scrollerType; }
    void setScrollerType(ScrollerWidgetTraslateType type) { scrollerType = type; }

    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    void OnViewUnload() override { RemoveAllChildrens(); }
    void Draw() override;

private:
    static constexpr int kDrawsBetweenPages = 120;
    static constexpr float kShortestSwipe = 10;

    void ForgetRemovedPages();
    bool PagesOnRequest() const;
    bool HasPage(int index) const { return index >= 0 && index < NumberOfChildren(); }
    EnginePoint PageStep(ScrollerWidgetTraslateType type) const;
    void MovePagesBy(EnginePoint distance, const std::string& ease);
    void CountDownToNextPage();

    /// In page order. They are children of the widget.
    std::vector<Weak<TWWidgetView>> pages;
    EngineRect clippingRect;
    ScrollerWidgetTraslateType scrollerType = ScrollerWidgetTraslateType::Horizontal;
    ScrollerBehaviour behaviour = kScrollerAutoScroll;
    int pageIndex = 0;
    bool infiniteScrolling = false;
    bool pagesMoving = false;
    /// 0 switches automatic paging off.
    int autoCountdown = kDrawsBetweenPages;
    float autoSwipe = -kShortestSwipe;
    bool touching = false;
    EnginePoint downPoint;
    EnginePoint movePoint;
};

} // namespace velisto
