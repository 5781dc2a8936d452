/*
 * Feeds level and bet sheets to the game and checks what the level manager makes of bets: XP in
 * the player's record, merged level-ups, rewards and the piggy bank. LoadWithLevels must run
 * first, since it loads the game and ties the manager to the loaded record; Bet then passes one
 * stake through. Manager and record keep their state between calls, so the steps within a test
 * build on each other. The level-up popup goes through the real popup queue, with a local delegate
 * gathering its payouts.
 */
#include "features/levels/TWLevelManager.h"

#include "core/FeatureDelegates.h"
#include "data/config/TWLevelVO.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "features/levels/BetBucketVO.h"
#include "features/levels/TWCasinoLevelUpPopup.h"
#include "tests/support/GameCoreTest.h"
#include "ui/popups/TWPopupManager.h"

namespace {

using namespace tarnwick;

// Level n asks for n × 100 XP. The rewards use separate digits, so a sum shows which levels were
// paid: 4320 is levels 2, 3 and 4.
constexpr const char* kLevels = R"([{"id": 1, "xp": 100, "reward": 0}, {"id": 2, "xp": 200, "reward": 20},
                                    {"id": 3, "xp": 300, "reward": 300}, {"id": 4, "xp": 400, "reward": 4000}])";

class LevelTest : public test::GameCoreTest {
protected:
    // The sheets go in before Load, and the manager is set up after it because it takes the loaded
    // record. With automatic firing off, a level-up stays pending until TriggerLevelUpEvent.
    void LoadWithLevels(const char* rows) {
        SetServerSheet("LevelData", rows);
        SetServerSheet("LevelBetBucketData", R"([{"level": 1, "maxBet": 50, "xpPercent": 15},
                                                 {"level": 4, "maxBet": 90000, "xpPercent": 50}])");
        Load();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        levels.InitializeWithBetBucket(&Record());
        levels.setAutoFireLevelUpEvent(false);
        levels.setPiggyBankBonusFactor(0.01f);
        levels.setPiggyBankRoundOffFactor(50);
    }

    bool Bet(std::int64_t amount) {
        levels.SetBetAmount(amount);
        return levels.UpdateXPFromBetAmount();
    }

    // Looked up on each call, so that a read after Reload goes to the record in place by then.
    static TWUserData& Record() { return *TWGame::GetUserData(); }

    TWLevelManager& levels = *TWLevelManager::GetInstance();
};

TEST_F(LevelTest, BetsEarnXpWithTheFractionCarriedOver) {
    LoadWithLevels(kLevels);
    // The rounds add up. At 15 percent a bet of 10 earns 1.5 XP, held as 1 and a fraction of 50;
    // the second makes it 3 and 0. The negative bet changes nothing, and 50 adds 7.5 while
    // reaching the row's maxBet.
    const struct {
        std::int64_t bet, xp, fraction;
        BetBucketVO::_BetStatus status;
    } rounds[] = {{10, 1, 50, BetBucketVO::kSmallBet},
                  {10, 3, 0, BetBucketVO::kSmallBet},
                  {-500, 3, 0, BetBucketVO::kNoBet},
                  {50, 10, 50, BetBucketVO::kMaxBet}};
    for (const auto& round : rounds) {
        EXPECT_FALSE(Bet(round.bet));
        EXPECT_EQ(Record().GetXp(), round.xp);
        EXPECT_EQ(Record().GetXpFraction(), round.fraction);
        EXPECT_EQ(levels.GetCurrentBetBucketVO()->betStatus, round.status);
    }
    EXPECT_FLOAT_EQ(levels.GetLevelBarProgress(), 0.1f);
    EXPECT_DOUBLE_EQ(Record().GetLevelFactor(), 1e11);
}

TEST_F(LevelTest, SeveralLevelsMergeIntoOneEventAndOneReward) {
    LoadWithLevels(kLevels);
    EXPECT_TRUE(Bet(1000)); // 150 XP
    // The 50 XP left in level 2 and these 600 make 650; levels 2 and 3 use up 200 and 300, which
    // leaves 150 of 400, or 0.375.
    EXPECT_TRUE(Bet(4000)); // 600 XP: 150 into level 4
    EXPECT_EQ(levels.GetCurrentLevel(), 1);
    EXPECT_EQ(levels.GetUpdatedLevel(), 4);
    EXPECT_FLOAT_EQ(levels.GetLevelBarProgress(), 0.375f);
    EXPECT_EQ(levels.GetCurrentBetBucketVO()->betStatus, BetBucketVO::kMaxBet);
    EXPECT_EQ(Delegate().CountEvents("LEVEL_UP"), 0);

    levels.TriggerLevelUpEvent();
    levels.TriggerLevelUpEvent();
    EXPECT_EQ(Delegate().CountEvents("LEVEL_UP"), 1);
    // Passing false only reads the pending reward, while true claims it, so a second claim finds
    // 0.
    EXPECT_EQ(levels.GetLevelUpReward(false), 4320);
    EXPECT_EQ(levels.GetLevelUpReward(true), 4320);
    EXPECT_EQ(levels.GetLevelUpReward(true), 0);
    EXPECT_EQ(levels.GetCurrentLevel(), 4);
    EXPECT_EQ(levels.GetPreviousLevel(), 1);

    // 150 + 650 = 800 XP, exactly the 400 each for levels 4 and 5, so level 6 starts empty with
    // two rewards of 4000 due.
    EXPECT_TRUE(levels.UpdateXP(650));
    EXPECT_EQ(levels.GetUpdatedLevel(), 6) << "the last row serves for every later level";
    EXPECT_EQ(levels.GetLevelUpReward(true), 8000);
}

TEST_F(LevelTest, ALevelTakenBackByARefreshIsNotAnnounced) {
    LoadWithLevels(kLevels);
    Bet(1000);
    // Puts the record back while the rise to level 2 is still pending, so the trigger has to heed
    // the record and not just its own pending state.
    Record().SetUserLevel(1);
    levels.TriggerLevelUpEvent();
    EXPECT_EQ(Delegate().CountEvents("LEVEL_UP"), 0);
    EXPECT_EQ(levels.GetLevelUpReward(true), 0);
}

TEST_F(LevelTest, TheRewardOfLevelsAboveOneCountsEachLevelPastTheLastRowAsThatRow) {
    LoadWithLevels(kLevels);
    // The last row's level needs a 64-bit long: in braces, a narrower one would not compile.
    const struct {
        long level, rewardedLevel;
        std::int64_t reward;
    } rows[] = {
        {4, 1, 4320},
        {4, 3, 4000},
        {4, 4, 0},
        {3, 4, 0},
        {6, 2, 300 + 3 * 4000},
        // A record far past the sheet is counted, not walked through.
        {1'000'000'000'000, 3, 999'999'999'997 * std::int64_t{4000}},
    };
    for (const auto& row : rows) {
        Record().SetUserLevel(row.level);
        EXPECT_EQ(levels.GetRewardOfLevelsAbove(row.rewardedLevel), row.reward)
            << row.level << " " << row.rewardedLevel;
    }
}

TEST_F(LevelTest, AGarbledSheetStopsLevelling) {
    LoadWithLevels(R"([7, {"id": "x", "xp": {}}, {"id": 1, "xp": -5}])");
    EXPECT_FALSE(Bet(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(levels.GetUpdatedLevel(), 1);
    EXPECT_EQ(levels.GetLevelBarProgress(), 0);
    // Even a negative level must yield an object, as the result is dereferenced unchecked.
    EXPECT_EQ(levels.GetLevelVOForLevel(-3)->reward, 0);
}

TEST_F(LevelTest, ThePiggyBankPaysOnceAndStaysEmptyAfterAReload) {
    LoadWithLevels(kLevels);
    levels.SetBetAmount(5100);
    TWGame::GetUserDataManager()->SaveOffsetUserData();
    Play("wait saved");
    EXPECT_EQ(Record().GetPiggyBankBonus(), 51);

    // The bank holds 5100 × 0.01 = 51, and the payout rounds up to a multiple of 50; the nearest
    // multiple would be 50.
    EXPECT_EQ(levels.CalculateRoundedPiggyBankReward(), 100);
    EXPECT_EQ(levels.CalculateRoundedPiggyBankReward(), 0);
    TWGame::GetUserDataManager()->SaveOffsetUserData();
    Play("wait saved");
    Reload();
    EXPECT_EQ(Record().GetPiggyBankBonus(), 0);
}

TEST_F(LevelTest, ThePopupPaysOnceHoweverItIsClosed) {
    struct Collector : TWLevelUpPopUpDelegate {
        void OnLevelUpBonusCollect(std::int64_t coins, long, EnginePoint, std::int64_t piggyBank) override {
            payouts.emplace_back(coins, piggyBank);
        }
        std::vector<std::pair<std::int64_t, std::int64_t>> payouts;
    };
    LoadWithLevels(kLevels);
    const std::function<void()> waysToClose[] = {
        [&] { Play("tap CollectBtn\nback"); },
        [&] { Play("back"); },
        [&] { TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue(); },
    };
    for (const auto& close : waysToClose) {
        Collector collector;
        // Puts 250,000 × 0.01 = 2,500 in the bank, which the payout includes in its 12,500 coins
        // and also passes separately. Each pass expects the same 2,500, so every way of closing
        // must empty the bank.
        levels.SetBetAmount(250'000);
        const auto popup = MakeRef<TWCasinoLevelUpPopup>();
        popup->setLevelUpCustomParticle("StarEmitter_00");
        popup->SetLevelUpParams(&collector, 5, "slots");
        popup->SetReward("PrimaryReward", 10'000);
        TWPopupManager::GetInstance()->AddPopup(popup);
        Play("wait popup LevelUp\nwait frames 30");
        Shot("level_up");

        close();
        // The popup was given the address of a collector local to this pass, so the queue must be
        // idle before the pass ends.
        ASSERT_TRUE(RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); }));
        Frames(2);
        EXPECT_THAT(collector.payouts, testing::ElementsAre(testing::Pair(12'500, 2'500)));
    }
}

} // namespace
