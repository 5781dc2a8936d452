#include "games/lounge/UnlockedGPScreen.h"

#include "tests/support/RevealTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {
namespace {

/// The lounge's reveal, from its curtain's end, with a popup asked for while its first card is up.
class LoungeRevealTest : public test::RevealTest {
protected:
    [[nodiscard]] bool Shown() const { return IsShown(waiting.Get()); }

    /// Plays the cards up to the last one, whose buttons have woken, and checks that the popup waited all along.
    TWButton* RevealUpToTheLastCard(const char* button) {
        Game().HandleEvent("CurtainRaiser:GPSurfacing");
        if (!RunUntil([] { return Top<UnlockedGPScreen>() != nullptr; })) return nullptr;
        TWPopupManager::GetInstance()->AddPopup(waiting.Get());
        Frames(30);
        EXPECT_FALSE(Shown());
        if (!RunUntil([] { return Top<GPPickBonusScreen>() != nullptr; })) return nullptr;
        EXPECT_FALSE(Shown());
        if (!RunUntil([] { return Top<GoToGPPopup>() != nullptr; })) return nullptr;
        TWButton* found = Top<GoToGPPopup>()->GetButtonByName(button);
        if (!found || !RunUntil([&] { return !found->IsDisabled(); })) return nullptr;
        Frames(60);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Exits(), 0);
        return found;
    }

    Ref<TWPopupScreen> waiting = MakeRef<TWPopupScreen>(false);
};

TEST_F(LoungeRevealTest, APopupAskedForDuringTheRevealWaitsUntilItsLastCardIsClosed) {
    TWButton* close = RevealUpToTheLastCard("CloseBtn");
    ASSERT_NE(close, nullptr);

    close->ProcessButton();
    EXPECT_TRUE(RunUntil([this] { return Shown(); }));
    EXPECT_EQ(Exits(), 1);
}

TEST_F(LoungeRevealTest, GoingToTheLoungeFromTheLastCardEndsTheRevealToo) {
    TWButton* takeMe = RevealUpToTheLastCard("TakeMeBtn");
    ASSERT_NE(takeMe, nullptr);

    takeMe->ProcessButton();
    Frames(2);
    EXPECT_EQ(Exits(), 1);
    EXPECT_TRUE(RunUntil([this] { return Shown(); }));
}

} // namespace
} // namespace tarnwick
