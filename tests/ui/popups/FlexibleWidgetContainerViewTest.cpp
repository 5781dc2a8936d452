/*
 * Feeds rows of picture data to a widget with two pagers, one for large pictures and one for
 * titles, and checks layout, download addresses and arrows. The rows reach the widget through the
 * shared game data, so anything that influences them has to be set before the widget is built. The
 * tests then look up pagers and buttons by name and either inspect them at once or tap and wait
 * for the scrolling to finish.
 */
#include "ui/popups/FlexibleWidgetContainerView.h"

#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSJSONParser.h"
#include "net/assets/RemoteImageWidget.h"
#include "net/http/TWRemoteDownloader.h"
#include "tests/support/PopupTest.h"
#include "ui/scrollers/ScrollerWidget.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {
namespace {

using velisto::ScrollerWidget;

// The large image fields supply the pictures and the small ones the titles. The tag matters too:
// the FB_CONNECT row is dropped for a player who is logged in.
constexpr const char* kTwoRows = R"([
  {"tag": "SALE", "smallImage": "saleTitle", "largeImage": "sale", "smallImagePath": "t/sale", "largeImagePath": "l/sale"},
  {"tag": "FB_CONNECT", "smallImage": "fbTitle", "largeImage": "fb", "smallImagePath": "t/fb", "largeImagePath": "l/fb"}
])";

/// In "KitFlexible_layout_widget" the large pictures are 300 points wide and the titles 200.
class FlexibleWidgetTest : public test::PopupTest {
protected:
    // Puts the rows into the game data first, because the model is given a layout name and no
    // rows. A second call in the same test replaces the rows and adds another host, leaving the
    // earlier view on the stage.
    FlexibleWidgetContainerView* Show(const char* rows) {
        const Ref<EngineObject> sheet = velisto::VLSJSONParser::ParseDataWithoutAutorelease(rows);
        TWGame::GetGameDataManager()->ModifyGameDataWithEventData(tree::MakeDictionary({{"flexibleWidget", sheet}}));
        auto* host = stage->AddTouchableWidget(velisto::MakeOwned<velisto::TWWidgetHolder>("Host"));
        return host->AddTouchableWidget(velisto::MakeWidget<FlexibleWidgetContainerView>(
            velisto::MakeModel<FlexibleWidgetModel>("KitFlexible_layout_widget"), "FlexibleWidget"));
    }

    static ScrollerWidget* Pictures(const FlexibleWidgetContainerView& view) {
        return view.GetWidget<ScrollerWidget>("FlexibleWidgetImageScrollerWidget");
    }
    static ScrollerWidget* Titles(const FlexibleWidgetContainerView& view) {
        return view.GetWidget<ScrollerWidget>("FlexibleWidgetTitleImageScrollerWidget");
    }
    // True when both arrows exist, are visible and are enabled. A false result therefore covers a
    // missing arrow as well as a hidden or disabled one.
    static bool ArrowsWork(const FlexibleWidgetContainerView& view) {
        const auto* left = view.GetLayoutObjectByName<TWButton>("BtnLeft");
        const auto* right = view.GetLayoutObjectByName<TWButton>("BtnRight");
        return left && right && left->IsVisible() && right->IsVisible() && !left->IsDisabled() && !right->IsDisabled();
    }
};

TEST_F(FlexibleWidgetTest, PutsEachRowsPicturesSideBySideInTwoPagersThatTheArrowsTurnTogether) {
    const FlexibleWidgetContainerView* view = Show(kTwoRows);
    ScrollerWidget* pictures = Pictures(*view);
    ScrollerWidget* titles = Titles(*view);
    ASSERT_TRUE(pictures && titles);
    // Both pagers are centred on x = 284: 134 + 300 / 2 for the pictures and 184 + 200 / 2 for the
    // titles.
    EXPECT_EQ(pictures->GetOrigin(), (EnginePoint{134, 90}));
    EXPECT_EQ(titles->GetOrigin(), (EnginePoint{184, 45}));
    ASSERT_EQ(pictures->NumberOfChildren(), 2);
    ASSERT_EQ(titles->NumberOfChildren(), 2);
    // The second page starts one page width along, and the widths differ, so the two pagers scroll
    // different distances for the same page.
    EXPECT_EQ(pictures->GetWidget("FlexibleWidget_1")->GetOrigin(), (EnginePoint{300, 0}));
    EXPECT_EQ(titles->GetWidget("FlexibleWidgetTitle_1")->GetOrigin(), (EnginePoint{200, 0}));
    EXPECT_TRUE(view->GetLayoutObjectByName("Shine"));
    EXPECT_FALSE(view->GetLayoutObjectByName("BtnUp"));

    EXPECT_TRUE(ArrowsWork(*view));
    Tap("BtnRight");
    // Gives the scrolling time to settle before the page index is read. Both pagers must report
    // the same page, or a title would stand over the wrong picture.
    Frames(60);
    EXPECT_EQ(pictures->getScrollPageIndex(), 1);
    EXPECT_EQ(titles->getScrollPageIndex(), 1);
    Tap("BtnLeft");
    Frames(60);
    EXPECT_EQ(pictures->getScrollPageIndex(), 0);
    EXPECT_EQ(titles->getScrollPageIndex(), 0);
}

TEST_F(FlexibleWidgetTest, FetchesEachPictureFromTheContentServerThatTheGameDataNames) {
    // Set before the widget is built: no frame runs before the addresses are read, so the
    // downloads must have been given the full address by then.
    TWGame::GetGameDataManager()->GetConfig().cdnURL = "https://pictures.test/cove/";
    const FlexibleWidgetContainerView* view = Show(kTwoRows);
    // Each missing link, be it pager, page or downloader, yields the text "no download", so a
    // failure is reported as a mismatch and not as a null access.
    const auto addressOf = [](ScrollerWidget* pager, const char* page) {
        const auto* picture = pager ? pager->GetWidget<RemoteImageWidget>(page) : nullptr;
        const TWRemoteDownloader* download = picture ? picture->getRemoteDownloader() : nullptr;
        return download ? download->getFileURL() : std::string("no download");
    };
    // The address is the base, then the row's own path, then "-hd.png". Page 1 takes
    // largeImagePath of the second row, and title 0 takes smallImagePath of the first.
    EXPECT_EQ(addressOf(Pictures(*view), "FlexibleWidget_1"), "https://pictures.test/cove/l/fb-hd.png");
    EXPECT_EQ(addressOf(Titles(*view), "FlexibleWidgetTitle_0"), "https://pictures.test/cove/t/sale-hd.png");
}

TEST_F(FlexibleWidgetTest, HidesAndDisablesTheArrowsForFewerThanTwoRows) {
    // This row has no image paths and still gets a page; one page leaves nothing to turn to, so
    // the arrows are off.
    const FlexibleWidgetContainerView* one = Show(R"([{"tag": "SALE", "smallImage": "a", "largeImage": "b"}])");
    EXPECT_FALSE(ArrowsWork(*one));
    EXPECT_EQ(Pictures(*one)->NumberOfChildren(), 1);

    // The empty list must replace the single row from before, not be merged with it, or a page
    // would remain.
    const FlexibleWidgetContainerView* none = Show("[]");
    EXPECT_FALSE(ArrowsWork(*none));
    EXPECT_EQ(Pictures(*none)->NumberOfChildren(), 0);
    EXPECT_EQ(Titles(*none)->NumberOfChildren(), 0);
}

TEST_F(FlexibleWidgetTest, LeavesOutTheSocialNetworkRowForAPlayerWhoIsLoggedIn) {
    // The login has to come before Show, since the row is left out when the pages are built. That
    // leaves one of the two rows, which also switches the arrows off.
    Play("social login");
    const FlexibleWidgetContainerView* view = Show(kTwoRows);
    EXPECT_EQ(Pictures(*view)->NumberOfChildren(), 1);
    EXPECT_EQ(Titles(*view)->NumberOfChildren(), 1);
    EXPECT_FALSE(ArrowsWork(*view));
}

} // namespace
} // namespace tarnwick
