#include "core/popups/ActionSheetAutoShareScreen.h"

#include "foundation/VLSNotificationCenter.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "tests/support/GameCoreTest.h"
#include "ui/popups/TWPopupManager.h"

namespace {

using namespace tarnwick;

class AutoShareTest : public test::GameCoreTest {
protected:
    AutoShareTest() {
        Java().Answer("ShowShareActionSheet", [](const host::Arguments&) {});
        Load();
    }
    static int PopupCount() { return TWPopupManager::GetInstance()->GetPopupQueueSize(); }
};

TEST_F(AutoShareTest, TheScreenSharesAsSoonAsTheLinkComesAndGoesWhenTheShareEnds) {
    Game().LoadPopup(MakeRef<ActionSheetAutoShareScreen>("jackpot_win", "lobby", "JackpotWinPopup", 0.35f), false,
                     false);
    ASSERT_TRUE(RunUntil([&] { return !Java().CallsTo("ShowShareActionSheet").empty(); }));
    EXPECT_EQ(Java().CallsTo("ShowShareActionSheet")[0].Text(0),
              "I hit the jackpot at Sunny Cove: https://platform.sunnycove.test/gift/1");
    EXPECT_EQ(PopupCount(), 1);
    velisto::Post(velisto::kTWActionSheetShareCancelNotification);
    ASSERT_TRUE(RunUntil([] { return PopupCount() == 0; }));
    EXPECT_EQ(Java().CallsTo("ShowShareActionSheet").size(), 1u);
}

} // namespace
