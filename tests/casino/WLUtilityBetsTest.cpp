/*
 * Checks how bet ladders for slots, keno and blackjack are read from sheets and how a default bet
 * is picked from them. Each test loads its sheets first and then asks the utility, which for
 * blackjack also goes by the level and coins in the player record. The slot and keno calls share a
 * pay multiplier kept in the utility, so the order of calls within a test matters.
 */
#include "foundation/TreeReaders.h"
#include "tests/support/UtilityTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using BetLadderTest = test::UtilityTest;

constexpr char kLadder[] = R"([
    {"levels": 1, "defaultBetPercent": 0.1, "A": 10, "B": 100},
    {"levels": 1, "defaultBetPercent": 0.1, "A": 50, "B": 100},
    {"levels": 5, "defaultBetPercent": 0.1, "A": 100, "B": 200},
    {"levels": 10, "defaultBetPercent": 0.1, "A": 3000000000, "B": 100}])";

TEST_F(BetLadderTest, LaddersGrowWithTheLevelAndMergeNeighbours) {
    SetSheet("machineBetValues", kLadder);
    SetSheet("kenoBets", kLadder);

    EXPECT_THAT(Utility().GetSlotBetStructure("A", 5, 20), ElementsAre(10, 50, 100));
    EXPECT_THAT(Utility().GetSlotBetStructure("A", 0, 0), ElementsAre(10, 50));
    // Equal neighbours merge, equal values further apart do not: 100, 100, 200, 100 becomes 100,
    // 200, 100.
    EXPECT_THAT(Utility().GetFullSlotBetStructure("B"), ElementsAre(100, 200, 100));
    EXPECT_THAT(Utility().GetFullSlotBetStructure("unknown"), ElementsAre(0));
    EXPECT_THAT(Utility().GetKenoFullBetStructure("A"), ElementsAre(10, 50, 100, 3'000'000'000));
    // The 20 is from the first call; the later call with 0 has not replaced it.
    EXPECT_EQ(Utility().getPayMultiplier(), 20);

    EXPECT_THAT(Utility().GetKenoBetStructure("A", 0), IsEmpty());
    EXPECT_EQ(Utility().getPayMultiplier(), 1);
}

TEST_F(BetLadderTest, DefaultBetIsTheLastThatFitsTheBalance) {
    SetSheet("machineBetValues", kLadder);
    SetSheet("kenoBets", kLadder);

    // A tenth of 10,000 is 1,000, exactly 50 * 20. A tenth of 9,999 is 999.9, so the answer drops
    // to 10, which is also the floor when even 10 * 20 does not fit.
    EXPECT_EQ(Utility().GetDefaultBet("A", 10'000, 20), 50);
    EXPECT_EQ(Utility().GetDefaultBet("A", 9'999, 20), 10);
    EXPECT_EQ(Utility().GetDefaultBet("A", 100, 20), 10);
    EXPECT_EQ(Utility().GetDefaultBet("", 10'000, 7), 0);
    EXPECT_EQ(Utility().getPayMultiplier(), 20);
    EXPECT_EQ(Utility().GetKenoDefaultBet("A", 40'000'000'000), 3'000'000'000);
}

TEST_F(BetLadderTest, TableLimitsStopAtTheFirstRowAboveTheLevel) {
    SetSheet("table", R"([
        {"levels": 2, "betValues": 0, "chipValue": 5, "chips": 5},
        {"levels": 2, "betValues": 100, "chipValue": 50, "chips": 50, "defaultBetPercentage": 0.5},
        {"levels": 3, "betValues": 400, "chipValue": 200, "chips": 200, "defaultBetPercentage": 0.5},
        {"levels": 9, "betValues": 900, "chipValue": 500, "chips": 3000000000, "defaultBetPercentage": 0.5},
        {"levels": 1, "betValues": 950, "chipValue": 600, "chips": 600, "defaultBetPercentage": 0.5}])");
    const struct {
        std::int64_t level, coins, maxBet, maxChip, defaultBet;
    } kCases[] = {{1, 5000, 0, 1000, 0},
                  {3, 0, 400, 200, 100},
                  {3, 799, 400, 200, 100},
                  {3, 5000, 400, 200, 400},
                  {9, 1800, 950, 600, 900}};

    // Level 3 stops at the row for level 9, so the level 1 row behind it is not reached; level 9
    // passes both and gets 950. At a share of 0.5 a bet of 400 needs 800 coins, so 799 gives 100.
    for (const auto& expected : kCases) {
        SCOPED_TRACE(testing::Message() << "level " << expected.level << ", coins " << expected.coins);
        Record().level = expected.level;
        Record().coins = expected.coins;
        EXPECT_EQ(Utility().GetMaxBetValueForBlackjack("table"), expected.maxBet);
        EXPECT_EQ(Utility().GetMaxChipValueForBlackjack("table"), expected.maxChip);
        EXPECT_EQ(Utility().GetBlackjackDefaultBet("table"), expected.defaultBet);
    }
    EXPECT_THAT(Utility().GetBlackjackBetstructure("table"), ElementsAre(0, 100, 400, 900, 950));
    EXPECT_EQ(tree::Texts(Utility().GetChipsValueForBlackjack("table"))[3], "3000000000");
    EXPECT_EQ(Utility().GetBlackjackDefaultBet("missing"), 0);
}

} // namespace
