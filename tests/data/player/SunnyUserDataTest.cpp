/*
 * Checks how the player's record is migrated, merged, counted and saved, together with the
 * segmentation and the gift store that work on it. Some tests feed dictionaries straight into a
 * record, while others go through Load and a save so that the server's copy takes part. Record()
 * returns the current record, so after a second Load the checks see a new object filled from the
 * server, not the one changed before. Local state that has to outlive a record passes through the
 * user defaults, and sheets are set before the calls that read them.
 */
#include "core/TWMachineCategory.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/MobileDefaultsVO.h"
#include "data/player/TWUserSessionData.h"
#include "data/player/UDUnlockedGiftsManager.h"
#include "data/player/UserSegmentation.h"
#include "engine/base/Clock.h"
#include "tests/data/player/PlayerTest.h"

namespace test {
namespace {

using sunnyCove::UDDataType;
using sunnyCove::UDUnlockedGiftsManager;
using testing::ElementsAre;
using testing::Pair;
using velisto::UserDefaults;
using PlayerRecords = PlayerTest;

TEST_F(PlayerRecords, MigrationWritesOnlyTheStepsThatAreMissing) {
    // A step runs only for records older than it. Version 9 misses just the last step and loses
    // the tournament; 0 and 7 also lose the tooltip flag; 10 loses nothing. A negative version
    // keeps its fields as well, yet ends at 10 like the rest.
    const struct {
        int version;
        std::int64_t coins;
        bool keepsTooltip;
        bool keepsTournament;
    } kCases[] = {
        {0, 50, false, false}, {7, 50, false, false}, {9, 50, true, false}, {10, 50, true, true}, {-1, 50, true, true}};
    for (const auto& [version, coins, keepsTooltip, keepsTournament] : kCases) {
        const auto record = MakeRef<sunnyCove::SunnyUserData>();
        EngineDictionary* stored =
            Tree(R"({"coins":50,"isSubscriptionToolTipShown":true,"lastPlayedTournamentID":"t"})");
        tree::Set(stored, "blobVersion", version);
        record->InitWithDictionary(stored);
        record->InitUserData();
        EXPECT_EQ(record->blobVersion, 10) << version;
        EXPECT_EQ(record->coins, coins) << version;
        EXPECT_EQ(record->isSubscriptionToolTipShown, keepsTooltip) << version;
        EXPECT_EQ(record->lastPlayedTournamentID == "t", keepsTournament) << version;
    }
}

TEST_F(PlayerRecords, NewPlayersPowerUpsComeFromTheSettings) {
    // Without the sheet the value falls back to zero.
    EXPECT_EQ(sunnyCove::MobileDefaultsVO::Current()->getSpnder(), 0);
    // The count is given as text and must still be read as 4. Of the two rows the first is used,
    // so the spender value is 2.5 and not 9. The sheet has to be there before Load, which hands
    // out a new player's power-ups.
    SetSheet("mobileDefaults", R"([{"initialPowerUp":{"powerItem2":"4"},"spender":2.5},{"spender":9}])");
    Load();
    EXPECT_EQ(Record().GetUserPowerUpCount(), 4);
    EXPECT_EQ(sunnyCove::MobileDefaultsVO::Current()->getSpnder(), 2.5);
}

TEST_F(PlayerRecords, DictionariesMergeAndArraysAreReplaced) {
    Record().SetTWUserDataVariables(Tree(R"({"giftData":{"a":{"x":1},"b":[1,2],"c":{}},"rewards":[1]})"));
    // "a" exists on both sides as a dictionary and gains a key, the array "b" is replaced whole,
    // and "c" changes its type from dictionary to text. This update does not mention the rewards,
    // which are empty afterwards.
    Record().SetTWUserDataVariables(Tree(R"({"giftData":{"a":{"y":2},"b":[3],"c":"text"}})"));
    EXPECT_THAT(tree::Dictionary(Record().giftData, "a")->Keys(), ElementsAre("x", "y"));
    EXPECT_THAT(tree::Texts(Record().giftData, "b"), ElementsAre("3"));
    EXPECT_EQ(tree::Text(Record().giftData, "c"), "text");
    EXPECT_TRUE(Record().rewards->IsEmpty());
}

TEST_F(PlayerRecords, SlotMachinesCountFromTheirLevelAndVersionOnThisStore) {
    // No machine data has been set yet, and that has to count as zero.
    EXPECT_EQ(Record().GetNumberOfSlotMachinesUnlocked(), 0u);
    tarnwick::TWGameDataManager::GetInstance()->setMachineData(Tree(R"({"MachineConfig":{"machine":[
        {"machine_levelRequired":0,"machine_iOSVersion":9999}, {"machine_levelRequired":1},
        {"machine_androidVersion":9999}]}})"));
    EXPECT_EQ(Record().GetNumberOfSlotMachinesUnlocked(), 1u);
}

TEST_F(PlayerRecords, CasinoRecordKeepsItsOwnFormat) {
    const auto record = MakeRef<whitelabel::WLUserData>();
    record->InitWithDictionary(Tree(R"({"coins":1000,"xp":9})"));
    record->InitUserData();
    EXPECT_EQ(record->blobVersion, 1);
    // The stored xp of 9 does not survive the initialisation of this record.
    EXPECT_EQ(record->xp, 0);

    record->AddCoins(-250);
    record->AddEnergy(3);
    // The xp change shows up neither among the modified fields nor among the offsets below.
    record->UpdateAndSyncLocalXp(20);
    record->setLastBetForAristocrat(5);
    EXPECT_THAT(record->GetModifiedTWUserDataDictionary()->Keys(),
                ElementsAre("coins", "energy", "_lastBetForAristocrat"));
    // Offsets hold amounts to add, not totals: -250 for the coins, where the modified fields
    // describe the new state. The last bet is no amount and is therefore missing here.
    EngineDictionary* offsets = record->GetOffsetTWUserDataDictionary();
    EXPECT_THAT(offsets->Keys(), ElementsAre("coins", "energy"));
    EXPECT_EQ(tree::Int(offsets, "coins"), -250);
    // Handing back the same amounts settles them, so no offsets remain. The paid energy was not
    // pending and is taken into the record as it is.
    record->UpdateOffsetUserDataDictionary(Tree(R"({"coins":-250,"energy":3,"paidEnergy":2})"));
    EXPECT_TRUE(record->GetOffsetTWUserDataDictionary()->IsEmpty());
    EXPECT_EQ(tree::Int(record->getParameters(), "paidEnergy"), 2);
}

TEST_F(PlayerRecords, UnlockWordsHoldThirtyTwoMachinesEach) {
    // Covers both ends of the first word, the start of the second, the end of the seventh (223 = 6
    // * 32 + 31), the first index after that, and negative ones, which must set no bit.
    for (int index : {0, 31, 32, 223, 224, -1, -40}) Record().SetMachineUnlock(index);
    // Takes a machine's index, not a word's number. Machines 0 and 31 give 1 + 2^31 = 2147483649,
    // which does not fit a signed 32-bit integer.
    EXPECT_EQ(Record().GetMachineUnlockValueFor(0), 2147483649);
    EXPECT_EQ(Record().GetMachineUnlockValueFor(32), 1);
    EXPECT_EQ(Record().GetMachineUnlockValueFor(223), 2147483648);
    EXPECT_TRUE(Record().IsMachineUnlocked(224));
    EXPECT_FALSE(Record().IsMachineUnlocked(225));
    EXPECT_FALSE(Record().IsMachineUnlocked(-1));
}

TEST_F(PlayerRecords, LevelFollowsTheSheetAndContinuesBeyondIt) {
    SetSheet("levels", R"([{"level":1,"xp":0},{"level":2,"xp":100},{"level":3,"xp":300}])");
    const struct {
        std::int64_t xp;
        // Within the sheet the progression is the share of the gap to the next level: 150 is 50 of
        // the 200 between levels 2 and 3, so 0.25. Beyond it the last gap repeats: 1350 lies 1050
        // above level 3, which is 5.25 gaps, hence level 8 and 0.25.
        unsigned level;
        double progression;
    } kSteps[] = {{0, 1, 0}, {50, 1, 0.5}, {150, 2, 0.25}, {300, 3, 0}, {500, 4, 0}, {520, 4, 0.1}, {1350, 8, 0.25}};
    for (const auto& [xp, level, progression] : kSteps) {
        Record().ForceSetLocalXP(xp);
        EXPECT_THAT(Record().GetCurrentLevelAndProgression(), Pair(level, testing::DoubleEq(progression))) << xp;
    }
    // These sheets offer no gap to divide by: no rows, a single row, or two rows with equal xp.
    // The level then stays at the 8 of the last step above, so that step has to remain last.
    for (const char* rows : {"[]", R"([{"level":1,"xp":0}])", R"([{"level":1,"xp":5},{"level":2,"xp":5}])"}) {
        SetSheet("levels", rows);
        EXPECT_THAT(Record().GetCurrentLevelAndProgression(), Pair(8, 0)) << rows;
    }
    EXPECT_DOUBLE_EQ(Record().RoundedPow(1.1, 2), 1.21);
    // The result is rounded to four decimals.
    EXPECT_DOUBLE_EQ(Record().RoundedPow(1.23456, 1), 1.2346);
}

TEST_F(PlayerRecords, LocalOffsetsAreReplayedUnlessTheyAreImpossible) {
    LoadWithCoins(200);
    // A negative xp rejects the whole entry, including its valid 10 coins. The second entry would
    // take 300 from 200 coins. In both cases the stored entry is removed, so it is not tried
    // again.
    for (const char* stored : {R"({"xp":-5,"coins":10})", R"({"coins":-300})"}) {
        UserDefaults().setEngineObject(Tree(stored), "OFFSET_USER_DATA_KEY");
        Record().SyncLocalData();
        EXPECT_THAT(Record().GetCoinAndXP(), Pair(200, 0)) << stored;
        EXPECT_FALSE(UserDefaults().haveKey("OFFSET_USER_DATA_KEY"));
    }

    // Earned but not sent: the amounts are written to the device, and Load then replaces the
    // record with the server's, which still has 200 coins.
    Record().AddCoins(1000);
    Record().UpdateCumulativeXp(250);
    Record().SaveOffsetDataLocally();
    Load();
    Record().GetOffsetTWUserDataDictionary();
    // Replaying adds the stored amounts and sends them on, which gives 200 + 1000 = 1200 coins on
    // both sides.
    EXPECT_TRUE(Await(tarnwick::TWUserDataManager::kDeltaSaveCompleted, [] { Record().SyncLocalData(); }));
    EXPECT_THAT(Record().GetCoinAndXP(), Pair(1200, 250));
    EXPECT_EQ(Server().GetCoins(kPlayer), 1200);
}

TEST_F(PlayerRecords, SessionStampsTravelWithTheRecord) {
    Load();
    // Lies inside an hour and inside a day, so that rounding down shows: SetDate(3600) gives
    // 472222 * 3600 = 1699999200, and UpdateDate gives 19675 * 86400 = 1699920000. A period of 0
    // leaves the stamp at 0.
    engine::Clock::SetSeconds(1'700'000'123);
    Record().GetSessionDataFor("hour")->SetDate(3600);
    Record().GetSessionDataFor("day")->UpdateDate();
    Record().GetSessionDataFor("never")->SetDate(0);
    Await(tarnwick::TWUserDataManager::kFullSaveCompleted, [] { Record().SaveLocalSessionData(); });
    // Installs a new record, so the stamps checked below must have come back from the server.
    Load();
    Record().LoadLocalSessionData();
    EXPECT_EQ(Record().GetSessionDataFor("hour")->GetDateTimeStamp(), 1'699'999'200);
    EXPECT_EQ(Record().GetSessionDataFor("day")->GetDateTimeStamp(), 1'699'920'000);
    EXPECT_EQ(Record().GetSessionDataFor("never")->GetDateTimeStamp(), 0);
}

TEST_F(PlayerRecords, UsedPowerUpsAreTakenByTheServer) {
    SetSheet("powerups", R"([{"id":"powerItem1","analyticsID":"A"},{"id":"powerItem2","analyticsID":"B"}])");
    Load();
    Record().UpdatePowerup(Tree(R"({"powerItem1":2})"));
    // The player starts with 30, and using two leaves 28.
    ASSERT_TRUE(RunUntil([] { return Record().GetUserPowerUpCount() == 28; }));
    // An id that is not in the sheet is left out of the list; the flag decides whether a count of
    // zero is left out too.
    EngineDictionary* counts = Tree(R"({"powerItem1":2,"powerItem2":0,"unknown":1})");
    EXPECT_EQ(Record().GetPowerAnalyticsList(counts, false), "A:2,B:0");
    EXPECT_EQ(Record().GetPowerAnalyticsList(counts, true), "A:2");
}

TEST_F(PlayerRecords, SegmentationAppliesTheFirstRuleOfAnAction) {
    SetSheet("userSegmentation", R"([{"userAction":"buy","monetization_factor":0.5,"virality_factor":0.1,
                                      "activity_factor":0.2},{"userAction":"buy","monetization_factor":9}])");
    auto& segmentation = *sunnyCove::UserSegmentation::GetInstance();
    segmentation.Initialize();
    // An action without a rule must change nothing, which the exact sums and counts below confirm.
    segmentation.UpdateUserSegmentation("unknown");
    segmentation.UpdateUserSegmentationMonetization("buy", 4.99f);
    // The amount is multiplied by the factor of the first matching row: 4.99 * 0.5 = 2.495. The
    // second row, with a factor of 9, is ignored. The other two factors are added as they stand.
    EXPECT_FLOAT_EQ(Record().monetizationFactor, 2.495f);
    EXPECT_FLOAT_EQ(Record().viralityFactor, 0.1f);
    EXPECT_FLOAT_EQ(Record().activityFactor, 0.2f);
    EXPECT_EQ(Record().monetizationCount, 1);
    EXPECT_EQ(Record().activityCount, 0);
}

TEST_F(PlayerRecords, GiftStoreConvertsScalarsAndAddsToDictionaries) {
    auto& gifts = *UDUnlockedGiftsManager::GetInstance();
    const struct {
        UDDataType type;
        const char* saved;
        // Values are saved as text and read back through their type. An integer stops at the first
        // character that is no digit, a float gets six decimals, a bool is read as a number so
        // that "true" becomes 0, and the last value needs more than 32 bits.
        const char* read;
    } kCases[] = {{UDDataType::Int, "12x", "12"},
                  {UDDataType::Float, "1.5", "1.500000"},
                  {UDDataType::Bool, "true", "0"},
                  {UDDataType::Bool, "1", "1"},
                  {UDDataType::LongLong, "6000000000", "6000000000"}};
    EXPECT_EQ(gifts.GetFromLocalUnlockedGift("key", UDDataType::Int), nullptr);
    for (const auto& [type, saved, read] : kCases) {
        // All cases share one key, so a scalar has to replace the one saved before it, unlike the
        // dictionaries below.
        gifts.SaveToLocalUnlockedGift("key", tree::MakeDictionary({{"value", saved}}), type);
        EXPECT_EQ(tree::Text(gifts.GetFromLocalUnlockedGift("key", type), "value"), read);
    }
    gifts.SaveToLocalUnlockedGift("table", Tree(R"({"a":1})"), UDDataType::Dictionary);
    gifts.SaveToLocalUnlockedGift("table", Tree(R"({"b":2})"), UDDataType::Dictionary);
    EXPECT_THAT(gifts.GetFromLocalUnlockedGift("table", UDDataType::Dictionary)->Keys(), ElementsAre("a", "b"));
}

TEST_F(PlayerRecords, ExpiredGiftsAreDroppedAndTheRecordSeedsTheDevice) {
    auto& gifts = *UDUnlockedGiftsManager::GetInstance();
    Manager().SetServerTime(1000);
    // A gift whose time equals the server's clock has already expired; one second later it is
    // still valid. So "S_2" alone passes from the record to the device.
    Record().unlockedGifts = Tree(R"({"S_1":{"unlock_time":1000},"S_2":{"unlock_time":1001}})");
    Record().giftData = Tree(R"({"bonusXPData":{"endTime":1000,"multiplier":2}})");
    gifts.LoadAllUnlockedMachines(tarnwick::TWMachineCategory::Slots);
    gifts.LoadXpBlastEvent();
    EXPECT_THAT(gifts.GetFromLocalUnlockedGift(gifts.kGiftedMachinesKey, UDDataType::Dictionary)->Keys(),
                ElementsAre("S_2"));
    // The bonus ended at this very second, so it is removed from the record and never stored on
    // the device.
    EXPECT_TRUE(Record().giftData->IsEmpty());
    EXPECT_FALSE(UserDefaults().haveKey(gifts.kXpBlastsKey));
}

} // namespace
} // namespace test
