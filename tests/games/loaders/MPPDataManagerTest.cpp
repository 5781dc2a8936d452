/*
 * Tests the poker bet data: which bets a sheet yields, which of them is the default and the
 * maximum for a player, and when a level-up announces a higher maximum. The getters take no sheet
 * name, so each test first reads a bet structure and then asks for the bets. The last test covers
 * how a category text is turned into a poker variant.
 */
#include "games/loaders/MPPDataManager.h"

#include "casino/CasinoAccess.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/PokerMachineLoader.h"
#include "tests/games/loaders/LoaderTest.h"

using whitelabel::CurrentHTMLGameType;
using whitelabel::MPPDataManager;

namespace {

class PokerDataTest : public test::LoaderTest {
protected:
    static MPPDataManager& Poker() { return *MPPDataManager::GetInstance(); }
};

TEST_F(PokerDataTest, DefaultAndMaximumBetsFollowBalanceAndLevel) {
    SetSheet("pokerBets",
             R"([{"value": 100, "upperBound": 0.5, "level": 1}, {"value": 200, "upperBound": 0.2, "level": 5},
                             {"value": 500, "upperBound": 0.1, "level": 10}])");
    // With 1000 coins at level 10, the shares allow 500, 200 and 100 coins for bets of 100, 200
    // and 500, so 200 is the highest that fits and the default. The maximum follows the level
    // alone and is 500. At level 4 just the first bet is open. With 10 coins no bet fits its
    // share, and the lowest is used.
    const std::tuple<std::int64_t, long, std::int64_t, std::int64_t> kRows[] = {
        {1000, 10, 200, 500}, {1000, 4, 100, 100}, {10, 1, 100, 100}};
    for (const auto& [coins, level, defaultBet, maxBet] : kRows) {
        Record().coins = coins;
        Record().level = level;
        Poker().GetBetStructure("pokerBets", CurrentHTMLGameType::MultiStrike);
        EXPECT_EQ(Poker().GetDefaultBet(), defaultBet) << coins << " coins at level " << level;
        EXPECT_EQ(Poker().GetMaxBet(), maxBet) << coins << " coins at level " << level;
    }
}

TEST_F(PokerDataTest, LadderDropsNeighbouringRepeatsAndKeepsLargeBets) {
    // The second 100 repeats its neighbour and goes, while the last one stays because 3000000000
    // stands between them. That amount is above the 32-bit signed limit of 2147483647, so it is
    // read as 64 bits.
    SetSheet("pokerBets", R"([{"value": 100}, {"value": 100}, {"value": 3000000000}, {"value": 100}])");
    const Ref<EngineArray> ladder = Poker().GetBetStructure("pokerBets", CurrentHTMLGameType::MultiPlay);
    ASSERT_EQ(tree::Count(ladder), 3);
    EXPECT_EQ(tree::Int64(tree::At(ladder, 1)), 3000000000);

    const Ref<EngineArray> classic = Poker().GetBetStructure("pokerBets", CurrentHTMLGameType::ClassicPoker);
    const EngineDictionary* table = tree::Dictionary(tree::At(classic, 0));
    EXPECT_EQ(tree::Texts(table, "ante"), (std::vector<std::string>{"100", "3000000000", "100"}));
    EXPECT_EQ(tree::Text(table, "ante_limit"), "100");
    EXPECT_EQ(tree::Count(Poker().GetFreeRideProbability("")), 0);
}

TEST_F(PokerDataTest, LevelUpRaisesTheMaximumOnce) {
    SetSheet("pokerBets", R"([{"value": 100, "level": 1}, {"value": 500, "level": 10}])");
    Record().level = 1;
    Poker().GetBetStructure("pokerBets", CurrentHTMLGameType::MultiStrike);
    // Called for its effect: it settles the maximum at level 1, against which the update then sees
    // a rise.
    Poker().GetMaxBet();
    Record().level = 10;
    Poker().UpdateMaxBet();
    EXPECT_EQ(Poker().getNewMaxBet(), 500);
    // Clearing the value lets the second update show whether it announces the same rise again.
    Poker().setNewMaxBet(0);
    Poker().UpdateMaxBet();
    EXPECT_EQ(Poker().getNewMaxBet(), 0) << "the same level raised it again";
}

TEST_F(PokerDataTest, VariantIsTheFirstCodeFound) {
    // "xMSPTx" also contains "MSP", which by itself gives MultiStrike in the next row, so the
    // longer code has to be tried first. "JOB" holds none of the other rows' codes and comes out
    // as MultiStrike.
    const std::pair<const char*, CurrentHTMLGameType> kRows[] = {
        {"xMSPTx", CurrentHTMLGameType::MultiStrikeTrio}, {"MSP_2", CurrentHTMLGameType::MultiStrike},
        {"MPP", CurrentHTMLGameType::MultiPlay},          {"CP", CurrentHTMLGameType::ClassicPoker},
        {"DOD", CurrentHTMLGameType::DoubleOrNothing},    {"JOB", CurrentHTMLGameType::MultiStrike}};
    for (const auto& [category, variant] : kRows) {
        EXPECT_EQ(whitelabel::PokerMachineLoader::VariantOf(category), variant) << category;
    }
}

} // namespace
