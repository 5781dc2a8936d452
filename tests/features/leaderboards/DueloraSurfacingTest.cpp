/*
 * Follows the one-time reveal of the tournament from the button in the slide menu to the closing
 * of the intro. The screen stack shows which stage is up, the overlay's touch handling shows
 * whether the curtain is down, and a notification counter shows when the sequence ends.
 */
#include "features/leaderboards/DueloraSurfacing.h"

#include "data/player/WLUserData.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "features/leaderboards/TRIntroPopup.h"
#include "features/leaderboards/TournamentManager.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/NotificationCounter.h"

#include <json/value.h>

#include <algorithm>

namespace {

using tarnwick::DueloraSurfacing;
using velisto::VLSScreenManager;

/// A new player on the main lobby, to whom the server asks the tournament to be revealed.
class DueloraSurfacingTest : public test::AppGameTest {
protected:
    // The flag is edited before the base set-up starts the app, so the first data it receives
    // already asks for the reveal.
    void SetUp() override {
        EditServerFile("tournaments", [](Json::Value& file) { file["surfacingPopupFlag"] = true; });
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
    }

    // Searches the whole stack, not just the top, and also matches classes derived from Screen.
    template <class Screen>
    static bool OnTheStack() {
        const auto& screens = VLSScreenManager::GetInstance()->GetScreens();
        return std::any_of(screens.begin(), screens.end(),
                           [](const auto& screen) { return dynamic_cast<Screen*>(screen.Get()) != nullptr; });
    }

    // Sends a real touch to the overlay; true means it was consumed and does not reach the lobby.
    static bool CurtainSwallowsTouches() {
        return VLSScreenManager::GetInstance()->GetOverlay()->HandleTouchAtX(50, 50);
    }
};

TEST_F(DueloraSurfacingTest, TheTournamentsButtonRaisesTheCurtainThenTheRevealThenTheIntroWhoseCloseEndsIt) {
    test::NotificationCounter exits("ExitSurfacing");
    tarnwick::TournamentManager& tournaments = *tarnwick::TWGame::GetTournamentManager();
    tournaments.TWSlideMenuDueloraBtnTap();
    EXPECT_TRUE(whitelabel::PlayerRecord().dueloraSurfacingShown) << "the reveal is the player's once";
    EXPECT_TRUE(CurtainSwallowsTouches());
    EXPECT_FALSE(OnTheStack<DueloraSurfacing>()) << "the reveal waits for the curtain's event";

    ASSERT_TRUE(RunUntil([] { return OnTheStack<DueloraSurfacing>(); }));
    EXPECT_FALSE(OnTheStack<tarnwick::TRIntroPopup>());
    Shot("duelora-surfacing");
    // The intro follows once the reveal has played and closed itself.
    ASSERT_TRUE(RunUntil([] { return OnTheStack<tarnwick::TRIntroPopup>(); }));
    // The intro arrives while the reveal may still be on the stack, so its removal is awaited
    // separately. The exit must not be announced until the intro is closed.
    ASSERT_TRUE(RunUntil([] { return !OnTheStack<DueloraSurfacing>(); }));
    EXPECT_EQ(exits.count, 0);
    Play("wait popup TRIntroPopup\nwait ready CloseBtn\ntap CloseBtn\nwait popup none");
    EXPECT_EQ(exits.count, 1);
    EXPECT_FALSE(CurtainSwallowsTouches());
    // Granted once: the button now leads to the announcement instead.
    tournaments.TWSlideMenuDueloraBtnTap();
    Frames(5);
    EXPECT_FALSE(OnTheStack<DueloraSurfacing>());
}

} // namespace
