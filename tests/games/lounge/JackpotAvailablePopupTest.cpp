/*
 * Runs a real game with two welcome popups of the same class in the popup queue and checks what
 * ending the front one does to the other. SetUp first brings the game to its current screen. Play
 * must drop the whole queue and lead to the black screen, while a tap beside the close button must
 * end only the front popup and bring up the next.
 */
#include "games/lounge/JackpotAvailablePopup.h"

#include "display/screens/VLSScreenManager.h"
#include "games/lounge/GPDummyScreen.h"
#include "tests/support/GameCoreTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"

namespace {

class WelcomePopupTest : public test::GameCoreTest {
protected:
    void SetUp() override {
        Load();
        // The screen's name is read once, when the second wait begins, so it must already be
        // non-empty by then.
        ASSERT_TRUE(RunUntil([] { return !tarnwick::TWGame::GetInstance()->getCurrentScreen().empty(); }));
        ASSERT_TRUE(RunUntilScreen(Game().getCurrentScreen()));
    }
};

TEST_F(WelcomePopupTest, PlayEmptiesTheQueueAndLeavesThroughTheBlackScreen) {
    const auto popup = MakeRef<goldparlor::JackpotAvailablePopup>("GoldParlorFontConfig.json", false);
    tarnwick::TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
    tarnwick::TWPopupManager::GetInstance()->AddPopup(
        MakeRef<goldparlor::JackpotAvailablePopup>("GoldParlorFontConfig.json", false).Get(), false);
    ASSERT_TRUE(RunUntil([&] { return popup->GetButtonByName("Play") != nullptr; }));
    Frames(60);
    popup->GetButtonByName("Play")->ProcessButton();
    ASSERT_TRUE(RunUntil([] {
        return dynamic_cast<goldparlor::GPDummyScreen*>(velisto::VLSScreenManager::GetInstance()->GetTopScreen());
    }));
    // The second popup went with the queue.
    Frames(30);
    EXPECT_EQ(tarnwick::TWPopupManager::GetInstance()->getVisiblePopUpCount(), 0);
}

TEST_F(WelcomePopupTest, ATapJustBesideTheCloseButtonClosesItAndLeavesTheQueue) {
    const auto popup = MakeRef<goldparlor::JackpotAvailablePopup>("GoldParlorFontConfig.json", false);
    const auto next = MakeRef<goldparlor::JackpotAvailablePopup>("GoldParlorFontConfig.json", false);
    tarnwick::TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
    tarnwick::TWPopupManager::GetInstance()->AddPopup(next.Get(), false);
    Play("wait popup JackpotAvailablePopup\nwait ready CloseBtn");
    TapBeside("CloseBtn");
    // The next welcome in the queue comes up in its place.
    ASSERT_TRUE(RunUntil([&] { return next->GetButtonByName("CloseBtn") != nullptr; }));
    // Both popups have the same class, so comparing the pointers is what tells the second from the
    // first.
    EXPECT_EQ(velisto::VLSScreenManager::GetInstance()->GetTopScreen(), next.Get());
}

} // namespace
