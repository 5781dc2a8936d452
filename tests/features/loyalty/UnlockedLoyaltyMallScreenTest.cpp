#include "features/loyalty/UnlockedLoyaltyMallScreen.h"

#include "features/loyalty/LMDummyScreen.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "tests/support/RevealTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {
namespace {

using MallRevealTest = test::RevealTest;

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
    EXPECT_EQ(Exits(), 0);

    takeMe->ProcessButton();
    Frames(2);
    EXPECT_EQ(Exits(), 1);
    // The black screen stands for 50 frames, then opens the mall.
    ASSERT_TRUE(RunUntil([] { return Top<LMDummyScreen>() != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Top<LoyaltyMallWebViewScreen>() != nullptr; }));
}

TEST_F(MallRevealTest, APopupAskedForDuringTheRevealWaitsUntilItsLastCardIsClosed) {
    const Ref<TWPopupScreen> waiting = MakeRef<TWPopupScreen>(false);
    const auto shown = [&waiting] { return IsShown(waiting.Get()); };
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
    EXPECT_EQ(Exits(), 1);
}

} // namespace
} // namespace tarnwick
