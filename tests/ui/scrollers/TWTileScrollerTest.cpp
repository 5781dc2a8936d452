/*
 * Tests the tile scroller's layout, loading, drawing, dragging, automatic movement and pans. The
 * fixture puts a scroller under a root holder, fills it with sample tiles and steps both together,
 * while raw pointers to the tiles let a test read their places and counters. A scroller has to be
 * made before it is filled. Most expected places follow from tiles 100 points wide in a view 300
 * points long, so a long row ends with its last tile at 200.
 */
#include "display/tween/Tweener.h"
#include "tests/support/SampleTiles.h"
#include "tests/support/UiTest.h"
#include "ui/scrollers/TWScrollBarWidgetView.h"
#include "ui/widgets/ScreenArea.h"

namespace velisto {
namespace {

using test::SampleTile;

class TileScrollerTest : public test::UiTest {
protected:
    void Make(TileScrollerType type = TileScrollerType::Horizontal) {
        scroller = root->AddTouchableWidget(test::MakeSampleScroller(type));
    }

    // Tile numbers continue from earlier calls. The scroller takes ownership, so the pointer is
    // noted before the move and is valid just as long as the scroller keeps the tile.
    void Fill(int count, const char* type = "Big", bool tracked = false) {
        while (count-- > 0) {
            auto tile = MakeOwned<SampleTile>(static_cast<int>(tiles.size()), type);
            tiles.push_back(tile.get());
            scroller->AddTileToscroller(std::move(tile), tracked);
        }
    }

    // One pass is one widget update and one frame, which is what lets tests count updates exactly.
    void Run(int frames) {
        while (frames-- > 0) {
            root->UpdateWidgets();
            Frames(1);
        }
    }

    /// From the view's lower-left corner.
    EnginePoint PlaceOf(std::size_t tile) const { return tiles[tile]->ToWorld(EnginePoint{}) - scroller->GetOrigin(); }

    TWWidgetView* root = stage->AddTouchableWidget(MakeOwned<TWWidgetHolder>("Root"));
    TWTileScroller* scroller = nullptr;
    std::vector<SampleTile*> tiles;
};

TEST_F(TileScrollerTest, ATapReachesATileButAFlingCoastsToTheFarEndWithTheScrollBar) {
    using namespace tarnwick;
    Make();
    Fill(6);
    auto* bar = root->AddTouchableWidget(MakeWidget<TWScrollBarWidgetView>(
        MakeModel<TWScrollBarWidgetModel>("SlotsScrollbarWidget_layout_widget", scroller), "Bar"));
    Run(5);
    // The view starts at x 100, so this is 250 inside it, on tile 2, which covers 200 to 300.
    TapAt(350, 100);
    EXPECT_EQ(tiles[2]->taps, 1);

    Press(350, 100);
    for (const int x : {300, 250, 200}) MoveTo(x, 100);
    Lift(200, 100);
    Run(1);
    // The drag moved the row by -150, and the first coasting step adds another -28.
    EXPECT_EQ(PlaceOf(0).x, -150 - 28);
    Run(60);
    EXPECT_NEAR(PlaceOf(5).x, 200, 1);
    EXPECT_EQ(scroller->GetScrollProgression(), 1);
    // The press began on tile 2, but the drag took the touch over: no second tap is counted and
    // the face is let go.
    EXPECT_EQ(tiles[2]->taps, 1);
    EXPECT_FALSE(tiles[2]->face->IsHeld());
    const VLSBasicObject* thumb = bar->GetLayoutObjectByName("ScrollBar");
    EXPECT_FLOAT_EQ(thumb->GetCenterX(), 240 - thumb->GetWidth() / 2);

    // Pulling the thumb 90 points back from its right end gives half the progression, so its whole
    // travel is 180.
    Press(210, 6);
    MoveTo(120, 6);
    Lift(120, 6);
    Run(15);
    EXPECT_FLOAT_EQ(scroller->GetScrollProgression(), 0.5f);
    Shot("tile_scroller");
}

TEST_F(TileScrollerTest, TilesFillColumnsAndLoadOnlyOnceInSight) {
    Make();
    Fill(60, "Small");
    EXPECT_EQ(PlaceOf(0), (EnginePoint{0, 50}));
    EXPECT_EQ(PlaceOf(1), (EnginePoint{0, 0}));
    // Two small tiles fill a column, so tile 58 opens column 29, at 29 * 50 = 1450.
    EXPECT_EQ(PlaceOf(58), (EnginePoint{1450, 50}));
    Run(15);
    // Tile 11 is in column 5, at x 250, the last column inside the view.
    EXPECT_TRUE(tiles[11]->GetinitLoadCompletedStatus());
    EXPECT_FALSE(tiles[59]->GetinitLoadCompletedStatus());
    // A tile of a type that the scroller does not know is refused with null.
    EXPECT_EQ(scroller->AddTileToscroller(MakeOwned<SampleTile>(99, "Undeclared")), nullptr);
}

TEST_F(TileScrollerTest, EveryLoadedTileIsUpdatedButOnlyThoseNearTheViewAreDrawn) {
    for (const TileScrollerType type : {TileScrollerType::Horizontal, TileScrollerType::Vertical}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Removing the previous scroller left these pointers without their tiles.
        tiles.clear();
        Make(type);
        Fill(33);
        Run(25);
        scroller->SetScrollProgression(1.0f);
        Run(25);
        // Clearing the counters here leaves just the next pass to be counted, after the scroll to
        // the far end has finished.
        for (SampleTile* tile : tiles) tile->updates = tile->draws = 0;
        Run(1);
        // The first page, seen at the start and now far out of sight, still has its tiles updated.
        EXPECT_EQ(tiles[0]->updates, 1);
        EXPECT_EQ(tiles[0]->draws, 0);
        EXPECT_EQ(tiles[30]->updates, 1);
        EXPECT_EQ(tiles[30]->draws, 1);
        EXPECT_EQ(tiles[15]->draws, 0);
        root->RemoveWidget(scroller);
    }
}

TEST_F(TileScrollerTest, ShortContentIsCentredAndCannotBeDragged) {
    Make();
    scroller->EnableCenterAlignment();
    Fill(2);
    Press(200, 100);
    MoveTo(150, 100);
    Lift(150, 100);
    Run(5);
    // Two tiles take 200 of 300 points, which leaves 50 on either side; the drag of 50 has no
    // effect.
    EXPECT_EQ(PlaceOf(0).x, 50);
    EXPECT_EQ(scroller->GetScrollProgression(), TWTileScroller::kNothingToScroll);
    Fill(2);
    // Four tiles are longer than the view, so centring gives way to the normal start.
    EXPECT_EQ(PlaceOf(0).x, 0);
}

TEST_F(TileScrollerTest, AClipOpenToTheRightReachesTheWindowEdgeWhileRangeAndCentringKeepTheView) {
    Make();
    scroller->OpenClipToTheRight();
    scroller->EnableCenterAlignment();
    EXPECT_FLOAT_EQ(scroller->GetClipRectOnScreen().MaxX(), WindowArea().MaxX());
    EXPECT_FLOAT_EQ(scroller->GetClipRectOnScreen().MinX(), 100);
    // Two tiles are centred in the view's 300 points, not in what is drawn.
    Fill(2);
    Run(5);
    EXPECT_EQ(PlaceOf(0).x, 50);
    // A long row still ends with its last tile at the view's own far end.
    Fill(31);
    scroller->SetScrollProgression(1);
    Run(25);
    EXPECT_NEAR(PlaceOf(32).x, 200, 1);
}

TEST_F(TileScrollerTest, AnElasticEdgeGivesATenthAndHoldsBeforeItSnapsBack) {
    Make();
    scroller->SetMinMaxTweeningState(true);
    Fill(6);
    Press(150, 100);
    MoveTo(350, 100);
    // The finger stays down. A pull of 200 past the edge shows as 20, is held for ten updates, and
    // starts back on the eleventh.
    Run(10);
    EXPECT_EQ(PlaceOf(0).x, 20);
    Run(1);
    EXPECT_EQ(PlaceOf(0).x, 10);
}

TEST_F(TileScrollerTest, AutomaticScrollingGoesBackAndForthOverTheColumns) {
    Make();
    scroller->EnableAutoScrollingWithDelay(40);
    Fill(3);
    Run(35);
    // Three columns just fill the view, yet the row still steps until the last column is at the
    // left edge, then returns. Each run of 41 updates contains one step.
    for (const float x : {-100.0f, -200.0f, -100.0f, 0.0f, -100.0f}) {
        Run(41);
        EXPECT_EQ(PlaceOf(0).x, x);
    }
}

TEST_F(TileScrollerTest, PansEndOnTheRememberedTileOrLockTheScroller) {
    Make();
    Fill(8);
    scroller->SetLatestIconPosForPan();
    // Tile 7 was the last one when the place was remembered. Without these extra tiles the row
    // would end with it at 200, short of 50.
    Fill(8);
    scroller->PanToLatestIconPos(kTweenEaseNone, 5);
    Run(8);
    EXPECT_EQ(PlaceOf(7).x, 50);

    scroller->PanFromMinToOuterMax(kTweenEaseNone, 5);
    Run(8);
    // The whole row now starts at the view's right edge, out of sight, and touches are refused
    // there.
    EXPECT_EQ(PlaceOf(0).x, 300);
    EXPECT_FALSE(scroller->HandleTouchAtX(200, 100));
    scroller->PanMaxToMin(kTweenEaseNone, 5);
    Run(8);
    EXPECT_EQ(PlaceOf(0).x, 0);
}

TEST_F(TileScrollerTest, ATrackedRowParksAtTheEdgeThatItLeftBy) {
    Make(TileScrollerType::Vertical);
    Fill(4);
    Fill(1, "Big", true);
    Fill(5);
    const SampleTile& tracked = *tiles[4];
    EXPECT_EQ(PlaceOf(0).y, 200);

    // Three rows are visible, at 200, 100 and 0. Row 4 starts below them and parks at 0; at the
    // end it has passed the top and parks at 200.
    for (const auto& [progression, inPlace, y] : {std::tuple{0.0f, false, 0}, {0.5f, true, 100}, {1.0f, false, 200}}) {
        scroller->SetScrollProgression(progression);
        Run(15);
        EXPECT_EQ(tracked.IsInPlace(), inPlace);
        EXPECT_EQ(tracked.GetOrigin().y, y);
    }
    // Three runs of 15 frames: the tracked tile is drawn on top in each frame, parked or in place.
    EXPECT_EQ(tracked.overDraws, 45);
}

} // namespace
} // namespace velisto
