#include "core/TWGame.h"
#include "data/player/SunnyUserData.h"
#include "foundation/TreeReaders.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"

#include <functional>

using namespace tarnwick;

namespace {

constexpr int kCloseFrame = 200;

/// The lobby open, with the popups of a new player out of the way.
class WLGameDelegateWeeklyRewardTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Frames(60);
        TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
        Frames(60);
    }

    static std::int64_t Coins() { return Record().GetPrimaryCurrency(); }
    static std::int64_t CoinsToSave() { return tree::Int64(Record().GetOffsetTWUserDataDictionary(), "coins"); }
};

TEST_F(WLGameDelegateWeeklyRewardTest, APrizeBelowThePodiumCreditsOnceHoweverItCloses) {
    // Each way starts ten frames before the popup closes by itself.
    const std::function<void()> waysToClose[] = {
        [&] { Frames(40); },
        [&] {
            Frames(7);
            Play("tap CollectBtn");
            Frames(30);
        },
    };
    for (const auto& close : waysToClose) {
        const std::int64_t start = Coins();
        const std::int64_t unsaved = CoinsToSave();
        Game().LoadPopup("LeaderboardWeeklyReward", false, false, Tree(R"({"rank": 5, "coins": 2500})"));
        Frames(kCloseFrame - 10);
        Shot("weekly_reward");
        EXPECT_EQ(Coins(), start) << "credited before the popup closed";

        close();
        ASSERT_TRUE(RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); }));
        Frames(kCloseFrame);
        EXPECT_EQ(Coins(), start + 2500);
        EXPECT_EQ(CoinsToSave(), unsaved) << "the prize went into the delta save";
    }
}

TEST_F(WLGameDelegateWeeklyRewardTest, APodiumPrizeIsCelebratedAndShownButNotSavedAsTheClaimPaysIt) {
    for (const char* name : {"LeaderboardWeeklyReward", "DueloraReward"}) {
        SCOPED_TRACE(name);
        const std::int64_t start = Coins();
        const std::int64_t unsaved = CoinsToSave();
        Game().LoadPopup(name, false, false, Tree(R"({"rank": 2, "coins": 2500})"));
        Play("wait popup LeaderboardRewardScreen");
        EXPECT_EQ(Coins(), start + 2500);
        EXPECT_EQ(CoinsToSave(), unsaved) << "the server pays the prize when it is claimed";
        // The celebration ends by itself, and takes back the back key only then.
        ASSERT_TRUE(RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); }));
    }
}

} // namespace
