/*
 * Records slot spins against a cleared dictionary and reads back the recent machines, the first
 * time played and the count for each machine.
 */
#include "casino/PlayStatistics.h"

#include "engine/base/Clock.h"
#include "foundation/TreeReaders.h"
#include "tests/support/UtilityTest.h"

using testing::ElementsAre;
using whitelabel::PlayStatistics;

namespace {

using PlayStatisticsTest = test::UtilityTest;

TEST_F(PlayStatisticsTest, SlotSpinsKeepTheFirstTimeTheLastTwoMachinesAndTheirCounts) {
    EngineDictionary* stats = Record().slotsStats;
    stats->Clear();
    PlayStatistics statistics(Record());
    const std::int64_t start = engine::Clock::Seconds();

    for (const char* machine : {"S_A", "S_B", "S_A"}) statistics.RecordSlotSpin(machine);
    // The second spin on S_A moves it to the end instead of listing it twice, so S_B is the older
    // one and drops out when S_C arrives.
    EXPECT_THAT(tree::Texts(stats, "last_played"), ElementsAre("S_B", "S_A"));
    // Moves the clock on so that a first_played overwritten by the later spin would differ from
    // start.
    engine::Clock::Advance(std::chrono::seconds(60));
    statistics.RecordSlotSpin("S_C");

    EXPECT_THAT(tree::Texts(stats, "last_played"), ElementsAre("S_A", "S_C"));
    EXPECT_EQ(tree::Int64(stats, "first_played"), start);
    EXPECT_EQ(tree::Int(tree::Dictionary(stats, "slotmachine_spins"), "S_A"), 2);
    EXPECT_EQ(tree::Text(Record().lastPlayedMachineDetails, "slots"), "S_C");
}

} // namespace
