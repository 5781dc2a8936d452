/*
 * Takes the host offline and back to check the popup that covers the game meanwhile, and checks
 * where its text comes from. The popup comes and goes with the connection: the back key does
 * nothing and both buttons only start another try, seen as a spinner on the delegate. Calls that
 * hide or show the web views are recorded in order.
 */
#include "ui/popups/TWNetworkDisconnectPopup.h"

#include "display/text/TWBMFontLabel.h"
#include "host/Host.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetsManager.h"

using namespace velisto;
using testing::_;

namespace {

constexpr const char* kBuiltInText =
    "Oops! Your connection to the internet \nwas temporarily lost.\nPlease check WiFi or Cellular connection.";

class NetworkDisconnectPopupTest : public test::UtilityTest {
protected:
    void SetUp() override {
        UtilityTest::SetUp();
        ON_CALL(casino, SetVisibleHTMLViews(_)).WillByDefault([this](bool visible) { webViews.push_back(visible); });
    }

    static TWNetworkDisconnectPopupWidgetView* View() {
        auto* controller = TWWidgetsManager::GetController<TWNetworkDisconnectPopupWidgetController>(
            TWNetworkDisconnectPopup::kControllerName);
        return controller ? controller->GetView<TWNetworkDisconnectPopupWidgetView>() : nullptr;
    }

    /// Drops the network and waits for the popup to stand still.
    void GoOffline() {
        Host().SetOnline(false);
        ASSERT_TRUE(RunUntil([] { return View() != nullptr; }));
        Frames(40);
    }

    int Spinners() { return Delegate().spinners; }

    std::vector<bool> webViews;
};

TEST_F(NetworkDisconnectPopupTest, OverlayRetriesWhileOfflineAndClosesWhenTheConnectionReturns) {
    GoOffline();
    const auto* label = View()->GetLayoutObjectByName<TWBMFontLabel>("ConnectionLostText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), kBuiltInText);
    EXPECT_EQ(webViews, std::vector<bool>{false});
    Shot("network_disconnect");

    Host().PressBack();
    Frames(60);
    ASSERT_NE(View(), nullptr) << "the back key closed the popup";

    Tap("TryAgain");
    ASSERT_EQ(Spinners(), 1);
    int frames = 0;
    // The limit of 400 keeps a spinner that stays up from hanging the test.
    while (Spinners() > 0 && frames < 400) {
        Frames(1);
        ++frames;
    }
    // Hidden on the fourth refresh after the tap; refreshes come every 60 frames.
    EXPECT_GT(frames, 180);
    // The first refresh comes 1 to 60 frames after the tap, so the fourth comes 181 to 240 frames
    // after it; the bound allows one frame more.
    EXPECT_LE(frames, 241);
    ASSERT_NE(View(), nullptr);

    Tap("CloseBtn");
    EXPECT_EQ(Spinners(), 1) << "the close button only tries again";
    ASSERT_NE(View(), nullptr);

    // A try is still running here, so its spinner must go together with the popup.
    Host().SetOnline(true);
    ASSERT_TRUE(
        RunUntil([] { return View() == nullptr && tarnwick::TWPopupManager::GetInstance()->PollIdleStatus(); }));
    EXPECT_EQ(Spinners(), 0);
    // One call each way: the tries in between must not touch the web views.
    EXPECT_EQ(webViews, (std::vector<bool>{false, true}));
}

TEST_F(NetworkDisconnectPopupTest, TextComesFromTheSheetWithItsLineBreaks) {
    const struct {
        // In a raw string both backslashes reach the JSON parser, which makes them one; the model
        // then turns the remaining backslash and n into a line break.
        const char* rows;
        const char* shown;
    } cases[] = {
        {R"([{"messageKey": "NetworkDisconnectText", "messageBody": "No signal.\\nTry later."}])",
         "No signal.\nTry later."},
        {R"([{"messageKey": "SomethingElse", "messageBody": "Other"}])", kBuiltInText},
        {"[]", kBuiltInText},
    };
    for (const auto& row : cases) {
        SetSheet("platformMessageTexts", row.rows);
        EXPECT_EQ(TWNetworkDisconnectPopupWidgetModel().GetNetworkDisconnectText(), row.shown) << row.rows;
    }
}

} // namespace
