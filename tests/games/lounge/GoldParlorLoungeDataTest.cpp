/*
 * Feeds lounge records through the JSON parser and advances their pots one update at a time,
 * checking the eased figures against worked values. A second test drives the number ticker by
 * itself, with a run of only two updates.
 */
#include "games/lounge/GoldParlorLoungeData.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"

#include <gmock/gmock.h>

namespace {

using goldparlor::GoldParlorManager;
using LoungeData = GoldParlorManager::LoungeData;
using Ticker = tarnwick::TWGPNumberIncrementer<long long>;
using Pots = std::pair<std::int64_t, std::int64_t>;

TEST(GoldParlorLoungeData, PotsJumpToTheServerAndEaseToWhereTheNextPollWillFindThem) {
    // Amounts come as numbers or as text, and both forms must be read. Keying by "name" is what
    // lets the records be fetched as "ruby" and "jade".
    EngineDictionary* lounges = tarnwick::TWBasicVO::GetVODictionary<LoungeData>(
        velisto::VLSJSONParser::ParseData(R"([{"name":"ruby","miniPotAmount":"1000","minIncPerSec":"2",
                                              "majorPotAmount":50000,"majorIncPerSec":"-100","playerCount":"7"},
                                             {"name":"jade"}])"),
        "name");
    ASSERT_EQ(lounges->Count(), 2);
    LoungeData& ruby = *tree::Object<LoungeData>(lounges, "ruby");
    EXPECT_EQ(ruby.playerCount, 7);
    EXPECT_EQ(std::make_pair(ruby.GetMinorPot(), ruby.GetMajorPot()), Pots(1000, 50000));

    // Halfway is sin 45 degrees of the way: 1000 + 20 * 0.7071 and 50000 - 1000 * 0.7071, cut towards zero.
    for (int i = 0; i < 300; ++i) ruby.UpdatePots();
    EXPECT_EQ(std::make_pair(ruby.GetMinorPot(), ruby.GetMajorPot()), Pots(1014, 49292));
    // The default interval of 10 s is reached on the 600th update, and exactly.
    for (int i = 300; i < 599; ++i) ruby.UpdatePots();
    EXPECT_EQ(ruby.GetMinorPot(), 1019); // 1000 + 20 * sin 89.85 degrees
    ruby.UpdatePots();
    EXPECT_EQ(std::make_pair(ruby.GetMinorPot(), ruby.GetMajorPot()), Pots(1020, 49000));
    // An update past the end of the run must not overshoot the target.
    ruby.UpdatePots();
    EXPECT_EQ(ruby.GetMinorPot(), 1020);

    // A record without amounts reads as zero.
    EXPECT_EQ(tree::Object<LoungeData>(lounges, "jade")->GetMinorPot(), 0);
    EXPECT_EQ(tree::Int64(ruby.GetAsDictionary(), "playerCount"), 7);
}

TEST(GoldParlorLoungeData, ANewTickerStandsStillAndAJumpKeepsTheRunGoing) {
    Ticker ticker(5);
    for (int i = 0; i < 40; ++i) ticker.Update();
    EXPECT_EQ(ticker.GetValue(), 5);

    ticker.UpdateTo(105, 2);
    ticker.Update();
    EXPECT_EQ(ticker.GetValue(), 75); // 5 + 100 * sin 45 degrees
    // The jump moves the starting value but leaves the target and the step count alone, so the
    // second of the two updates still lands on 105.
    ticker.ChangeStartingValue(0);
    ticker.Update();
    EXPECT_EQ(ticker.GetValue(), 105);
}

} // namespace
