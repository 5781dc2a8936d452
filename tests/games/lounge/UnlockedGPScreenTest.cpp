#include "games/lounge/UnlockedGPScreen.h"

#include "core/TWGameEvents.h"
#include "display/screens/VLSScreenManager.h"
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

/// The lounge's reveal, from its curtain's end, with a popup asked for while its first card is up.
class LoungeRevealTest : public test::GameCoreTest {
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

    [[nodiscard]] bool Shown() const {
        const auto& screens = VLSScreenManager::GetInstance()->GetScreens();
        return std::any_of(screens.begin(), screens.end(), [this](const auto& screen) { return screen == waiting; });
    }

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
        EXPECT_EQ(exits.count, 0);
        return found;
    }

    Exits exits;
    Ref<TWPopupScreen> waiting = MakeRef<TWPopupScreen>(false);
};

TEST_F(LoungeRevealTest, APopupAskedForDuringTheRevealWaitsUntilItsLastCardIsClosed) {
    TWButton* close = RevealUpToTheLastCard("CloseBtn");
    ASSERT_NE(close, nullptr);

    close->ProcessButton();
    EXPECT_TRUE(RunUntil([this] { return Shown(); }));
    EXPECT_EQ(exits.count, 1);
}

TEST_F(LoungeRevealTest, GoingToTheLoungeFromTheLastCardEndsTheRevealToo) {
    TWButton* takeMe = RevealUpToTheLastCard("TakeMeBtn");
    ASSERT_NE(takeMe, nullptr);

    takeMe->ProcessButton();
    Frames(2);
    EXPECT_EQ(exits.count, 1);
    EXPECT_TRUE(RunUntil([this] { return Shown(); }));
}

} // namespace
} // namespace tarnwick
