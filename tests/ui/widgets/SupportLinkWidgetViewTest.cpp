/*
 * Checks that a tap on the support button raises one game event, and that a layout without that
 * button still gives a working widget that raises none.
 */
#include "ui/widgets/SupportLinkWidgetView.h"

#include "tests/support/PopupTest.h"

namespace {

using namespace velisto;

class SupportLinkTest : public test::PopupTest {
protected:
    void Add(const std::string& layoutName) {
        stage->AddTouchableWidget(MakeWidget<SupportLinkWidgetView>(MakeModel<SupportLinkWidgetModel>(layoutName),
                                                                    SupportLinkWidgetView::kViewId));
        Frames(1);
    }
};

TEST_F(SupportLinkTest, EachTapAsksTheGameForSupportOnce) {
    Add(SupportLinkWidgetView::kLayoutName);
    Tap("ContactSupport");
    EXPECT_EQ(game.CountEvents("HandleSupportLinkAction"), 1);
    Tap("ContactSupport");
    // The count runs on from the first tap, so 2 means one event per tap.
    EXPECT_EQ(game.CountEvents("HandleSupportLinkAction"), 2);
}

TEST_F(SupportLinkTest, ALayoutWithoutTheButtonGivesAWidgetThatIgnoresTouches) {
    Add("LoadingSpinner_layout_widget");
    EXPECT_FALSE(IsShown("ContactSupport"));
    // There is no button to tap by name, so the touch goes to a fixed point.
    TapAt(500, 14);
    EXPECT_EQ(game.CountEvents("HandleSupportLinkAction"), 0);
}

} // namespace
