/*
 * Tests a share tick box that asks the server for a gift link when it is created and opens the
 * native share sheet once the box is ticked and the link is there. A development server can hold
 * or fail the link reply, and a stub stands for the sheet, whose result the tests post as a
 * notification. The owner's log shows what the widget reported and in which order. While a share
 * waits for its link, touches are switched off, and every way out of the wait has to switch them
 * on again.
 */
#include "ui/widgets/ActionSheetShareWidget.h"

#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/app/EngineDirector.h"
#include "engine/base/EngineString.h"
#include "foundation/VLSNotificationCenter.h"
#include "server/DevServer.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "tests/support/GameCoreTest.h"
#include "ui/popups/TWInteractiveScreen.h"
#include "ui/widgets/ActionSheetShareDelegate.h"

#include <gmock/gmock.h>

namespace {

using namespace velisto;
using testing::HasSubstr;

constexpr const char* kCreateLink = "Gifting.createGiftingLink";
constexpr const char* kEnableLink = "Gifting.enableGiftingLink";
constexpr const char* kSheet = "ShowShareActionSheet";
constexpr const char* kSharedText =
    "The daily wheel at Sunny Cove was kind to me. Try yours: https://platform.sunnycove.test/gift/1";

// Joins the callbacks into one string, so a single comparison checks their order and shows any
// extra call.
struct Owner : ActionSheetShareDelegate {
    void ShareStatusChanged(bool status) override { heard += status ? "ticked " : "unticked "; }
    void ShareCancelled() override { heard += "cancelled "; }
    void ShareSuccessful() override { heard += "shared "; }

    std::string heard;
};

class ShareWidgetTest : public test::GameCoreTest {
protected:
    ShareWidgetTest() {
        // The stub does nothing but let the call be recorded; no result comes back until a test
        // posts one.
        Java().Answer(kSheet, [](const host::Arguments&) {});
        Load();
        Screens().AddScreen(stage.Get());
    }

    static VLSScreenManager& Screens() { return *VLSScreenManager::GetInstance(); }
    static bool TouchesOn() { return EngineDirector::Shared().IsTouchDispatchEnabled(); }

    ActionSheetShareWidget& MakeWidget(bool autoShare = false) {
        widget = stage->AddTouchableWidget(ActionSheetShareWidget::CreateWidget(
            "daily_bonus_collect", {100, 100}, &owner, "main_lobby", "DailyBonusPopup", autoShare));
        return *widget;
    }
    // Waits for the request and then gives the widget three frames to handle the reply. A failed
    // reply counts as well, and the frames are skipped if the wait itself fails.
    bool LinkArrived() {
        return RunUntil([&] { return Server().CountRequests(kCreateLink) == 1; }) && (Frames(3), true);
    }
    std::size_t SheetsOpened() { return Java().CallsTo(kSheet).size(); }
    static bool TickShown() {
        const auto tick = DisplayInspector::Find("Tick");
        return tick && tick->shown;
    }

    Ref<tarnwick::TWInteractiveScreen> stage = MakeRef<tarnwick::TWInteractiveScreen>();
    // A weak reference, so the fixture does not keep the widget alive after a test removes it.
    Weak<ActionSheetShareWidget> widget;
    Owner owner;
};

TEST_F(ShareWidgetTest, AnUntickedBoxSharesNothingAndTapsToggleIt) {
    MakeWidget();
    ASSERT_TRUE(LinkArrived());
    EXPECT_FALSE(widget->TriggerLinkShare());
    EXPECT_FALSE(TickShown());

    Tap("ShareButton");
    EXPECT_TRUE(TickShown());
    Tap("ShareButton");
    EXPECT_FALSE(TickShown());
    EXPECT_EQ(owner.heard, "ticked unticked ");
    EXPECT_FALSE(widget->TriggerLinkShare());
    EXPECT_EQ(SheetsOpened(), 0u);
}

TEST_F(ShareWidgetTest, AShareAskedForBeforeTheLinkWaitsForItThenReportsTheChannel) {
    // The fault has to be set before the widget exists, because creating it sends the request.
    Server().AddFault(server::Fault::Hold, kCreateLink);
    MakeWidget();
    Tap("ShareButton");
    // True means that the share was accepted, although the sheet cannot open yet.
    ASSERT_TRUE(widget->TriggerLinkShare());
    EXPECT_FALSE(TouchesOn());
    Frames(5);
    EXPECT_EQ(SheetsOpened(), 0u);
    Server().ReleaseHeldReplies();

    ASSERT_TRUE(RunUntil([&] { return SheetsOpened() == 1; }));
    EXPECT_TRUE(TouchesOn());
    EXPECT_EQ(Java().CallsTo(kSheet)[0].Text(0), kSharedText);
    EXPECT_EQ(Java().CallsTo(kSheet)[0].Text(1), "Daily bonus");

    // The notification carries the chosen channel, which goes to the server as the medium together
    // with the link's id.
    Post(kTWActionSheetShareSuccessNotification, EngineString::Create("mail"));
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kEnableLink) == 1; }));
    const std::string body = Server().GetRequests(kEnableLink)[0].body;
    EXPECT_THAT(body, HasSubstr(R"("giftLinkId":1)"));
    EXPECT_THAT(body, HasSubstr(R"("medium":"mail")"));
    EXPECT_EQ(owner.heard, "ticked shared ");
    EXPECT_EQ(SheetsOpened(), 1u);
}

TEST_F(ShareWidgetTest, AnAutomaticShareOpensTheSheetAsSoonAsTheLinkComes) {
    int announced = 0;
    Observe(kTWActionSheetAutoShareTriggered, &owner, [&] { ++announced; });
    MakeWidget(true);
    // An automatic share needs no tick: the box stays hidden and the owner hears no "ticked".
    EXPECT_FALSE(TickShown());
    ASSERT_TRUE(LinkArrived());
    EXPECT_EQ(SheetsOpened(), 1u);
    EXPECT_EQ(announced, 1);
    Post(kTWActionSheetShareCancelNotification);
    Frames(1);
    EXPECT_EQ(owner.heard, "cancelled ");
}

TEST_F(ShareWidgetTest, ALinkThatHasFailedStartsNoShare) {
    Server().AddFault(server::Fault::Fail, kCreateLink);
    MakeWidget();
    Tap("ShareButton");
    ASSERT_TRUE(LinkArrived());
    // The box is ticked, but without a link the share is refused at once and touches are not
    // switched off.
    EXPECT_FALSE(widget->TriggerLinkShare());
    EXPECT_TRUE(TouchesOn());
}

TEST_F(ShareWidgetTest, ALinkThatFailsDuringTheWaitCancelsTheShare) {
    // This reply arrives normally but holds just an id. The widget treats it as a failed link, so
    // the waiting share is cancelled, not left hanging.
    Server().Answer(kCreateLink, R"({"data":{"giftLinkId":4}})");
    Server().AddFault(server::Fault::Hold, kCreateLink);
    MakeWidget();
    Tap("ShareButton");
    ASSERT_TRUE(widget->TriggerLinkShare());
    EXPECT_FALSE(TouchesOn());
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([&] { return TouchesOn(); }));
    Frames(2);
    EXPECT_EQ(owner.heard, "ticked cancelled ");
    EXPECT_FALSE(widget->TriggerLinkShare());
    EXPECT_EQ(SheetsOpened(), 0u);
}

TEST_F(ShareWidgetTest, AWidgetThatGoesWhileWaitingGivesTouchesBack) {
    Server().AddFault(server::Fault::Hold, kCreateLink);
    MakeWidget();
    Tap("ShareButton");
    ASSERT_TRUE(widget->TriggerLinkShare());
    // The widget was added both as a touch target and as a display child, so it is taken out of
    // both.
    stage->RemoveInteractiveList(widget.Get());
    stage->removeAndDestroyDisplayChild(widget.Get());
    // Checked before the reply is released: the widget's end alone must give touches back.
    EXPECT_TRUE(TouchesOn());
    // The late reply now finds no widget and must not open a sheet.
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kCreateLink) == 1; }));
    Frames(3);
    EXPECT_EQ(SheetsOpened(), 0u);
}

} // namespace
