#include "core/popups/ActionSheetAutoShareScreen.h"

#include "display/screens/VLSScreenManager.h"
#include "engine/app/EngineDirector.h"
#include "foundation/VLSNotificationCenter.h"
#include "server/DevServer.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "tests/support/GameCoreTest.h"
#include "ui/popups/DummyPopup.h"
#include "ui/popups/TWInteractiveScreen.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/ActionSheetShareDelegate.h"
#include "ui/widgets/ActionSheetShareWidget.h"

namespace {

using namespace tarnwick;

constexpr const char* kCreateLink = "Gifting.createGiftingLink";
constexpr const char* kSheet = "ShowShareActionSheet";

struct Wheel : velisto::ActionSheetShareDelegate {
    void ShareStatusChanged(bool) override {}
    void ShareCancelled() override {}
    void ShareSuccessful() override {}
};

class AutoShareTest : public test::GameCoreTest {
protected:
    AutoShareTest() {
        Java().Answer(kSheet, [](const host::Arguments&) {});
        Load();
    }
    static TWPopupManager& Popups() { return *TWPopupManager::GetInstance(); }
    static int PopupCount() { return Popups().GetPopupQueueSize(); }
    std::size_t SheetsOpened() { return Java().CallsTo(kSheet).size(); }
    /// No popup left, and the screen below takes touches again.
    static bool LobbyFree() { return PopupCount() == 0 && EngineDirector::Shared().IsTouchDispatchEnabled(); }

    /// The tournament's share, queued behind a popup on show as it is behind the tournament's results.
    Ref<whitelabel::DummyPopup> QueueBehindAnother() {
        auto results = MakeRef<whitelabel::DummyPopup>(0.5f);
        Popups().AddPopup(results.Get());
        Frames(2);
        Popups().AddPopup(MakeRef<ActionSheetAutoShareScreen>("duelora", "lobby", "duelora_win", 0.8f).Get());
        return results;
    }
    bool ShareOnShow() {
        return RunUntil([] {
            return dynamic_cast<ActionSheetAutoShareScreen*>(velisto::VLSScreenManager::GetInstance()->GetTopScreen());
        });
    }
};

TEST_F(AutoShareTest, TheScreenSharesAsSoonAsTheLinkComesAndGoesWhenTheShareEnds) {
    Game().LoadPopup(MakeRef<ActionSheetAutoShareScreen>("jackpot_win", "lobby", "JackpotWinPopup", 0.35f), false,
                     false);
    ASSERT_TRUE(RunUntil([&] { return SheetsOpened() != 0; }));
    EXPECT_EQ(Java().CallsTo(kSheet)[0].Text(0),
              "I hit the jackpot at Sunny Cove: https://platform.sunnycove.test/gift/1");
    EXPECT_EQ(PopupCount(), 1);
    velisto::Post(velisto::kTWActionSheetShareCancelNotification);
    ASSERT_TRUE(RunUntil([] { return PopupCount() == 0; }));
    EXPECT_EQ(SheetsOpened(), 1u);
}

// The day's wheel, shown while the share waits in the queue, asks for a link of its own and goes before the share's
// answer comes: that answer is still the share's.
TEST_F(AutoShareTest, ALinkHeldPastTheDailyWheelStillReachesTheQueuedShare) {
    Server().AddFault(server::Fault::Hold, kCreateLink);
    const auto results = QueueBehindAnother();
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));

    const auto wheel = MakeRef<TWInteractiveScreen>();
    velisto::VLSScreenManager::GetInstance()->AddScreen(wheel.Get());
    Wheel owner;
    const Weak<velisto::ActionSheetShareWidget> box =
        wheel->AddTouchableWidget(velisto::ActionSheetShareWidget::CreateWidget(
            "daily_bonus_collect", {100, 100}, &owner, "main_lobby", "DailyBonusPopup", false));
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kCreateLink) == 1; }));
    Frames(3);
    wheel->RemoveInteractiveList(box.Get());
    wheel->removeAndDestroyDisplayChild(box.Get());
    wheel->ExitScreen();

    results->ClosePopUp();
    ASSERT_TRUE(ShareOnShow());
    Frames(10);
    EXPECT_EQ(SheetsOpened(), 0u);
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([&] { return SheetsOpened() == 1; }));
    EXPECT_EQ(Java().CallsTo(kSheet)[0].Text(0).rfind("I won a tournament at Sunny Cove", 0), 0u)
        << Java().CallsTo(kSheet)[0].Text(0);
    velisto::Post(velisto::kTWActionSheetShareCancelNotification);
    EXPECT_TRUE(RunUntil(LobbyFree));
}

// The share's link came, and its sheet opened and closed, while the share still waited in the queue; or its link
// failed then. Either way the share is over by the time it shows.
TEST_F(AutoShareTest, AShareOverBeforeThePopupListensClosesItAsItShows) {
    for (const bool linkFails : {false, true}) {
        SCOPED_TRACE(linkFails ? "the link failed" : "the sheet closed");
        if (linkFails) Server().AddFault(server::Fault::Fail, kCreateLink);
        const std::size_t sheets = SheetsOpened();
        const auto results = QueueBehindAnother();
        ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kCreateLink) == (linkFails ? 2 : 1); }));
        Frames(3);
        EXPECT_EQ(SheetsOpened(), sheets + (linkFails ? 0 : 1));
        if (!linkFails) velisto::Post(velisto::kTWActionSheetShareCancelNotification);
        Frames(2);
        EXPECT_EQ(PopupCount(), 2);

        results->ClosePopUp();
        EXPECT_TRUE(RunUntil(LobbyFree));
        EXPECT_EQ(SheetsOpened(), sheets + (linkFails ? 0 : 1));
    }
}

} // namespace
