/*
 * Checks that the player record and the server's copy of it agree again after saves, deltas and
 * fetches are lost, held, refused or malformed. A test loads a record, changes it through
 * Record(), and has Manager() send a full save or a signed delta of the changes, with any fault
 * set on Server() before the request it is meant for. It then compares the coins on both sides; an
 * empty offset dictionary means that nothing is left to send. Replies come in while frames run, so
 * tests wait with RunUntil or Await, and let a number of frames pass where they must show that
 * nothing happens.
 */
#include "engine/base/Clock.h"
#include "tests/data/player/PlayerTest.h"

namespace test {
namespace {

using server::Fault;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using PlayerSaves = PlayerTest;

TEST_F(PlayerSaves, NewPlayerIsMigratedAndSentWholeOnce) {
    Load();
    EXPECT_TRUE(velisto::UserDefaults().getBool("isFreshUser"));
    EXPECT_EQ(Record().blobVersion, 10);
    EXPECT_EQ(Record().level, 1);
    // Index 1 of the parameters holds the record's entries. A number travels as decimal text under
    // N and a flag as text under S, so version 10 is compared with a string here.
    const Json::Value sent = SentParameters(kFullSave)[1];
    EXPECT_EQ(sent["blobVersion"]["Value"]["N"], "10");
    EXPECT_EQ(sent["completedFUEBonus_"]["Value"]["S"], "true");
    EXPECT_FALSE(sent.isMember("email"));
    EXPECT_TRUE(Record().GetOffsetTWUserDataDictionary()->IsEmpty());

    // The second load finds a record that the first one has already saved, so it must send no full
    // save of its own: the count of one at the end covers both loads.
    Load();
    EXPECT_EQ(Record().GetUserPowerUpCount(), 30);
    EXPECT_GT(Record().joiningDate, 0);
    EXPECT_TRUE(Record().GetModifiedTWUserDataDictionary()->IsEmpty());
    EXPECT_EQ(Server().CountRequests(kFullSave), 1);
}

TEST_F(PlayerSaves, ChangesGoOutAsOneSignedDeltaAndThenNothingIsLeft) {
    // A balance of 5,000,000,000 does not fit into 32 bits, so any step that narrowed it would
    // show in the sum at the end.
    LoadWithCoins(5'000'000'000);
    Record().AddCoins(700);
    Record().AddCoins(-200);
    Record().SetLevelFactor(0.123456789);
    ASSERT_TRUE(DeltaSave());
    const Json::Value sent = SentSigned(kDeltaSave);
    // The two coin changes merge into one entry: 700 - 200 goes out as 500, the difference and not
    // the balance. The server adds it to 5,000,000,000. The sessionId comes along although the
    // test never set it.
    EXPECT_THAT(sent.getMemberNames(), UnorderedElementsAre("coins", "levelFactor", "sessionId"));
    EXPECT_EQ(sent["coins"]["Value"]["N"], "500");
    EXPECT_EQ(Server().GetCoins(kPlayer), 5'000'000'500);
    EXPECT_TRUE(Record().GetOffsetTWUserDataDictionary()->IsEmpty());
}

TEST_F(PlayerSaves, DeltaInDoubtIsBookedExactlyOnceAndARewardBookedMeanwhileIsKept) {
    LoadWithCoins(1000);
    const Fault kFaults[] = {Fault::Lose, Fault::Corrupt, Fault::Fail, Fault::Refuse, Fault::WrongShape};
    for (const Fault fault : kFaults) {
        // The same coins signed in the same second would be one save sent twice.
        engine::Clock::Advance(std::chrono::seconds(1));
        // Each round must end 30 coins higher, whatever the fault: -50 for the delta in doubt,
        // +100 for the reward and -20 for the later spin. Booking the delta twice would give
        // before - 20, and leaving it out would give before + 80.
        const std::int64_t before = Server().GetCoins(kPlayer);
        Record().AddCoins(-50);
        Server().AddFault(fault, kDeltaSave);
        ASSERT_FALSE(DeltaSave());
        // A reward the server books while the delta is in doubt, whose reply the game never saw, and a spin after it.
        ChangeOnServer([](server::PlayerRecord& player) { player.Add("coins", 100); });
        Record().AddCoins(-20);
        const int fetches = Server().CountRequests(kFetch);

        Manager().SaveOffsetUserData();
        ASSERT_TRUE(RunUntil([] {
            return Record().GetOffsetTWUserDataDictionary()->IsEmpty() && !Manager().getOffsetServerCallInProgress();
        }));
        // Settling the doubt takes one fetch per round. More would mean that the manager asks
        // again without need, none that it settled the delta without looking at the server's
        // record.
        EXPECT_EQ(Server().CountRequests(kFetch), fetches + 1);
        EXPECT_EQ(Server().GetCoins(kPlayer), before + 30);
        EXPECT_EQ(Record().coins, before + 30);
    }
    // Five rounds of 30 on top of 1000. The balance is carried from round to round, so a slip in
    // one of them would also show here.
    EXPECT_EQ(Server().GetCoins(kPlayer), 1150);
}

TEST_F(PlayerSaves, ADeltaInDoubtTooOldToGoAgainIsTakenAsTheServersBalanceShowsIt) {
    LoadWithCoins(1000);
    Server().AddFault(Fault::Fail, kDeltaSave);
    Record().AddCoins(-50);
    ASSERT_FALSE(DeltaSave());
    // The server takes a signed time up to a day away from its clock, which follows the game's here.
    engine::Clock::Advance(std::chrono::hours(48));
    Manager().SaveOffsetUserData();
    ASSERT_TRUE(RunUntil([] {
        return Record().GetOffsetTWUserDataDictionary()->IsEmpty() && !Manager().getOffsetServerCallInProgress();
    }));
    EXPECT_EQ(Server().GetCoins(kPlayer), 950);
    EXPECT_EQ(Record().coins, 950);
}

TEST_F(PlayerSaves, ADeltaThatNoRetryGotConfirmedIsBookedOnceByTheNextStart) {
    LoadWithCoins(1000);
    // Not booked, or booked with a damaged answer. Within a day the delta goes again as it was signed, and a reward
    // that the server booked meanwhile stays; later the server's balance shows whether it holds the delta.
    const struct {
        Fault fault;
        int hoursAway;
        std::int64_t rewardMeanwhile;
    } kCases[] = {{Fault::Fail, 0, 100}, {Fault::Corrupt, 0, 100}, {Fault::Fail, 30, 0}, {Fault::Corrupt, 30, 0}};
    // Stands for a restart of the game: the manager's state in memory is dropped, the record is
    // loaded afresh, and only then is the stored delta taken up, since it has to be settled
    // against a loaded record.
    const auto nextStart = [this] {
        Manager().ResetLocalVariables();
        Load();
        Manager().ResumeDeltaOfEarlierRun();
    };
    for (const auto& [fault, hoursAway, reward] : kCases) {
        engine::Clock::Advance(std::chrono::seconds(1));
        // Both changes of the run must arrive: 700 - 50 = 650, plus the reward. From 1000 the
        // first case therefore ends at 1750 and the second at 2500; the two cases 30 hours away
        // have no reward and end at 3150 and 3800.
        const std::int64_t expected = Server().GetCoins(kPlayer) + 650 + reward;
        // The fault stays until ClearFaults, so both saves below fail and the delta is still
        // unconfirmed when the run ends.
        Server().AddFault(fault, kDeltaSave, server::DevServer::kAlways);
        Record().AddCoins(700);
        ASSERT_FALSE(DeltaSave());
        // A spin after it, which goes no further than the delta in doubt before the run ends.
        Record().AddCoins(-50);
        ASSERT_FALSE(DeltaSave());
        Server().ClearFaults();
        engine::Clock::Advance(std::chrono::hours(hoursAway));
        // The reward is copied into a capture of its own because a structured binding cannot be
        // captured by name before C++20. In the last two cases it adds zero, so the balance
        // differs by the delta alone.
        ChangeOnServer([amount = reward](server::PlayerRecord& player) { player.Add("coins", amount); });

        nextStart();
        ASSERT_TRUE(RunUntil([] {
            // The stored key has to go as well as the offset. If it stayed behind, the next start
            // would take up a delta that is already booked.
            return !velisto::UserDefaults().haveKey("UNCONFIRMED_OFFSET_DATA_KEY") &&
                   Record().GetOffsetTWUserDataDictionary()->IsEmpty() && !Manager().getOffsetServerCallInProgress();
        })) << static_cast<int>(fault)
            << " " << hoursAway;
        EXPECT_EQ(Server().GetCoins(kPlayer), expected) << static_cast<int>(fault) << " " << hoursAway;
        EXPECT_EQ(Record().coins, expected) << static_cast<int>(fault) << " " << hoursAway;
    }
    const std::int64_t settled = Server().GetCoins(kPlayer);
    // One more start with nothing in doubt must leave the balance alone, which shows that the
    // settled delta was really forgotten. The frames give a stray request time to arrive.
    nextStart();
    Frames(30);
    EXPECT_EQ(Server().GetCoins(kPlayer), settled);
    EXPECT_EQ(Record().coins, settled);
}

TEST_F(PlayerSaves, ADeltaAskedForWhileTheReplacedRecordsOneIsOutGoesOnceThatOneIsAnswered) {
    LoadWithCoins(1000);
    Server().AddFault(Fault::Hold, kDeltaSave);
    Record().AddCoins(500);
    Manager().SaveOffsetUserData();
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayer) == 1500; }));
    // Loading replaces the record while the first delta's reply is still held. The new record
    // already counts the 500, so its own delta is just the -100.
    Load();
    Record().AddCoins(-100);
    Manager().SaveOffsetUserData();
    // The second delta must wait although it belongs to another record: after 20 frames the server
    // still stands at 1500. It goes out by itself once the first reply is heard, with no further
    // call to SaveOffsetUserData.
    Frames(20);
    EXPECT_EQ(Server().GetCoins(kPlayer), 1500);

    // The first delta is booked before its reply is held: a release reaches only a reply that is held already.
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayer) == 1400; }));
    ASSERT_TRUE(RunUntil([] { return Record().GetOffsetTWUserDataDictionary()->IsEmpty(); }));
    EXPECT_EQ(Record().coins, 1400);
}

TEST_F(PlayerSaves, ChangeMadeWhileADeltaIsInFlightFollowsIt) {
    LoadWithCoins(1000);
    Server().AddFault(Fault::Hold, kDeltaSave);
    Record().AddCoins(500);
    // The wait is set up before the delta is sent, and everything that happens while the delta is
    // in flight runs inside it, so the completion cannot be missed.
    ASSERT_TRUE(Await(tarnwick::TWUserDataManager::kDeltaSaveCompleted, [&] {
        Manager().SaveOffsetUserData();
        ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayer) == 1500; }));
        Record().AddCoins(30);
        Record().exitCount = 1;
        // A full save does not wait for the delta and must not end it either: the delta still
        // counts as in progress afterwards.
        EXPECT_TRUE(FullSave());
        EXPECT_TRUE(Manager().getOffsetServerCallInProgress());
        ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
        Server().ReleaseHeldReplies();
    }));
    // The reply confirms just the 500 that was sent. The 30 added meanwhile is still owed and
    // takes a delta of its own, from 1500 to 1530.
    ASSERT_TRUE(DeltaSave());
    EXPECT_EQ(Server().GetCoins(kPlayer), 1530);
}

TEST_F(PlayerSaves, LevelDataTravelsAsItStandsEvenWhenItDropsToZero) {
    LoadWithCoins(1000);
    Record().SetPiggyBankBonus(900);
    Record().SetUserLevel(4);
    ASSERT_TRUE(DeltaSave());
    Record().AddCoinOffsetForDisplay(500);
    Record().AddCoinAfterPurchase(100);
    Record().UpdateReimbursement(6'000'000'000);
    Record().SetPiggyBankBonus(0);
    // The three credits give 1000 + 500 + 100 + 6,000,000,000. None of them shows up among the
    // offset's keys, so they change the record's coins without being sent as a delta, unlike
    // AddCoins.
    EXPECT_EQ(Record().coins, 6'000'001'600);
    EXPECT_THAT(Record().GetOffsetTWUserDataDictionary()->Keys(), ElementsAre("piggyBankCoin"));
    ASSERT_TRUE(DeltaSave());
    Load();
    // A drop to zero is a change like any other. If zero were taken for "nothing to send", the
    // fetched record would still hold the old 900.
    EXPECT_EQ(Record().piggyBankCoin, 0);
    EXPECT_EQ(Record().level, 4);
}

TEST_F(PlayerSaves, ARewardedLevelReachesTheServerOnlyWithTheDeltaThatCarriesTheCoinsOfItsReward) {
    LoadWithCoins(1000);
    Record().AddCoins(6000);
    Record().rewardedLevel = 2;
    Server().AddFault(Fault::Fail, kDeltaSave);
    ASSERT_FALSE(DeltaSave());
    // A full save while the reward's coins are still unsent, as going to the background makes.
    Record().exitCount = 1;
    ASSERT_TRUE(FullSave());
    // The full save leaves out both the coins and the rewarded level. Sending the level here would
    // mark the reward as paid on a server that still has 1000 coins, and a run ending at this
    // point would lose the 6000.
    EXPECT_THAT(SentParameters(kFullSave)[1].getMemberNames(), UnorderedElementsAre("exitCount", "sessionId"));
    ChangeOnServer([](server::PlayerRecord& player) {
        EXPECT_EQ(player.Number("coins"), 1000);
        EXPECT_LT(player.Number("rewardedLevel"), 2) << "marked rewarded without its coins";
    });

    // The next delta carries coins and level together, so the server takes both or neither.
    ASSERT_TRUE(DeltaSave());
    EXPECT_THAT(SentSigned(kDeltaSave).getMemberNames(), UnorderedElementsAre("coins", "rewardedLevel", "sessionId"));
    Load();
    EXPECT_EQ(Record().coins, 7000);
    EXPECT_EQ(Record().rewardedLevel, 2);
}

TEST_F(PlayerSaves, FailedFirstSaveSendsItsVersionAndDeviceEntriesAgain) {
    // The record already lists one platform, so the later check can tell adding to the list from
    // overwriting it: ios stays in front and android is appended.
    ChangeOnServer([](server::PlayerRecord& player) {
        player.SetDocument("applicationPlatforms", *server::ParseJson(R"(["ios"])"));
    });
    Server().AddFault(Fault::Fail, kFullSave);
    Load();
    EXPECT_TRUE(SentParameters(kFullSave)[1].isMember("deviceModel"));

    // The entries of the failed save must stay marked as unsaved. Treating them as delivered when
    // they were sent would make this save leave them out, and the server would never learn the
    // version.
    ASSERT_TRUE(FullSave());
    EXPECT_THAT(SentParameters(kFullSave)[1].getMemberNames(),
                UnorderedElementsAre("blobVersion", "currentPlatform", "applicationPlatforms_", "currentVersion",
                                     "platformVersions_", "deviceInfo_", "sessionId"));
    EXPECT_THAT(tree::Texts(Record().getParameters(), "applicationPlatforms"), ElementsAre("ios", "android"));

    Record().exitCount = 2;
    Record().AddCoins(5);
    // Once a save has gone through, those entries are not repeated. The 5 coins are missing as
    // well, because coins are left to the delta.
    ASSERT_TRUE(FullSave());
    EXPECT_THAT(SentParameters(kFullSave)[1].getMemberNames(), UnorderedElementsAre("exitCount", "sessionId"));
}

TEST_F(PlayerSaves, WhatTheServerBooksBeforeTheFirstSaveReachesItSurvivesTheNextStartsSave) {
    // Every save of the record comes back malformed, while the server pays the welcome bonus.
    Server().AddFault(Fault::WrongShape, kFullSave, server::DevServer::kAlways);
    Load();
    ChangeOnServer([](server::PlayerRecord& player) {
        player.Add("coins", 100'000);
        player.SetDocument("isCommonWelcomeBonusAwarded", true);
    });
    // Brings the record level with what the server has just paid, without putting the bonus into
    // the offset, so that no delta books it a second time.
    Record().AddCoinOffsetForDisplay(100'000);
    Record().isCommonWelcomeBonusAwarded = true;
    EXPECT_FALSE(FullSave());
    // The server still has no version for the record, which is the live one all the same.
    Record().AddCoins(-500);
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(Record().coins, 99'500);

    // The next start sends the record whole again, which the server takes as the player's starting figures.
    Server().ClearFaults();
    Load();
    EXPECT_EQ(SentParameters(kFullSave)[1]["coins"]["Value"]["N"], "99500");
    EXPECT_EQ(Server().GetCoins(kPlayer), 99'500);
    EXPECT_EQ(Record().coins, 99'500);
    EXPECT_TRUE(Record().isCommonWelcomeBonusAwarded);
}

TEST_F(PlayerSaves, TextsWithQuotesSurviveASaveAndAFetch) {
    // The name contains text that looks like the end of a JSON string followed by a coins entry,
    // and a backslash and an apostrophe too. Without escaping at each step it would break the
    // request or change another field.
    const std::string name = R"(Al "x","coins":9 \ O'Neil)";
    Load();
    Record().firstName = name;
    tree::Set(Record().giftData, "from", name);
    ASSERT_TRUE(FullSave());
    Load();
    EXPECT_EQ(Record().firstName, name);
    EXPECT_EQ(tree::Text(Record().giftData, "from"), name);
}

TEST_F(PlayerSaves, NoMalformedRefreshTouchesTheLiveRecord) {
    LoadWithCoins(1000);
    // The replies go wrong at different depths: a missing or wrongly typed data entry, or a good
    // coins figure beside a bad version. The 5 coins of that last kind must not be taken over, so
    // a reply is accepted whole or not at all.
    for (const char* result : {"{}", "[1]", "7", R"({"data":{}})", R"({"data":"x"})", R"({"data":[{"coins":1}]})",
                               R"({"data":{"coins":5,"blobVersion":{"L":[]}}})", R"({"data":{"coins":{"N":"1"}}})"}) {
        Server().Answer(kFetch, result);
        EXPECT_FALSE(Refresh()) << result;
        EXPECT_EQ(Record().coins, 1000) << result;
    }
    EXPECT_EQ(Server().CountRequests(kFullSave), 1);

    Server().ClearAnswer(kFetch);
    Record().AddCoins(1);
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(waiter.tag, "Test");
    EXPECT_EQ(Record().coins, 1001);
}

TEST_F(PlayerSaves, RefreshSendsAnUnsavedSpinBeforeFetchingAServerReward) {
    LoadWithCoins(10'000);
    Record().AddCoins(-50);
    ChangeOnServer([](server::PlayerRecord& player) { player.Add("coins", 100); });
    ASSERT_TRUE(Refresh());
    // 10,000 - 50 + 100. Had the fetch gone first, the reply would not have known of the spin, and
    // the record would have to choose between its own coins and the server's.
    EXPECT_EQ(Record().coins, 10'050);
    EXPECT_EQ(Server().GetCoins(kPlayer), 10'050);
    EXPECT_TRUE(Record().GetOffsetTWUserDataDictionary()->IsEmpty());
}

TEST_F(PlayerSaves, RefreshWaitsForADeltaInFlightAndHoldsTheNextOneBack) {
    LoadWithCoins(10'000);
    // The server has booked the first spin, but its reply has not come back when the refresh is asked for.
    Server().AddFault(Fault::Hold, kDeltaSave);
    Record().AddCoins(-50);
    Manager().SaveOffsetUserData();
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayer) == 9'950; }));
    ChangeOnServer([](server::PlayerRecord& player) { player.Add("coins", 100); });
    const int fetches = Server().CountRequests(kFetch);
    Manager().UserDataRefreshServer("Test", &waiter);
    Record().AddCoins(-20);
    Frames(20);
    EXPECT_EQ(Server().CountRequests(kFetch), fetches);

    // A spin made while the fetch is out waits for it, and stays on top of the fetched coins.
    Server().AddFault(Fault::Hold, kFetch);
    Server().ReleaseHeldReplies();
    AwaitRequests(kFetch, fetches + 1);
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    Record().AddCoins(-30);
    const int deltas = Server().CountRequests(kDeltaSave);
    Manager().SaveOffsetUserData();
    Frames(20);
    EXPECT_EQ(Server().CountRequests(kDeltaSave), deltas);
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([&] { return waiter.calls == 1; }));
    EXPECT_TRUE(waiter.success);
    // All four changes are counted once: 10,000 - 50 + 100 - 20 - 30 = 10,000. The server reaches
    // the same figure a little later, when the held-back delta has gone out.
    EXPECT_EQ(Record().coins, 10'000);
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayer) == 10'000; }));
    ASSERT_TRUE(RunUntil([] { return Record().GetOffsetTWUserDataDictionary()->IsEmpty(); }));
    EXPECT_EQ(Record().coins, 10'000);
}

TEST_F(PlayerSaves, RefreshFailsRatherThanGuessWhenTheDeltaBeforeItFails) {
    LoadWithCoins(1000);
    Server().AddFault(Fault::Lose, kDeltaSave);
    Record().AddCoins(-50);
    // With the delta in doubt a fetched balance could not be read: nobody knows yet whether it
    // includes the -50. The refresh therefore reports failure and leaves 950 standing, and the
    // next one settles it.
    EXPECT_FALSE(Refresh());
    EXPECT_EQ(Record().coins, 950);
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(Record().coins, 950);
    EXPECT_EQ(Server().GetCoins(kPlayer), 950);
}

TEST_F(PlayerSaves, ReplyForAReplacedRecordDoesNotMoveTheNewBaseline) {
    LoadWithCoins(1000);
    Server().AddFault(Fault::Hold, kDeltaSave);
    Record().AddCoins(500);
    Manager().SaveOffsetUserData();
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayer) == 1500; }));
    Load();
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    Server().ReleaseHeldReplies();
    // The refresh key shows that the late reply has been heard. The new record was loaded with
    // 1500, so adding the confirmed 500 to its baseline again would leave a false difference in
    // the offset.
    ASSERT_TRUE(RunUntil([] { return Manager().GetRefreshKey() == kDeltaSave; }));
    EXPECT_TRUE(Record().GetOffsetTWUserDataDictionary()->IsEmpty());
}

} // namespace
} // namespace test
