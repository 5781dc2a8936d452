/*
 * Sends machine events straight to a casino interface owned by the fixture and checks what comes
 * out: analytics lines in the queue and changed values in the player's record. Setup turns on
 * event queueing and fixes the coin balance, so the balance field of a line is known in advance.
 * Tests whose outcome depends on the kind of game first set the machine type and the active
 * machine, because the same event name is counted differently for each. Lines are then read back
 * by category, in the order they were queued.
 */
#include "casino/CasinoTypes.h"
#include "casino/WLCasinoInterface.h"
#include "casino/WLUtility.h"
#include "data/player/SunnyUserData.h"
#include "foundation/TreeReaders.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/QueuedEvents.h"

#include <algorithm>

using namespace tarnwick;
using namespace whitelabel;
using testing::ElementsAreArray;

namespace {

class WLCasinoInterfaceEventsTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        test::QueueAnalyticsEvents();
        // The expected lines carry this balance as "/5000/". Later checks also use it as the
        // cutting point between an event's own fields and the balances behind them.
        Record().ForceSetLocalCoins(5'000);
    }

    /// The queued events whose category is the given one, without the balances of the player.
    static std::vector<std::string> Events(const std::string& category) {
        std::vector<std::string> found;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. The slash keeps "economy" from also matching a longer category that begins
        // with the same letters.
        for (const std::string& line : test::QueuedEvents())
            if (line.rfind(category + '/', 0) == 0) found.push_back(line);
        return found;
    }

    // Sets both halves of what the tests vary: the type selects which statistics an event touches,
    // and the id is the key its count is stored under.
    static void PlayIn(TWMachineCategory type, const std::string& machineId) {
        Game().setCurrentMachineType(type);
        SetActiveMachine(machineId);
    }

    WLCasinoInterface casino;
};

TEST_F(WLCasinoInterfaceEventsTest, ASpendIsSplitIntoItsPaidAndFreeCoins) {
    struct Row {
        std::int64_t paid;
        std::int64_t spend;
        std::int64_t paidLeft;
        std::vector<std::string> reports;
    };
    // After the event's own fields come the coins, the experience and an empty last field. The
    // experience is read from the record because setup does not fix it.
    const std::string tail = "/5000/" + std::to_string(Record().GetXp()) + "/";
    const Row kRows[] = {
        {1000, 300, 700, {"economy/paid_sink_coins/Spin/300/bet/round" + tail}},
        {100,
         300,
         0,
         {"economy/paid_sink_coins/Spin/100/bet/round" + tail, "economy/free_sink_coins/Spin/200/bet/round" + tail}},
        {100, 100, 0, {"economy/paid_sink_coins/Spin/100/bet/round" + tail}},
        {0, 300, 0, {"economy/free_sink_coins/Spin/300/bet/round" + tail}},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::to_string(row.paid) + " paid, " + std::to_string(row.spend) + " spent");
        // The queue keeps growing across the rows, so only lines past this count belong to the
        // current spend.
        const std::size_t before = Events("economy").size();
        Record().ForceSetPaidCoins(row.paid);
        casino.TriggerMachineEventCoinSink("Spin", row.spend, "bet", "round");
        const std::vector<std::string> events = Events("economy");
        EXPECT_THAT(std::vector<std::string>(events.begin() + static_cast<long>(before), events.end()),
                    ElementsAreArray(row.reports));
        EXPECT_EQ(Record().paidCoins, row.paidLeft);
        // The caller debits the coins.
        EXPECT_EQ(Record().GetPrimaryCurrency(), 5'000);
        // The last bet is the whole spend, not its paid share: 300 in the second row, although
        // only 100 was paid.
        EXPECT_EQ(WLUtility::GetInstance()->getLastBet(), row.spend);
    }
}

TEST_F(WLCasinoInterfaceEventsTest, KenoDrawsAndPokerDealsAreCountedPerMachine) {
    PlayIn(TWMachineCategory::Keno, "K_Lucky");
    casino.TriggerMachineEvent("SPIN_GAME_XP_INC", 100, 0);
    EXPECT_EQ(tree::Int64(tree::Dictionary(Record().kenoStats, "kenoroom_draws"), "K_Lucky"), 1);
    // A repeat on the same machine must add to the stored count rather than start it again at 1.
    casino.TriggerMachineEvent("SPIN_GAME_XP_INC", 100, 0);
    EXPECT_EQ(tree::Int64(tree::Dictionary(Record().kenoStats, "kenoroom_draws"), "K_Lucky"), 2);
    EXPECT_GT(tree::Int64(Record().kenoStats, "first_played"), 0);
    EXPECT_EQ(tree::Text(Record().lastPlayedMachineDetails, "keno"), "K_Lucky");

    PlayIn(TWMachineCategory::Poker, "P_Jacks");
    casino.TriggerMachineEvent("SPIN_GAME_XP_INC", 100, 0);
    EXPECT_EQ(tree::Int64(tree::Dictionary(Record().pokerStats, "pokerroom_deals"), "P_Jacks"), 1);
    EXPECT_EQ(tree::Int64(Record().pokerStats, "first_played"), PlayerService().GetCurrentServerTime());
    EXPECT_EQ(tree::Text(Record().lastPlayedMachineDetails, "lastPlayed"), "P_Jacks");

    // Only the exact name is a played round.
    casino.TriggerMachineEvent("SPIN_GAME_XP_INC_BONUS", 100, 0);
    EXPECT_EQ(tree::Int64(tree::Dictionary(Record().pokerStats, "pokerroom_deals"), "P_Jacks"), 1);
}

TEST_F(WLCasinoInterfaceEventsTest, TableGamesKeepNoStatisticsOutsideTheLounge) {
    PlayIn(TWMachineCategory::Blackjack, "J_Classic");
    casino.TriggerMachineEvent("SPIN_GAME_XP_INC", 100, 0);
    // Blackjack outside the lounge must leave the slots statistics untouched. The same event with
    // the lounge flag set fills them in below.
    EXPECT_EQ(tree::Int64(Record().slotsStats, "first_played"), 0);

    GameDelegate().setIsGoldParlorActive(true);
    casino.TriggerMachineEvent("SPIN_GAME_XP_INC", 100, 0);
    GameDelegate().setIsGoldParlorActive(false);
    EXPECT_GT(tree::Int64(Record().slotsStats, "first_played"), 0);
}

TEST_F(WLCasinoInterfaceEventsTest, AWinNamedAnywhereInTheEventRaisesTheHighestWinOnly) {
    PlayIn(TWMachineCategory::Slots, "S_Sunny");
    // Unlike a played round, a win is recognised by text anywhere in the name. An equal 500 and a
    // lower 400 leave the record at 500, and the 501 below is the smallest win that can raise it.
    const std::pair<const char*, std::int64_t> kWins[] = {
        {"SPIN_GAME_WIN_AMOUNT", 500}, {"BIG_SPIN_GAME_WIN_AMOUNT_X", 500}, {"xSPIN_GAME_WIN_AMOUNT", 400}};
    for (const auto& [name, win] : kWins) casino.TriggerMachineEvent(name, win, 0);
    EXPECT_EQ(tree::Int64(Record().slotsStats, "highest_win"), 500);
    casino.TriggerMachineEvent("THE_SPIN_GAME_WIN_AMOUNT", 501, 0);
    EXPECT_EQ(tree::Int64(Record().slotsStats, "highest_win"), 501);

    // Bingo keeps no highest win.
    PlayIn(TWMachineCategory::Bingo, "B_Beach");
    // Far above the stored 501, so an unchanged value shows that the machine type blocked the
    // update and not the comparison.
    casino.TriggerMachineEvent("SPIN_GAME_WIN_AMOUNT", 9'000, 0);
    EXPECT_EQ(tree::Int64(Record().slotsStats, "highest_win"), 501);
}

TEST_F(WLCasinoInterfaceEventsTest, SourcesAndButtonsReportUnderTheirOwnNames) {
    casino.TriggerMachineEventCurrencySource(SourceType::Paid, "tertiary", "Shop", 30, "pack", "x");
    casino.TriggerMachineEventCurrencySource(SourceType::Paid, "gems", "Shop", 30, "pack", "x");
    casino.TriggerMachineEventCoinSource(SourceType::Free, "DailyBonus", 250, "day2", "");
    const std::vector<std::string> economy = Events("economy");
    // Three sources were triggered but only two lines are expected, because "gems" reports
    // nothing. The size must hold before the lines are read by index.
    ASSERT_EQ(economy.size(), 2u);
    // The app counts power-ups as its third currency.
    EXPECT_EQ(economy[0].substr(0, economy[0].find("/5000/")), "economy/paid_source_powerups/Shop/30/pack/x");
    EXPECT_EQ(economy[1].substr(0, economy[1].find("/5000/")), "economy/free_source_coins/DailyBonus/250/day2/");

    // Goes through eight button types, of which just two are expected to report: autospin and then
    // max bet.
    for (int type = 0; type <= 7; ++type)
        casino.TriggerMachineEventSlotButtonAction(static_cast<SlotButtonType>(type), "S_Sunny", 800, "");
    casino.TriggerMachineEventKenoMaxBetButtonAction("K_Lucky", 40);
    std::vector<std::string> actions = Events("slot_game_action");
    for (const std::string& line : Events("keno_game_action")) actions.push_back(line);
    ASSERT_EQ(actions.size(), 3u);
    // Autospin leaves the bet field empty although 800 was passed in, while max bet reports it.
    EXPECT_EQ(actions[0].substr(0, actions[0].find("/5000/")), "slot_game_action/autospin///S_Sunny/");
    EXPECT_EQ(actions[1].substr(0, actions[1].find("/5000/")), "slot_game_action/max_bet//800/S_Sunny/");
    EXPECT_EQ(actions[2].substr(0, actions[2].find("/5000/")), "keno_game_action/max_bet//40/K_Lucky/");
}

} // namespace
