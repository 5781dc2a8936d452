/*
 * Exercises two scrollers through direct touch calls: one that moves its children by pages or by
 * free flicks, and one that is thrown and advances with each draw. The tests feed in a drag, let
 * the motion run out by repeated updates or draws, and compare the resting place with the limit.
 */
#include "ui/scrollers/TWScroller.h"

#include "engine/base/Clock.h"
#include "tests/support/UiTest.h"
#include "ui/scrollers/TWGLScroller.h"

namespace tarnwick {
namespace {

class SpriteScrollerTest : public test::UiTest {
protected:
    void Settle() {
        for (int update = 0; update < 200; ++update) scroller->Update(0);
    }

    Ref<TWScroller> scroller = MakeRef<TWScroller>();
};

TEST_F(SpriteScrollerTest, APagedScrollerSettlesOnAPageAndSpringsBackFromItsLimit) {
    const auto child = MakeRef<velisto::VLSBasicObject>();
    scroller->AddChild(child);
    scroller->totalScreens = 3;
    scroller->distanceBetweenScreens = 500;
    scroller->SetScrollerType(TWScrollerType::PagedHorizontal);
    scroller->SetPosition(-500, 0);

    // Three screens 500 apart put the limit at -1000. From -500 a drag of -100 counts in full and
    // settles on the next page; from -1000 the same drag moves a fifth as far, to -1020, and
    // springs back.
    for (const float draggedTo : {-600.0f, -1020.0f}) {
        scroller->HandleTouchAtX(300, 100);
        scroller->HandleTouchMoveAtX(200, 100);
        EXPECT_EQ(child->GetCenterX(), draggedTo);
        scroller->HandleTouchEndAtX(200, 100);
        Settle();
        EXPECT_EQ(child->GetCenterX(), -1000);
    }
    EXPECT_EQ(scroller->getCurrentScrollerPercentage(), 1);

    scroller->TweenTo(TWTweenToScreen::First);
    Frames(31);
    EXPECT_NEAR(child->GetCenterX(), 0, 1e-3);
}

TEST_F(SpriteScrollerTest, AFlickStartsAtItsAverageSpeedAndSlowsDown) {
    scroller->totalScreens = 20;
    scroller->SetScrollerType(TWScrollerType::FreeVertical);
    scroller->HandleTouchAtX(100, 10);
    scroller->HandleTouchMoveAtX(100, 310);
    // The speed is an average over time, so the clock has to move between touch and release.
    engine::Clock::Advance(std::chrono::milliseconds(100));
    scroller->HandleTouchEndAtX(100, 310);
    EXPECT_FLOAT_EQ(scroller->getSwipeSpeed(), 45);
    Settle();
    // Each step is 0.97 of the one before. The steps sum to (43.65 - 0.48) / 0.03 = 1439, added to
    // the 300 already dragged.
    EXPECT_NEAR(scroller->GetPosition().y, 300 + (45 * 0.97 - 0.48) / 0.03, 2);
}

TEST_F(SpriteScrollerTest, TheThrownScrollerStopsAtItsLimitAndShiftsItsButtons) {
    int taps = 0;
    const auto button = MakeRef<TWButton>(Count(taps));
    button->InitializeSimple(0, 0, 40, 40, nullptr);
    button->SetCenter(150, 100);
    const auto thrown = MakeRef<TWGLScroller>();
    thrown->AddToInteractiveList(button);
    thrown->SetScrollerUpperLimit(50);

    thrown->HandleTouchMoveAtX(300, 10);
    thrown->HandleTouchMoveAtX(290, 10);
    thrown->Draw();
    EXPECT_EQ(thrown->GetOffset().x, -20);
    for (int draw = 0; draw < 20; ++draw) thrown->Draw();
    EXPECT_EQ(thrown->GetOffset().x, -100);

    // The button spans 130 to 170 before the throw, so a tap at 100 reaches it only if it has
    // moved along.
    thrown->HandleTouchAtX(100, 100);
    thrown->HandleTouchEndAtX(100, 100);
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace tarnwick
