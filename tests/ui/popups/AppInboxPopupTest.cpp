/*
 * Opens the inbox popup with scripted answers from the Java side and checks its pages, arrows and
 * the messages it reports as read. The fixture sets the answer and starts the platform service,
 * and each test then opens the popup and taps its controls. What was read is taken from the
 * recorded Java calls, and closing is seen by the popup queue going empty.
 */
#include "ui/popups/AppInboxPopup.h"

#include "core/TWPlatformSDKManager.h"
#include "host/Host.h"
#include "tests/support/PopupTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/scrollers/ScrollerWidget.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace {

using namespace velisto;
using tarnwick::AppInboxPopup;

// The third picture does not exist, yet its message must still get a page and be reachable by the
// arrows.
constexpr const char* kThreeMessages = R"([
  {"messageId": "m0", "title": "First", "subtitle": "one", "imageFilePath": "InboxMessageGift.png"},
  {"messageId": "m1", "title": "Second", "subtitle": "two", "imageFilePath": "InboxMessageWheel.png"},
  {"messageId": "m2", "title": "Third", "subtitle": "three", "imageFilePath": "missing.png"}
])";

class AppInboxTest : public test::PopupTest {
protected:
    AppInboxTest() {
        // A test may replace this answer up to the moment it opens the popup, as the test of the
        // empty inbox does.
        Java().Answer("GetInboxMessages", kThreeMessages);
        tarnwick::TWPlatformSDKManager::GetInstance()->InitializeLeanplum(true, "app", "dev", "prod");
    }

    // Looked up afresh on each call because the view goes away with the popup; a null result means
    // it is closed. Pages() does not check for that, so it needs an open popup.
    static AppInboxWidgetView* View() {
        auto* controller = TWWidgetsManager::GetController<AppInboxWidgetController>(AppInboxPopup::kControllerName);
        return controller ? controller->GetView<AppInboxWidgetView>() : nullptr;
    }
    static ScrollerWidget* Pages() { return View()->GetWidget<ScrollerWidget>(AppInboxWidgetView::kScrollerId); }
    static int OpenPopups() { return tarnwick::TWPopupManager::GetInstance()->GetPopupQueueSize(); }

    void Open() {
        tarnwick::TWPlatformSDKManager::GetInstance()->ShowAppInbox();
        Frames(40);
    }
    /// Waits for the page to slide in.
    void Press(const std::string& arrow) {
        Tap(arrow);
        Frames(35);
    }
    std::vector<std::string> MessagesRead() {
        std::vector<std::string> ids;
        for (const auto& call : Java().CallsTo("ReadMessage")) ids.push_back(call.Text(0));
        return ids;
    }
};

TEST_F(AppInboxTest, EveryMessageGetsAPageOnceThePopupHasGrownIn) {
    tarnwick::TWPlatformSDKManager::GetInstance()->ShowAppInbox();
    Frames(2);
    ASSERT_NE(View(), nullptr);
    // The view exists after 2 frames, but its pages are added later, so a test that looks for them
    // has to wait as Open() does.
    EXPECT_EQ(Pages()->NumberOfChildren(), 0);

    Frames(60);
    ASSERT_EQ(Pages()->NumberOfChildren(), 3);
    const int pageWidth = 300;
    for (int n = 0; n < 3; ++n) {
        const auto* picture = Pages()->GetWidget("ImageWidget_" + std::to_string(n));
        ASSERT_NE(picture, nullptr) << n;
        // Pages lie side by side in one scroller, at 0, 300 and 600.
        EXPECT_EQ(picture->GetOrigin().x, pageWidth * n);
    }
    EXPECT_EQ(LabelText("TitleTextbox"), "First");
    EXPECT_EQ(LabelText("Subtitlebox"), "one");
}

TEST_F(AppInboxTest, TheArrowsPageThroughTheMessagesAndWrapAround) {
    Open();
    // Each step starts from the page the last one reached, beginning at First. The third step
    // wraps backwards from First to Third, and the fourth and seventh wrap forwards from Third to
    // First.
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"RightArrowBtn", "Second"}, {"LeftArrowBtn", "First"},  {"LeftArrowBtn", "Third"},  {"RightArrowBtn", "First"},
        {"RightArrowBtn", "Second"}, {"RightArrowBtn", "Third"}, {"RightArrowBtn", "First"},
    };
    for (const auto& [arrow, title] : steps) {
        Press(arrow);
        EXPECT_EQ(LabelText("TitleTextbox"), title) << arrow;
    }
}

TEST_F(AppInboxTest, OpeningAMessageReadsItAndClosesAtOnce) {
    Open();
    // One step back from the first message wraps to the last, hence the id m2 below.
    Press("LeftArrowBtn");
    Tap("HyperLink");
    Frames(2);
    EXPECT_EQ(MessagesRead(), std::vector<std::string>{"m2"});
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_EQ(View(), nullptr);
}

TEST_F(AppInboxTest, TappingAPictureReadsThatMessage) {
    Open();
    Press("RightArrowBtn");
    // The point lies on whichever picture is scrolled into view. After one step right that is the
    // second message, so the tap must report m1 and not m0.
    TapAt(284, 181);
    Frames(2);
    EXPECT_EQ(MessagesRead(), std::vector<std::string>{"m1"});
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(AppInboxTest, TheCloseButtonReadsNothing) {
    Open();
    Tap("CloseBtn");
    Frames(2);
    EXPECT_TRUE(MessagesRead().empty());
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(AppInboxTest, AnEmptyInboxShowsNoPagesAndItsLinkDoesNothing) {
    // Replaces the fixture's three messages before the popup asks for them.
    Java().Answer("GetInboxMessages", "[]");
    Open();
    EXPECT_EQ(Pages()->NumberOfChildren(), 0);
    EXPECT_EQ(LabelText("TitleTextbox"), "");
    Tap("HyperLink");
    Press("RightArrowBtn");
    EXPECT_TRUE(MessagesRead().empty());
    // With no message to open, the link neither reads anything nor closes the popup, and the arrow
    // has no page to turn to.
    EXPECT_EQ(OpenPopups(), 1);
}

} // namespace
