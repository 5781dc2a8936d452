#include "core/TWGame.h"
#include "data/player/SunnyUserData.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "foundation/TreeReaders.h"
#include "server/Contests.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"

#include <functional>
#include <optional>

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

    std::int64_t ServerCoins() {
        std::int64_t coins = 0;
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Server().WithWorld([&](server::World& world) { coins = server::PlayerRecord(world, key).Number("coins"); });
        return coins;
    }

    /// The week's prize of that place as the server holds it, fetched with the player's record.
    void HoldWeeklyPrize(const std::string& keyId, std::int64_t rank, std::int64_t coins) {
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Json::Value custom(Json::objectValue);
        custom["rank"] = Json::Int64{rank};
        custom["coins"] = Json::Int64{coins};
        Server().WithWorld([&](server::World& world) {
            server::HoldPrize(world, key,
                              {.keyId = keyId,
                               .placement = "PendingReward",
                               .popup = "LeaderboardWeeklyReward",
                               .coins = coins,
                               .custom = custom});
        });
        whitelabel::PlayerService().UserDataRefreshServer("rewards", nullptr);
        ASSERT_TRUE(RunUntil([&] {
            return tree::Dictionary(tree::Dictionary(Record().getParameters(), "rewardList"), keyId) != nullptr;
        }));
        TWGame::GetRewardingSystem()->Initialize();
    }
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

// Shown by the rewarding system, the prize below the podium is claimed as its popup opens, and counted on the balance
// as it closes. Once the claim's answer has brought the server's balance back, with the prize in it if it was paid, the
// close counts nothing more; a close that comes first, while the claim waits for its answer, counts it for the moment.
// Either way it ends counted once for one payment, and never for none; a failed claim is told.
TEST_F(WLGameDelegateWeeklyRewardTest,
       APrizeBelowThePodiumEndsCountedAsTheServerPaidItWhetherItsClaimOrItsCloseComesFirst) {
    struct Row {
        std::optional<server::Fault> fault;
        bool closeFirst;
        bool paid;
    };
    const Row rows[] = {
        {std::nullopt, false, true}, {server::Fault::Hold, true, true}, {server::Fault::Fail, false, false}};
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(index);
        HoldWeeklyPrize("weekly_" + std::to_string(index), 5, 2500);
        const std::int64_t start = Coins();
        ASSERT_EQ(ServerCoins(), start);
        if (row.fault) Server().AddFault(*row.fault, "RewardsManager.claimReward");
        ASSERT_TRUE(TWGame::GetRewardingSystem()->TriggerRewardFor("PendingReward"));
        Play("wait popup TWGenericPopup");
        if (row.closeFirst) {
            // The claim's spinner holds the player; the popup closes by itself.
            Frames(kCloseFrame + 10);
            EXPECT_EQ(Coins(), start + 2500);
            Server().ReleaseHeldReplies();
        }
        if (!row.paid) {
            // The player is told that the prize is not paid yet, once its popup has closed.
            Play("wait popup GenericTextDisplaySmall");
            Play("tap Ok");
        }
        ASSERT_TRUE(RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); }));
        Frames(kCloseFrame);
        const std::int64_t due = start + (row.paid ? 2500 : 0);
        EXPECT_EQ(ServerCoins(), due);
        EXPECT_EQ(Coins(), due);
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
