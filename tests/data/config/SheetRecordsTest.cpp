/*
 * Feeds small JSON rows to record types and checks the typed fields, computed answers and side
 * effects that come out. Rows arrive either as server sheets, which are set before Load() and
 * fetched through the game data manager, or as literals built into records directly. Some records
 * also change the running game as they are read: they name the default gift, list an expired
 * request or create folders. Tests of such records need a launched game, while the plain TEST
 * cases at the end build theirs without one.
 */
#include "core/TWGame.h"
#include "data/config/CustomDaubColorsVO.h"
#include "data/config/CustomDaubItemVO.h"
#include "data/config/FBAppRequestDetailsVO.h"
#include "data/config/FreeCoinsConfigVO.h"
#include "data/config/IntervalsVO.h"
#include "data/config/LevelVO.h"
#include "data/config/PayTableSelectorVO.h"
#include "data/config/PowerUpPacksVO.h"
#include "data/config/PurchaseCancelledFeedbackVO.h"
#include "data/config/SalePackVO.h"
#include "data/config/SweepStakesLeaderboardTileModel.h"
#include "data/config/TWCondition.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWGiftUserBlob.h"
#include "data/config/TWGiftingConfig.h"
#include "data/config/TWGiftingDefaultsVO.h"
#include "data/config/TWLeaderboardDataVO.h"
#include "data/config/TWLeaderboardRewardVO.h"
#include "data/config/TWLocalCurrencyVO.h"
#include "data/config/TWPlacementsVO.h"
#include "data/config/TWTournamentLBDataVO.h"
#include "data/player/TWUserDataManager.h"
#include "features/gifting/TWGiftingSystem.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "store/sales/TWSalesManager.h"
#include "tests/support/GameCoreTest.h"

#include <gmock/gmock.h>

namespace {

using namespace tarnwick;
using testing::ElementsAre;

EngineObject* Parse(const char* json) { return velisto::VLSJSONParser::ParseData(json); }
EngineDictionary* Row(const char* json) { return tree::Dictionary(Parse(json)); }

// Builds one record straight from a JSON object, without a sheet or a key. Passing "{}" shows what
// a record holds when its keys are absent.
template <class T>
Ref<T> Read(const char* json) {
    return TWBasicVO::Build<T>(Row(json));
}

/// Records that reach into the game's managers while they are read.
class SheetRecordsTest : public test::GameCoreTest {};

/// The same, for records that need no sheets of the server.
class LiveRecordsTest : public SheetRecordsTest {
protected:
    // Launches before each test body, so the managers are up by the time the first record is read;
    // tests on the base fixture call Load() themselves once their sheets are set.
    void SetUp() override { Launch(); }
};

TEST_F(SheetRecordsTest, ServerSheetsComeBackAsTypedRecordsByTheirKeys) {
    // VIDEO appears twice on purpose: the dictionary ends with two entries, and the later row's
    // 300 replaces 2500. Rewards come both quoted and bare, and 9000000000 does not fit in 32
    // bits.
    SetServerSheet("freeCoinsConfig", R"([{"type":"VIDEO","rewardValue":"2500","dollarWorth":"1.5","infoText":"a"},
                                          {"type":"CLUBG_RWRD","rewardValue":9000000000},
                                          {"type":"VIDEO","rewardValue":"300"}])");
    SetServerSheet("weeklyLeaderboardRewards", R"([{"id":3,"levelBucket1":"1000","levelBucket3":"3000"},{"id":10}])");
    SetServerSheet("currencyCodes", R"([{"code":"EUR","saleFontScaleMultipier":"0.8"},{"code":"USD"}])");
    SetServerSheet("intervals", "[]");
    Load();
    TWGameDataManager& data = *TWGame::GetGameDataManager();

    auto* offers = data.GetVODictionary<velisto::FreeCoinsConfigVO>("freeCoinsConfig", "type");
    ASSERT_EQ(offers->Count(), 2);
    EXPECT_EQ(tree::Object<velisto::FreeCoinsConfigVO>(offers, "VIDEO")->rewardValue, 300);
    EXPECT_EQ(tree::Object<velisto::FreeCoinsConfigVO>(offers, "CLUBG_RWRD")->rewardValue, 9000000000);

    const auto prizes = data.GetVOVector<TWLeaderboardRewardVO>("weeklyLeaderboardRewards");
    ASSERT_EQ(prizes.size(), 2u);
    // The row has no levelBucket2, which reads as 0 and leaves its neighbours in their own fields.
    EXPECT_EQ(std::tie(prizes[0]->id, prizes[0]->levelBucket1, prizes[0]->levelBucket2, prizes[0]->levelBucket3),
              std::make_tuple(3, std::int64_t{1000}, std::int64_t{0}, std::int64_t{3000}));

    // A currency without its own scale keeps the labels as they are.
    auto* currencies = data.GetVODictionary<TWLocalCurrencyVO>("currencyCodes", "code");
    EXPECT_FLOAT_EQ(tree::Object<TWLocalCurrencyVO>(currencies, "EUR")->saleFontScaleMultipier, 0.8f);
    EXPECT_FLOAT_EQ(tree::Object<TWLocalCurrencyVO>(currencies, "USD")->saleFontScaleMultipier, 1.f);

    // A sheet without rows still gives an array to ask, not null.
    EXPECT_TRUE(data.GetVOArray<IntervalsVO>("intervals")->IsEmpty());
    // This test sets no rows for this sheet, so the checks below rest on the data the fixture
    // brings. Map keys are text even where the column holds a number, hence "3" and "5".
    const auto reasons = data.GetVOMap<PurchaseCancelledFeedbackVO>("purchaseCancelledFeedback", "priority");
    ASSERT_TRUE(reasons.contains("3"));
    EXPECT_EQ(reasons.at("3")->option, "Changed my mind");
    EXPECT_TRUE(reasons.at("5")->enabled);
}

// Records of sheets that no screen reads yet still take each of their keys, and an absent key reads as empty.
TEST_F(SheetRecordsTest, RecordsThatNoScreenReadsYetTakeEachOfTheirKeys) {
    // The first row quotes its numbers and the second does not; both must give the same types. An
    // xp of 5000000000 needs the 64-bit field, and the missing one reads as 0.
    SetServerSheet("levels", R"([{"level":"2","xp":"5000000000"},{"level":3}])");
    Load();
    const auto levels = TWGame::GetGameDataManager()->GetVOVector<sunnyCove::LevelVO>("levels");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(std::tie(levels[0]->level, levels[0]->xp), std::make_tuple(2, std::int64_t{5000000000}));
    EXPECT_EQ(std::tie(levels[1]->level, levels[1]->xp), std::make_tuple(3, std::int64_t{0}));

    const auto colour = Read<whitelabel::CustomDaubColorsVO>(R"({"id":"red","hexColor":"#ff2030"})");
    EXPECT_EQ(std::tie(colour->id, colour->hexColor), std::make_tuple("red", "#ff2030"));
    const auto dauber = Read<whitelabel::CustomDaubItemVO>(
        R"({"id":"d1","name":"Star","linkage":"daub_star","type":"shape","analyticsName":"star","FrameNo":"4","value":7})");
    // FrameNo is quoted and value is bare, yet both arrive as integers.
    EXPECT_EQ(std::tie(dauber->id, dauber->name, dauber->linkage, dauber->type, dauber->analyticsName, dauber->FrameNo,
                       dauber->value),
              std::make_tuple("d1", "Star", "daub_star", "shape", "star", 4, 7));
    // Both fields stay text, so a multiplier such as "x5" survives whole and a bet of "100" is not
    // turned into a number.
    const auto pay = Read<whitelabel::PayTableSelectorVO>(R"({"bet":"100","multiplier":"x5"})");
    EXPECT_EQ(std::tie(pay->bet, pay->multiplier), std::make_tuple("100", "x5"));
    EXPECT_EQ(Read<whitelabel::PayTableSelectorVO>("{}")->multiplier, "");

    const auto gifts = Read<velisto::TWGiftingDefaultsVO>(
        R"({"disableGifting":true,"sentGiftingCooldown":"86400000","giftSendLimit":"25","botGiftCoins":"9000000000",
            "sendTitleNonFB":"Send a gift","inviteTabListCount":"12","giftCollectEmptyMsg":"Nothing to collect"})");
    // The coin amount is beyond 32 bits, so it is compared as a 64-bit value, as is the cooldown;
    // the two limits are plain integers.
    EXPECT_EQ(std::tie(gifts->disableGifting, gifts->sentGiftingCooldown, gifts->giftSendLimit, gifts->botGiftCoins,
                       gifts->sendTitleNonFB, gifts->inviteTabListCount, gifts->giftCollectEmptyMsg),
              std::make_tuple(true, std::int64_t{86400000}, 25, std::int64_t{9000000000}, "Send a gift", 12,
                              "Nothing to collect"));
    EXPECT_EQ(std::tie(gifts->collectiblesLimit, gifts->giftCollectLimit, gifts->mobileInviteImgUrl),
              std::make_tuple(0, 0, ""));
}

TEST_F(LiveRecordsTest, GiftRulesFillTheirGapsAndNameTheDefaultGift) {
    // The coins row leaves out its name and its times, and the energy row sets some of them, so
    // each default is seen both applied and overridden.
    const auto rows = TWBasicVO::GetVOMap<TWGiftingConfig>(
        Parse(R"([{"type":"coins","isDefault":"1","value":"500","rMessage":"{name} asks for {value} {name}",
                   "sMessage":"Here, {name}","cMessage":""},
                  {"type":"energy","name":"Bolts","isDefault":"0","cMessage":"Got {value}","cExpiryTime":"-1",
                   "sCoolDownTime":"60"}])"),
        "type");
    const TWGiftingConfig& coins = *rows.at("coins");
    // Without a name the record falls back on its type.
    EXPECT_EQ(coins.name, "coins");
    // Each absent time becomes 86400, one day in seconds, rather than the 0 an absent number gives
    // in other records.
    EXPECT_EQ(std::tie(coins.sCoolDownTime, coins.cCoolDownTime, coins.rCoolDownTime, coins.cExpiryTime),
              std::make_tuple(86400, 86400, 86400, 86400));
    // kClaimMessage picks the rMessage text. Each {name} in it is replaced, not just the first,
    // and {value} comes from the row's own 500.
    EXPECT_EQ(coins.GetMessage(TWGiftingConfig::kClaimMessage, "Ann"), "Ann asks for 500 Ann");
    EXPECT_EQ(coins.GetMessage(TWGiftingConfig::kSendMessage, "Ann"), "Here, Ann");
    EXPECT_EQ(coins.GetMessage(2, "Ann"), "");
    // Text that was put in is not searched again. A player's name that itself contains {name}
    // would otherwise be expanded over and over.
    EXPECT_EQ(coins.GetMessage(TWGiftingConfig::kSendMessage, "{name}{name}"), "Here, {name}{name}");
    // Replacing the leading {name} with "{" leaves "{" followed by "name}!", which now looks like
    // a placeholder. The search has to go on after the inserted text, so the result stays
    // "{name}!".
    EXPECT_EQ(coins.Replacing("{name}name}!", "{"), "{name}!");

    const TWGiftingConfig& energy = *rows.at("energy");
    // An expiry of -1 counts as given and is not replaced by the day's default. The stored message
    // keeps its {value}, since placeholders are filled in by GetMessage and not on reading.
    EXPECT_EQ(std::tie(energy.name, energy.cMessage, energy.cExpiryTime, energy.sCoolDownTime),
              std::make_tuple("Bolts", "Got {value}", -1, 60));
    // Nothing here tells the gifting system about the rows; reading the one with isDefault "1" is
    // enough.
    EXPECT_EQ(TWGame::GetGiftingSystem()->getDefaultGiftType(), "coins");
}

TEST_F(LiveRecordsTest, AReceivedRequestCarriesItsGiftBothWays) {
    // The first row's data is a JSON text whose gift_type is again a JSON text, hence the doubled
    // escapes. The second row's data is no JSON at all.
    const auto requests = TWBasicVO::GetVOMap<FBAppRequestDetailsVO>(
        Parse(R"([{"request_id":"r1","id":"42","name":"Bo","data":"{\"request_time\":\"100\",\"action_type\":\"send\",)"
              R"(\"gift_type\":\"{\\\"type\\\":\\\"coins\\\",\\\"value\\\":\\\"250\\\"}\"}"},
                  {"request_id":"r2","data":"not json"}])"),
        "request_id");
    const FBAppRequestDetailsVO& sent = *requests.at("r1");
    EXPECT_EQ(sent.requestData->action_type, "send");
    EXPECT_EQ(sent.requestData->request_time, 100);
    EXPECT_EQ(sent.requestData->gift->value, "250");
    EXPECT_EQ(sent.requestData->gift->UpdateValueKey(), "coins");

    // Changes only the innermost object, so the new value is seen below only if writing the
    // request encodes the gift and its data afresh.
    sent.requestData->gift->value = "300";
    // Each level is a JSON text inside the one above it.
    auto* written = Parse(requests.at("r1")->GetAsString().c_str());
    // Unwraps one text per step, the request's data and then the data's gift_type. The
    // request_time beside the gift must come through the rewriting unchanged.
    auto* data = tree::Dictionary(Parse(tree::Text(written, "data").c_str()));
    EXPECT_EQ(tree::Text(tree::Dictionary(Parse(tree::Text(data, "gift_type").c_str())), "value"), "300");
    EXPECT_EQ(tree::Int64(data, "request_time"), 100);

    // Data that does not parse was sent at time 0, so it has long expired.
    const FBAppRequestDetailsVO& garbled = *requests.at("r2");
    EXPECT_EQ(garbled.requestData->request_time, 0);
    EXPECT_TRUE(garbled.expired);
    // The system lists the very object that was read, under its request id, and not a copy: the
    // addresses are compared.
    EXPECT_EQ(tree::Object<FBAppRequestDetailsVO>(TWGame::GetGiftingSystem()->getExpiredRequests(), "r2"), &garbled);
}

TEST_F(LiveRecordsTest, AGiftWindowCountsFriendsAndWritesThemOnlyOnceThereAreAny) {
    // Later checks compare with this one reading for equality, so the server clock must not move
    // on while the test runs.
    const std::int64_t now = TWUserDataManager::GetInstance()->GetCurrentServerTime();
    TWGiftUserBlob fresh;
    EXPECT_EQ(fresh.time, now);
    // A window without friends leaves the key out altogether instead of writing an empty
    // dictionary.
    EXPECT_FALSE(tree::Has(fresh.GetAsDictionary(), "users"));

    const auto stored = Read<TWGiftUserBlob>(R"({"time":"7","count":"2"})");
    EXPECT_EQ(std::tie(stored->time, stored->count), std::make_tuple(7, 2));
    // The two calls take the stored count from 2 to 4 and move the time from 7 to now. Only the
    // second names a friend, who is entered under users with that same time.
    stored->UpdateData(false);
    stored->UpdateData("friend", true);
    EngineDictionary* written = stored->GetAsDictionary();
    EXPECT_EQ(tree::Int64(written, "count"), 4);
    EXPECT_EQ(tree::Int64(written, "time"), now);
    EXPECT_EQ(tree::Int64(tree::Dictionary(written, "users"), "friend"), now);
}

TEST_F(LiveRecordsTest, SweepstakesWinnersGetFoldersForTheirPictures) {
    // The record is built for its side effect as much as for its fields: reading a winner is what
    // makes both folders below exist.
    const auto winners = TWBasicVO::GetVOVector<SweepStakesLeaderboardTileModel>(
        Parse(R"([{"draw":"1/2","name":"Kim","win":"500","claimed":"no","userId":"sc_9"}])"));
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(winners[0]->name, "Kim");
    for (const char* folder : {"Download/SweepStakesPreviousWinners", "Assets/SweepStakesPreviousWinners"}) {
        EXPECT_TRUE(
            velisto::VLSFileSaverAdapter::FileExistAtPath(velisto::VLSFileSaverAdapter::GetFilePathInDocuments(folder)))
            << folder;
    }
}

TEST_F(LiveRecordsTest, SalePacksAnswerFromTheKeysOfTheirKind) {
    // GetInstantBingoValue looks in the pack's powerup entries under this key, so it has to be set
    // before either kind of pack is asked.
    TWSalesManager::GetInstance()->setInstantBingoKey("powerItem3");
    const char* pack = R"({"value":"500","energy":"20","daubAlert":"3","powerup":{"powerItem3":"4"},
                           "multiplier":"x2","strikeOutPrice":"9.99","strikeOutData":{"coin":"1"}})";
    // Both kinds are built from the same row, so any difference in their answers comes from the
    // type alone.
    const auto cart = Read<CartSalePackVO>(pack);
    // A cart pack answers energy, daub alert and powerup alike with its value of 500, ignoring the
    // 20 and 3 beside it, and gives no multiplier although the row has one.
    EXPECT_THAT((std::vector{cart->GetEnergyValue(), cart->GetDaubAlertValue(), cart->GetPowerupValue(),
                             cart->GetValue(), cart->GetMultiplier(), cart->GetStrikeOutPrice()}),
                ElementsAre("500", "500", "500", "500", "", "9.99"));
    EXPECT_EQ(cart->GetStrikeoutData(), nullptr);
    EXPECT_EQ(cart->GetInstantBingoValue(), "4");

    const auto sale = Read<SaleMultiplierPackVO>(pack);
    // The sale pack reads energy and daub alert from their own keys and does give the multiplier.
    // It leaves the powerup and the strike-out price empty, but hands out the strike-out data that
    // the cart pack withholds.
    EXPECT_THAT((std::vector{sale->GetEnergyValue(), sale->GetDaubAlertValue(), sale->GetPowerupValue(),
                             sale->GetMultiplier(), sale->GetStrikeOutPrice()}),
                ElementsAre("20", "3", "", "x2", ""));
    EXPECT_EQ(tree::Text(sale->GetStrikeoutData(), "coin"), "1");

    const auto bare = Read<SaleMultiplierPackVO>("{}");
    // Missing energy answers "0" while a missing instant bingo count answers empty text, so
    // callers cannot treat the two alike. The powerup count is an empty dictionary rather than
    // null.
    EXPECT_EQ(bare->GetEnergyValue(), "0");
    EXPECT_TRUE(bare->GetPowerupCount()->IsEmpty());
    EXPECT_EQ(bare->GetInstantBingoValue(), "");

    // Positions follow only the entries that have a pack for the category.
    const auto packs = TWBasicVO::GetVOVector<SalePackVO, CartSalePackVO>(
        Parse(R"([{"gold":{"packId":"a"}},{"all":{"packId":"b"}},{"gold":{"packId":"c"}}])"), "gold");
    // An entry under "all" does not stand in for gold: the middle row is dropped without leaving a
    // gap, so a is at 0 and c at 1.
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]->GetPackID() + packs[1]->GetPackID(), "ac");
}

TEST_F(LiveRecordsTest, APlacementIsRegisteredOnceUnderTheFirstSetThatNamesItsEvent) {
    const struct {
        const char* row;
        // Whether reading the row alone should leave the placement activated.
        bool activated;
    } cases[] = {
        {R"({"triggerType":"Trigger","condition":[{"LVL":"3"},{"TA":"GameResult"}]})", true},
        {R"({"triggerType":"Activate","condition":[{"TA":"GameResult"}]})", false},
        {R"({"triggerType":"Activate","condition":[{"TA":"x"},{"CA":"CheckAL"}]})", true},
        {R"({"triggerType":"Trigger","condition":"none"})", false},
    };
    // A Trigger row gets past its LVL set to the TA one behind it. An Activate row stays off with
    // only a TA set, but turns on when a CA set follows. Text in place of the condition list is
    // tolerated and activates nothing.
    for (const auto& [row, activated] : cases)
        EXPECT_EQ(Read<velisto::TWPlacementsVO>(row)->activated, activated) << row;
}

TEST(SheetRecords, LeaderboardRowsRankAndPayByTheirKind) {
    const auto weekly = Read<TWLeaderboardDataVO>(R"({"user_id":"u1","fb_id":"77","first_name":"Al","coins":"900"})");
    weekly->SetRank(4);
    weekly->SetReward(1500);
    // Refers to the same record, so it also shows what later calls on weekly change.
    const LBDataInterface& row = *weekly;
    // The win is the reward set from outside, while the coins come from the row. The picture is
    // only the fb_id, so it is not reported as a direct URL.
    EXPECT_EQ(std::make_tuple(row.GetId(), row.GetName(), row.GetImageUrl(), row.GetRank(), row.GetWin(),
                              row.GetCoins(), row.GetIsDirectURL()),
              std::make_tuple("u1", "Al", "77", 4, 1500, 900, false));
    // Reading the fields again overwrites what SetRank stored: the row has no rank, so 4 becomes
    // 0.
    weekly->SetVOVariables();
    EXPECT_EQ(row.GetRank(), 0);

    const auto tournament = Read<TWTournamentLBDataVO>(R"({"rank":"2","id":"p","win":"40","imageURL":"bot3"})");
    tournament->SetRank(9);
    tournament->SetReward(100);
    const LBDataInterface& entry = *tournament;
    // Here the row decides: its rank 2 stands against SetRank(9), and SetReward(100) leaves the
    // win at 0. The row's own win of 40 is reported as coins.
    EXPECT_EQ(
        std::make_tuple(entry.GetRank(), entry.GetWin(), entry.GetCoins(), entry.GetImageUrl(), entry.GetIsDirectURL()),
        std::make_tuple(2, 0, 40, "bot3", true));
}

TEST(SheetRecords, AConditionTalliesItsValuesOrMarksItselfAsAPrerequisiteOrGenre) {
    // The repeated "7" is deliberate: the tally counts occurrences, so it gives 2, and a value
    // that is not listed gives 0.
    const auto counting = Read<TWCondition>(R"({"id":"c","condition":"C","type":"SYM","values":["7","bar","7"]})");
    EXPECT_EQ(counting->GetValueCount("7"), 2);
    EXPECT_EQ(counting->GetValueCount("bar"), 1);
    EXPECT_EQ(counting->GetValueCount("cherry"), 0);
    // The same repeated value under condition E is not tallied at all.
    EXPECT_EQ(Read<TWCondition>(R"({"condition":"E","values":["7","7"]})")->GetValueCount("7"), 0);

    const auto genre = Read<TWCondition>(R"({"condition":"E","type":"GENRE","values":["bingo","slots"]})");
    // With two genres listed, the last one is the answer.
    EXPECT_EQ(std::make_tuple(genre->IsGenreCondition(), genre->IsPrerequisite(), genre->GetGenre()),
              std::make_tuple(true, false, "slots"));
    EXPECT_TRUE(Read<TWCondition>(R"({"condition":"E","type":"QIDS","values":["qids1"]})")->IsPrerequisite());
    // The type alone does not make a prerequisite: the same QIDS values under NE do not count as
    // one.
    EXPECT_FALSE(Read<TWCondition>(R"({"condition":"NE","type":"QIDS","values":["qids1"]})")->IsPrerequisite());
}

TEST(SheetRecords, APowerUpPackCountsEachOfItsItems) {
    const auto pack = Read<sunnyCove::PowerUpPacksVO>(R"({"id":"p","value":"250","powerups":{"powerItem1":"3"}})");
    // The number is turned into the key, so 1 finds powerItem1 and its "3". An item the pack lacks
    // counts 0, and so does a pack without powerups.
    EXPECT_EQ(pack->GetPowerItem(1), 3);
    EXPECT_EQ(pack->GetPowerItem(2), 0);
    EXPECT_EQ(pack->value, 250);
    EXPECT_EQ(Read<sunnyCove::PowerUpPacksVO>("{}")->GetPowerItem(1), 0);

    const auto slot =
        Read<sunnyCove::CartConfigVO>(R"({"id":"s1","packName":"p","bestValueNM":true,"alternatePack":"q"})");
    // bestValue and bestValueNM are separate keys; setting one leaves the other false.
    EXPECT_EQ(std::make_tuple(slot->packName, slot->bestValue, slot->bestValueNM, slot->alternatePack),
              std::make_tuple("p", false, true, "q"));
    const auto kind = Read<sunnyCove::PowerUpsVO>(R"({"id":"powerItem1","probability":40,"linkage":"daub"})");
    EXPECT_EQ(std::make_tuple(kind->probability, kind->packProbability, kind->linkage), std::make_tuple(40, 0, "daub"));
}

} // namespace
