#include "features/loyalty/UnlockedLoyaltyMallScreen.h"

#include "core/TWGameEvents.h"
#include "display/screens/VLSScreenManager.h"
#include "features/loyalty/LMDummyScreen.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "foundation/VLSNotificationCenter.h"
#include "tests/support/GameCoreTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWButton.h"

#include <algorithm>

namespace tarnwick {
namespace {

using velisto::VLSScreenManager;

struct Exits : public virtual CallbackTarget {
    void Heard() { ++count; }
    int count = 0;
};

class MallRevealTest : public test::GameCoreTest {
protected:
    void SetUp() override {
        Load();
        ASSERT_TRUE(RunUntil([] { return !TWGame::GetInstance()->getCurrentScreen().empty(); }));
        ASSERT_TRUE(RunUntilScreen(Game().getCurrentScreen()));
        velisto::Observe(TWGameEvents::ExitSurfacing, &exits, &Exits::Heard);
    }
    void TearDown() override { velisto::StopObserving(TWGameEvents::ExitSurfacing, &exits); }

    template <class Screen>
    static Screen* Top() {
        return dynamic_cast<Screen*>(VLSScreenManager::GetInstance()->GetTopScreen());
    }

    Exits exits;
};

TEST_F(MallRevealTest, TheCardsTimeOutIntoAnInvitationWhoseButtonsWakeOnlyAfterTheScroll) {
    UnlockedLoyaltyMallScreen::Show();
    Frames(2);
    ASSERT_NE(Top<UnlockedLoyaltyMallScreen>(), nullptr);
    // 210 updates of stay and 15 of shrinking, then the next card.
    ASSERT_TRUE(RunUntil([] { return Top<BuyCoinsToEarnScreen>() != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Top<TakeMeToTheMallScreen>() != nullptr; }));
    TWButton* takeMe = Top<TakeMeToTheMallScreen>()->GetButtonByName("TakeMeBtn");
    ASSERT_NE(takeMe, nullptr);
    Frames(60);
    EXPECT_TRUE(takeMe->IsDisabled());
    ASSERT_TRUE(RunUntil([&] { return !takeMe->IsDisabled(); }));
    EXPECT_EQ(exits.count, 0);

    takeMe->ProcessButton();
    Frames(2);
    EXPECT_EQ(exits.count, 1);
    // The black screen stands for 50 frames, then opens the mall.
    ASSERT_TRUE(RunUntil([] { return Top<LMDummyScreen>() != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Top<LoyaltyMallWebViewScreen>() != nullptr; }));
}

TEST_F(MallRevealTest, APopupAskedForDuringTheRevealWaitsUntilItsLastCardIsClosed) {
    const Ref<TWPopupScreen> waiting = MakeRef<TWPopupScreen>(false);
    const auto shown = [&waiting] {
        const auto& screens = VLSScreenManager::GetInstance()->GetScreens();
        return std::any_of(screens.begin(), screens.end(), [&](const auto& screen) { return screen == waiting; });
    };
    Game().HandleEvent("CurtainRaiser:LMUnlock");
    Frames(2);
    TWPopupManager::GetInstance()->AddPopup(waiting.Get());
    ASSERT_TRUE(RunUntil([] { return Top<BuyCoinsToEarnScreen>() != nullptr; }));
    EXPECT_FALSE(shown());
    ASSERT_TRUE(RunUntil([] { return Top<TakeMeToTheMallScreen>() != nullptr; }));
    TWButton* close = Top<TakeMeToTheMallScreen>()->GetButtonByName("CloseBtn");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !close->IsDisabled(); }));
    EXPECT_FALSE(shown());

    close->ProcessButton();
    EXPECT_TRUE(RunUntil(shown));
    EXPECT_EQ(exits.count, 1);
}

} // namespace
} // namespace tarnwick
