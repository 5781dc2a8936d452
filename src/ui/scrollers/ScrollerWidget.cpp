/*
 * Shifts a row of child pages by the size of the clipping rectangle. The timer, swipes and next or
 * previous requests go through `PaneScrolling`, while `SetPageTo` jumps over several pages; both
 * tween the origins of the pages and change `pageIndex` at once, before the movement is seen.
 * `pagesMoving` then refuses further moves until `Draw` finds no page tweening. The page list
 * holds weak references, and `ForgetRemovedPages` drops the dead ones before a move or a draw.
 */
#include "ui/scrollers/ScrollerWidget.h"

#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "ui/widgets/ScreenArea.h"

#include <algorithm>
#include <cmath>

namespace velisto {

using Axis = ScrollerWidgetTraslateType;

namespace {

constexpr int kPageMoveFrames = 30;

} // namespace

ScrollerWidget::ScrollerWidget(std::string id) : TWWidgetView(std::move(id)), clippingRect(DesignArea()) {}

void ScrollerWidget::AddScrollerObject(Owned<TWWidgetView> page) { AddScrollerObject(std::move(page), pages.size()); }

void ScrollerWidget::AddScrollerObject(Owned<TWWidgetView> page, std::size_t index) {
    if (!page) return;
    // The weak reference is taken first, because the next line gives the ownership away.
    pages.emplace(pages.begin() + static_cast<std::ptrdiff_t>(std::min(index, pages.size())), page.get());
    AddWidget(std::move(page));
}

void ScrollerWidget::RemoveAllChildrens() {
    engine::Log("Remove all children called!!!");
    // The list is emptied before the first removal, so the loop runs over a detached copy.
    for (TWWidgetView* page : std::exchange(pages, {})) RemoveWidget(page);
}

void ScrollerWidget::SetScrollerBehaviour(ScrollerBehaviour newBehaviour) {
    if (newBehaviour < kScrollerAutoScroll || newBehaviour > kScrollerPageScroll) return;
    behaviour = newBehaviour;
    // A countdown that is already running is kept. A change to swipe scrolling leaves it as it is;
    // only page scrolling stops it.
    if (behaviour == kScrollerAutoScroll && autoCountdown == 0) autoCountdown = kDrawsBetweenPages;
    if (behaviour == kScrollerPageScroll) autoCountdown = 0;
}

void ScrollerWidget::ForgetRemovedPages() {
    std::erase_if(pages, [](const auto& page) { return !page; });
}

bool ScrollerWidget::PagesOnRequest() const {
    if (behaviour == kScrollerPageScroll) return true;
    engine::Log("Please check the scroller type!! Works only for kScrollerPageScroll");
    return false;
}

bool ScrollerWidget::ScrollToNextPage() { return PagesOnRequest() && PaneScrolling(scrollerType, kShortestSwipe); }

bool ScrollerWidget::ScrollToPrevPage() { return PagesOnRequest() && PaneScrolling(scrollerType, -kShortestSwipe); }

bool ScrollerWidget::SetPageTo(int page) {
    ForgetRemovedPages();
    if (!PagesOnRequest() || !HasPage(page) || pagesMoving) return false;
    // Counts as taken although nothing has to move.
    if (scrollerType == Axis::None || page == pageIndex) return true;
    // From page 0 to page 2 with a width of 320 the distance is 320 * (0 - 2) = -640: the pages go
    // left to bring a later one in.
    MovePagesBy(PageStep(scrollerType) * static_cast<float>(pageIndex - page), kTweenEaseNone);
    pageIndex = page;
    return true;
}

bool ScrollerWidget::PaneScrolling(Axis type, float swipe) {
    ForgetRemovedPages();
    if (pages.empty() || pagesMoving) return false;
    if (type == Axis::None) return true;
    // Start minus end, so a finger that goes left from 200 to 150 gives 50 and asks for the next
    // page.
    if (swipe == 0) swipe = type == Axis::Horizontal ? downPoint.x - movePoint.x : downPoint.y - movePoint.y;
    if (std::abs(swipe) < kShortestSwipe) return false;

    const int direction = swipe < 0 ? -1 : 1;
    // Comes before the `HasPage` test, because it may change `pageIndex` so that the neighbour
    // exists. A single page can't follow itself, so it doesn't wrap.
    if (infiniteScrolling && pages.size() > 1) EnableCircularScrolling(direction);
    if (!HasPage(pageIndex + direction)) return false;
    MovePagesBy(PageStep(type) * static_cast<float>(-direction),
                type == Axis::Horizontal ? kTweenEaseNone : kTweenEaseInSine);
    pageIndex += direction;
    return true;
}

void ScrollerWidget::EnableCircularScrolling(int direction) {
    if (std::abs(direction) != 1 || scrollerType == Axis::None || !HasPage(pageIndex)) return;
    // Read before `pageIndex` is wrapped, while it still names the page on show.
    const EnginePoint shown = pages[static_cast<std::size_t>(pageIndex)]->GetOrigin();
    const EnginePoint step = PageStep(scrollerType);
    // Leaves the index one step outside the list for `PaneScrolling` to correct. With 3 pages,
    // going on from page 2 makes it -1, the incoming page is 0, and adding the direction
    // afterwards gives 0. Going back from page 0 makes it 3 and ends at 2.
    if (!HasPage(pageIndex + direction)) pageIndex -= direction * NumberOfChildren();

    const EnginePoint before =
        scrollerType == Axis::Horizontal ? EnginePoint{-step.x, shown.y} : EnginePoint{shown.x, -step.y};
    const EnginePoint place = direction == 1 ? shown + step : before;
    const int incoming = pageIndex + direction;
    pages[static_cast<std::size_t>(incoming)]->SetOrigin(static_cast<int>(place.x), static_cast<int>(place.y));
}

EnginePoint ScrollerWidget::PageStep(Axis type) const {
    if (type == Axis::Horizontal) return {std::trunc(clippingRect.size.width), 0};
    return {0, std::trunc(clippingRect.size.height)};
}

void ScrollerWidget::MovePagesBy(EnginePoint distance, const std::string& ease) {
    for (TWWidgetView* page : pages) {
        page->TweenWidgetViewTo(ease, kPageMoveFrames, page->GetOrigin(), page->GetOrigin() + distance);
    }
    pagesMoving = true;
}

bool ScrollerWidget::HandleTouchAtX(int x, int y) {
    if (behaviour == kScrollerSwipeScroll) {
        touching = true;
        downPoint = {static_cast<float>(x), static_cast<float>(y)};
        // Marks a touch that hasn't moved; `HandleTouchEndAtX` passes such a touch on to the base
        // class instead of paging.
        movePoint = {-1, -1};
    }
    return TWWidgetView::HandleTouchAtX(x, y);
}

bool ScrollerWidget::HandleTouchMoveAtX(int x, int y) {
    if (behaviour != kScrollerSwipeScroll || !touching) return TWWidgetView::HandleTouchMoveAtX(x, y);
    movePoint = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

bool ScrollerWidget::HandleTouchEndAtX(int x, int y) {
    const bool followed = std::exchange(touching, false) && behaviour == kScrollerSwipeScroll;
    if (!followed || movePoint.x <= 0 || movePoint.y <= 0 || pagesMoving) return TWWidgetView::HandleTouchEndAtX(x, y);
    CancelTouch();
    return scrollerType != Axis::None && PaneScrolling(scrollerType, 0);
}

void ScrollerWidget::CountDownToNextPage() {
    // Counts draws, not time. 0 means off and stays 0.
    if (autoCountdown == 0 || --autoCountdown > 0) return;
    autoCountdown = kDrawsBetweenPages;
    // A refused move turns the direction round, so without wrapping the pager goes to and fro
    // between its ends. It starts with a backward swipe: at page 0 the first countdown only flips
    // the sign, and the first page moves after the second, at draw 240.
    if (!PaneScrolling(scrollerType, autoSwipe)) autoSwipe = -autoSwipe;
}

void ScrollerWidget::Draw() {
    ForgetRemovedPages();
    // Updated before the countdown, so that a move that has just ended doesn't make the automatic
    // one fail and turn round.
    pagesMoving = pagesMoving &&
                  std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->getTweeningWidget(); });
    CountDownToNextPage();
    const ScopedClip clip(ToWorld(clippingRect));
    TWWidgetView::Draw();
}

} // namespace velisto
