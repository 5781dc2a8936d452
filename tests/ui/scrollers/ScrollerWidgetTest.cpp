/*
 * Drives a three-page scroller and a row of page dots through simulated frames and touches. The
 * fixture builds the pages side by side, and each test picks a behaviour, starts a turn, runs
 * enough frames for it to finish and then compares the page index with the place of that page. An
 * x of 0 means that the page fills the clipping rectangle.
 */
#include "ui/scrollers/ScrollerWidget.h"

#include "tests/support/UiTest.h"
#include "ui/scrollers/PageIndicatorWidget.h"

namespace velisto {
namespace {

class PagerTest : public test::UiTest {
protected:
    PagerTest() {
        pager->SetClippingRect({{}, {200, 100}});
        for (int index = 0; index < 3; ++index) {
            auto page = MakeOwned<TWWidgetHolder>(std::to_string(index));
            page->SetOrigin(200 * index, 0);
            pager->AddScrollerObject(std::move(page), 99);
        }
    }

    float ShownPageX() const { return pager->GetWidget(std::to_string(pager->getScrollPageIndex()))->GetOrigin().x; }

    // Member initialisers run before the constructor body, so the body can already fill this
    // scroller.
    ScrollerWidget* pager = stage->AddTouchableWidget(MakeOwned<ScrollerWidget>("Pager"));
};

TEST_F(PagerTest, PagesByItselfAndTurnsAroundAtTheEnds) {
    EXPECT_FALSE(pager->SetPageTo(1));
    Frames(40);
    // The repeated 2 is the turnaround: one interval passes at the last page before the direction
    // changes.
    for (const int page : {0, 1, 2, 2, 1, 0}) {
        Frames(120);
        EXPECT_EQ(pager->getScrollPageIndex(), page);
        EXPECT_EQ(ShownPageX(), 0);
    }
}

TEST_F(PagerTest, WrapsAroundBothEndsOnRequest) {
    pager->SetScrollerBehaviour(kScrollerPageScroll);
    pager->setInfiniteScrollingActive(true);
    EXPECT_TRUE(pager->SetPageTo(2));
    // Refused because the turn to page 2 is still running.
    EXPECT_FALSE(pager->ScrollToNextPage());
    Frames(32);
    for (const auto& [forwards, page] : {std::pair{true, 0}, {false, 2}, {false, 1}}) {
        EXPECT_TRUE(forwards ? pager->ScrollToNextPage() : pager->ScrollToPrevPage());
        Frames(32);
        EXPECT_EQ(pager->getScrollPageIndex(), page);
        EXPECT_EQ(ShownPageX(), 0);
    }
}

TEST_F(PagerTest, ASwipeOfTenPointsTurnsThePage) {
    pager->SetScrollerBehaviour(kScrollerSwipeScroll);
    // Moving from 100 to 91 is 9 points and stays on page 0; moving to 90 is 10 and turns.
    for (const auto& [endX, page] : {std::pair{91, 0}, {90, 1}}) {
        Press(100, 50);
        MoveTo(endX, 50);
        Lift(endX, 50);
        EXPECT_EQ(pager->getScrollPageIndex(), page);
    }
}

TEST_F(PagerTest, PageDotsAreCentredOnTheirHolder) {
    auto* dots = stage->AddChild<PageIndicatorWidget>("Dots");
    dots->SetTotalPages(3);
    EXPECT_EQ(CountLogLines("Holder layout Data"), 1);
    dots->InitWithLayout("KitDots_layout_widget");
    dots->SetTotalPages(3);
    Frames(1);
    // Dots stand 20 apart around x 100, which gives 80, 100 and 120.
    EXPECT_EQ(dots->GetPosForHolder(0), std::pair(80, 40));
    EXPECT_EQ(dots->GetPosForHolder(2), std::pair(120, 40));
}

} // namespace
} // namespace velisto
