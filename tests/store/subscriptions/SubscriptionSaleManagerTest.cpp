/*
 * Drives the subscription sale manager with JSON records and checks which pack it offers, which
 * days it credits and which art it unpacks. Records start from one collectable template, are
 * edited by the test, and reach the manager either directly through a merge or as the reply of a
 * scripted player service call. Network and worker results are read only after the test has
 * settled, because notifications deliver them later. Tests that compare starting states build a
 * new manager for each case, since a merge is weighed against what the manager already holds;
 * others use the shared instance.
 */
#include "store/subscriptions/SubscriptionSaleManager.h"

#include "casino/CasinoAccess.h"
#include "data/player/SunnyUserData.h"
#include "foundation/Thread.h"
#include "server/Json.h"
#include "server/Registry.h"
#include "tests/net/assets/DownloadTest.h"
#include "tests/support/ReportedErrors.h"

#include <json/writer.h>

using namespace tarnwick;

namespace {

// The server path that a record's assetUrl of "subs/gold_v2.zip" leads to. Keep the two in step: a
// test that expects zero requests here would pass for nothing if they drifted apart.
constexpr const char* kSaleArchive = "/assets/subs/gold_v2.zip";

class SubscriptionSaleManagerTest : public test::DownloadTest {
protected:
    SubscriptionSaleManagerTest() {
        Load();
        // The base ends in a slash because the records' assetUrl begins without one.
        GameData().GetConfig().cdnURL = kHost + "/";
    }

    static SubscriptionSaleManager& Manager() { return *SubscriptionSaleManager::GetInstance(); }
    // Times in the records are offsets from this server time, not from the device's clock.
    static std::int64_t Now() { return whitelabel::PlayerService().GetCurrentServerTime(); }

    /// A record that can be collected now unless the test changes it.
    static Json::Value Record(const std::string& pack) {
        Json::Value record(Json::objectValue);
        record["packName"] = pack;
        record["subscriptionPeriod"] = 7;
        // Day 3 of 7 leaves days on both sides, so a test can collect or miss an earlier day and
        // still have later ones to move to.
        record["nextDay"] = 3;
        record["endTime"] = Json::Int64(Now() + 86400);
        record["nextAvailableTime"] = Json::Int64(Now() - 10);
        record["status"] = "active";
        record["nextCoins"] = 1000000;
        return record;
    }

    static void Merge(SubscriptionSaleManager& manager, const Json::Value& record) {
        // The record is written out as text and parsed again, which gives the manager the parser's
        // own value type. It also detaches the record: a test may go on editing its Json::Value
        // without changing what was merged.
        manager.SetActiveSubscriptionPacksFromData(Parse(Json::writeString(Json::StreamWriterBuilder(), record)));
    }
    static void Merge(const Json::Value& record) { Merge(Manager(), record); }

    // One pass would not do: a finished worker fires notifications, and handling those can start
    // further work, such as unpacking after a download. The assertion ends only this function when
    // it fails, so the calling test still runs on.
    static void Settle() {
        for (int round = 0; round < 30; ++round) {
            ASSERT_TRUE(system_util::WaitForWorkers(std::chrono::seconds(60)));
            velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
        }
    }

    // Asks the shared manager only; a test with a manager of its own has to query that one
    // directly.
    static std::string Found(bool claimableOnly) {
        const SubscriptionSaleVO* record = Manager().GetActiveSubscriptionSaleVO(claimableOnly);
        return record ? record->packName : "none";
    }
};

TEST_F(SubscriptionSaleManagerTest, TheSearchFindsTheFirstClaimableRecordAndStopsAtAnInactiveOne) {
    EXPECT_EQ(Found(true), "none");
    EXPECT_EQ(Found(false), "none");
    EXPECT_FALSE(Manager().ClaimableSubscriptionAvailable());

    // The last two fields name the pack expected from the search, first for claimable records only
    // and then for active ones.
    struct Case {
        const char* name;
        std::function<void(Json::Value&)> edit;
        const char* claimable;
        const char* active;
    };
    // "wait zero" and "wait one" mark the boundary: a record opening at this very second is
    // claimable, while one opening a second later is still active but passed over, so the
    // claimable search goes on to "b".
    const std::vector<Case> cases = {
        {"wait zero", [](Json::Value& r) { r["nextAvailableTime"] = Json::Int64(Now()); }, "a", "a"},
        {"wait one", [](Json::Value& r) { r["nextAvailableTime"] = Json::Int64(Now() + 1); }, "b", "a"},
        {"available while waiting",
         [](Json::Value& r) {
             // The status wins over the time: with an hour still to wait, "available" alone makes
             // the record claimable.
             r["nextAvailableTime"] = Json::Int64(Now() + 3600);
             r["status"] = "available";
         },
         "a", "a"},
        {"ended", [](Json::Value& r) { r["endTime"] = Json::Int64(Now() - 1); }, "none", "none"},
        {"no status", [](Json::Value& r) { r.removeMember("status"); }, "none", "none"},
        {"no next coins", [](Json::Value& r) { r.removeMember("nextCoins"); }, "none", "none"},
        {"past its period", [](Json::Value& r) { r["nextDay"] = 8; }, "none", "none"},
    };
    // The second record is claimable; whether the search reaches it depends on the first.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Json::Value first = Record("a");
        // The edit runs here and not when the table is built, so its Now() is taken right before
        // the merge.
        each.edit(first);
        // The first record must come first: start from a manager of its own each time.
        const Ref<SubscriptionSaleManager> manager = MakeRef<SubscriptionSaleManager>();
        Merge(*manager, first);
        Merge(*manager, Record("b"));
        // For an inactive first record both searches must give "none" even though "b" could be
        // claimed. In "past its period", for example, day 8 of 7 ends the search at "a".
        const SubscriptionSaleVO* claimable = manager->GetActiveSubscriptionSaleVO(true);
        const SubscriptionSaleVO* active = manager->GetActiveSubscriptionSaleVO(false);
        EXPECT_EQ(claimable ? claimable->packName : "none", each.claimable);
        EXPECT_EQ(active ? active->packName : "none", each.active);
    }
}

TEST_F(SubscriptionSaleManagerTest, APlayerWithoutSubscriptionsIsToldSoByThePlayerService) {
    // Count gives a reference that keeps rising as notifications arrive, so it is taken before
    // InitManager sets off the fetch.
    const int& fetched = Count(SubscriptionSaleManager::kGetActiveSuccess);
    const int& failed = Count(SubscriptionSaleManager::kGetActiveFailed);
    Manager().InitManager();
    Settle();
    // Having no subscriptions is a successful answer with an empty list; it must not be announced
    // as a failure.
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(Manager().getActiveSubscriptionPacks().empty());
    EXPECT_EQ(Manager().getUserID(), whitelabel::PlayerService().GetUserIdWithPrefix());
}

TEST_F(SubscriptionSaleManagerTest, AMergeUpdatesTheStoredRecordAndWorksOutCompletionAfresh) {
    Json::Value record = Record("gold");
    // Leaving out the coins is what completes the record: its next day is still 3 of 7 and its end
    // lies ahead.
    record.removeMember("nextCoins");
    record["collectedDays"].append(1);
    record["collectedDays"].append(2);
    Merge(record);
    SubscriptionSaleVO* stored = Manager().getSaleVOFromPackName("gold");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->isCompleted);
    EXPECT_EQ(stored->nextCoins, 0);
    EXPECT_TRUE(stored->IsRewardCollected(2));
    EXPECT_FALSE(stored->IsRewardCollected(3));

    // Bought again: the same record object becomes collectable again.
    Merge(Record("gold"));
    // The merge writes into the existing object, so pointers handed out earlier, as to a popup,
    // stay valid and see the new values.
    EXPECT_EQ(Manager().getSaleVOFromPackName("gold"), stored);
    EXPECT_EQ(Manager().getActiveSubscriptionPacks().size(), 1U);
    // Completion has to be worked out on each merge. If it were only ever set, a pack bought again
    // could never be collected.
    EXPECT_FALSE(stored->isCompleted);
    EXPECT_EQ(stored->nextCoins, 1000000);
    EXPECT_EQ(Found(true), "gold");

    // Values that are not objects change nothing.
    Manager().SetActiveSubscriptionPacksFromData(nullptr);
    Manager().SetActiveSubscriptionPacksFromData(velisto::VLSJSONParser::ParseData("[1]"));
    EXPECT_EQ(Manager().getActiveSubscriptionPacks().size(), 1U);
}

TEST_F(SubscriptionSaleManagerTest, TheManagerFetchesAndCollectsThroughThePlayerService) {
    std::vector<std::vector<std::string>> collects;
    Server().Answer("User.getActiveSubscriptionSale", [](const server::RpcCall&) {
        return server::MakeObject({{"status", true}, {"subscriptionArray", Record("gold")}});
    });
    // The handler captures this by reference, so assigning a new value changes what the next
    // collect is answered with.
    Json::Value reply(Json::objectValue);
    Server().Answer("User.collectSubscriptionSale", [&](const server::RpcCall& call) {
        collects.push_back({call.Text(0), call.Text(1), call.Text(2), call.Text(3), call.Text(4)});
        return reply;
    });
    const int& fetched = Count(SubscriptionSaleManager::kGetActiveSuccess);
    const int& collected = Count(SubscriptionSaleManager::kCollectSuccess);
    test::ReportedErrors errors;

    Manager().InitManager();
    Settle();
    EXPECT_EQ(fetched, 1);
    EXPECT_FALSE(Manager().getPlatform().empty());
    SubscriptionSaleVO* gold = Manager().getSaleVOFromPackName("gold");
    ASSERT_NE(gold, nullptr);

    // "success" moves the record on to the next day.
    Json::Value next = Record("gold");
    next["nextDay"] = 4;
    // With the next day opening tomorrow, the record is active but not claimable, which is why the
    // two searches below differ.
    next["nextAvailableTime"] = Json::Int64(Now() + 86400);
    reply = server::MakeObject({{"status", "success"}, {"subscriptionArray", next}, {"coinsRewarded", 1000000}});
    Manager().CollectSubscriptionSale(*gold);
    Settle();
    ASSERT_EQ(collects.size(), 1U);
    // The request carries day 3, the day the record stood at when asked, although the reply has
    // since moved it to 4.
    EXPECT_EQ(collects[0], (std::vector<std::string>{whitelabel::PlayerService().GetUserIdWithPrefix(), "gold", "3",
                                                     Manager().getPlatform(), Manager().getVersion()}));
    EXPECT_EQ(gold->nextDay, 4);
    EXPECT_EQ(Found(true), "none");
    EXPECT_EQ(Found(false), "gold");
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(errors.Take().empty());

    // Without a status the reply is an invalid pack: reported, records untouched, still announced.
    next["nextDay"] = 5;
    reply = server::MakeObject({{"subscriptionArray", next}});
    // The collect is sent although day 4 opens only tomorrow: this method does not hold back a
    // record that is still waiting.
    Manager().CollectSubscriptionSale(*gold);
    Settle();
    // The reply offered day 5, so a 4 here shows that it was not merged.
    EXPECT_EQ(gold->nextDay, 4);
    EXPECT_EQ(collected, 2);
    // Take also empties the list, so the later count covers only what the "claimed" reply adds.
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].title, "SUBSCRIPTION_SALE");
    EXPECT_EQ(reports[0].message, "CollectSubscriptionSaleSuccess:invalidPack");

    // "claimed" merges and is reported.
    reply = server::MakeObject({{"status", "claimed"}, {"subscriptionArray", next}});
    Manager().CollectSubscriptionSale(*gold);
    Settle();
    EXPECT_EQ(gold->nextDay, 5);
    EXPECT_EQ(errors.Take().size(), 1U);
}

// The player service answers a repeated collect with its first reply: the day's coins are credited once, and a day of
// the pack's next period again.
TEST_F(SubscriptionSaleManagerTest, ADayAnsweredTwiceIsCreditedOnceAndTheSameDayOfTheNextPeriodAgain) {
    Json::Value reply(Json::objectValue);
    Server().Answer("User.collectSubscriptionSale", [&](const server::RpcCall&) { return reply; });
    Merge(Record("gold"));
    SubscriptionSaleVO* gold = Manager().getSaleVOFromPackName("gold");
    ASSERT_NE(gold, nullptr);
    // Only the paid half of the pair is watched, as subscription coins are credited there.
    const auto paid = [] { return sunnyCove::SunnyUserData::GetInstance()->GetFreeAndPaidCoins().second; };
    const std::int64_t before = paid();

    Json::Value next = Record("gold");
    next["nextDay"] = 4;
    next["nextAvailableTime"] = Json::Int64(Now() + 86400);
    reply = server::MakeObject(
        {{"status", "success"}, {"subscriptionArray", next}, {"coinsRewarded", 1000000}, {"rewardedDay", 3}});
    // The second ask gets the same reply for day 3, so the total must stay at one million above
    // the start in both rounds.
    for (int ask = 0; ask < 2; ++ask) {
        Manager().CollectSubscriptionSale(*gold);
        Settle();
        EXPECT_EQ(paid(), before + 1000000) << "ask " << ask;
    }

    // Bought again: the new period ends later, and its day 3 pays.
    Json::Value renewed = Record("gold");
    // The end moves from one day ahead to eight, a full week later. That alone tells this day 3
    // from the one already credited, and lets the record go back from day 4 to day 3.
    renewed["endTime"] = Json::Int64(Now() + 8 * 86400);
    Merge(renewed);
    renewed["nextDay"] = 4;
    reply = server::MakeObject(
        {{"status", "success"}, {"subscriptionArray", renewed}, {"coinsRewarded", 500000}, {"rewardedDay", 3}});
    Manager().CollectSubscriptionSale(*gold);
    Settle();
    // 1,000,000 from the first period and 500,000 from the second; the differing amounts show
    // which reply was paid.
    EXPECT_EQ(paid(), before + 1500000);
}

TEST_F(SubscriptionSaleManagerTest, ADayCollectedThroughTheCalendarMovesTheClaimableRecordPastIt) {
    constexpr std::int64_t kDay = 86400;
    // Day 3 of the week began a moment ago and is the record's next day; the week ends with the fifth day from it.
    const std::int64_t dayThree = Now() - 100;
    struct Case {
        const char* name;
        int collected;
        int nextDay;
        std::int64_t nextOpens;
        bool completed;
    };
    // The opening time follows the day number, one day for each step past day 3. Collecting day 5
    // makes day 6 next, three days after day 3 began; collecting day 7 gives day 8, five days on,
    // which is the end of the week and completes the record.
    const Case cases[] = {
        {"the record's day", 3, 4, dayThree + kDay, false},
        {"a later day, the record's missed", 5, 6, dayThree + 3 * kDay, false},
        {"the last day", 7, 8, dayThree + 5 * kDay, true},
        {"an earlier day", 2, 3, dayThree, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Ref<SubscriptionSaleManager> manager = MakeRef<SubscriptionSaleManager>();
        Json::Value record = Record("gold");
        // "available" makes a record claimable whatever its time, so marking the day must replace
        // this status too, or the record would still be offered after it moved.
        record["status"] = "available";
        record["nextAvailableTime"] = Json::Int64(dayThree);
        record["endTime"] = Json::Int64(dayThree + 5 * kDay);
        Merge(*manager, record);
        manager->MarkDayCollected(each.collected);
        const SubscriptionSaleVO& gold = *manager->getSaleVOFromPackName("gold");
        EXPECT_EQ(gold.nextDay, each.nextDay);
        EXPECT_EQ(gold.nextAvailableTime, each.nextOpens);
        EXPECT_EQ(gold.isCompleted, each.completed);
        const bool moved = each.nextDay != 3;
        // An earlier day leaves the record wholly alone: day 2 is not even added to the collected
        // days.
        EXPECT_EQ(gold.IsRewardCollected(each.collected), moved);
        EXPECT_EQ(manager->ClaimableSubscriptionAvailable(), !moved);
    }
}

TEST_F(SubscriptionSaleManagerTest, AnOlderRecordLeavesTheKeptOneAsItIsAndANewerOneTakesEffect) {
    constexpr std::int64_t kWeek = 7 * 86400;
    const auto days = [](std::initializer_list<int> list) {
        Json::Value array(Json::arrayValue);
        for (int day : list) array.append(day);
        return array;
    };
    // Kept: the third day of the week collected, the fourth still to begin.
    Json::Value kept = Record("gold");
    kept["nextDay"] = 4;
    kept["status"] = "waiting";
    kept["nextAvailableTime"] = Json::Int64(Now() + 3600);
    kept["collectedDays"] = days({1, 2, 3});
    // The record of the day the week was bought, as a purchase answered again brings it.
    Json::Value bought = kept;
    bought["nextDay"] = 1;
    bought["status"] = "available";
    bought["nextAvailableTime"] = Json::Int64(Now() - 3 * 86400);
    bought["collectedDays"] = days({});

    struct Case {
        const char* name;
        std::function<void(Json::Value&)> edit;
        int nextDay;
        std::size_t collected;
        bool claimable;
    };
    // The expected values are those after the second merge. 4, 3 and false mean that the reply was
    // ignored and the kept record still stands.
    const std::vector<Case> cases = {
        {"the purchase answered again", [&](Json::Value& r) { r = bought; }, 4, 3, false},
        {"an earlier day",
         [](Json::Value& r) {
             r["nextDay"] = 3;
             r["status"] = "available";
         },
         4, 3, false},
        {"a collected day forgotten",
         [&](Json::Value& r) {
             // The day number equals the kept one, but day 2 is gone from the list. Collected days
             // never become uncollected within a period, so this reply is the older.
             r["collectedDays"] = days({1, 3});
         },
         4, 3, false},
        {"a period gone by",
         [&](Json::Value& r) {
             r = bought;
             r["endTime"] = Json::Int64(kept["endTime"].asInt64() - kWeek);
         },
         4, 3, false},
        {"its day begun", [](Json::Value& r) { r["status"] = "available"; }, 4, 3, true},
        {"the next day",
         [&](Json::Value& r) {
             r["nextDay"] = 5;
             r["collectedDays"] = days({1, 2, 3, 4});
         },
         5, 4, false},
        {"a day missed",
         [](Json::Value& r) {
             // Days 4 and 5 were missed, so the day moves on while the list stays at three. A
             // higher day is enough to be newer; the list need not grow.
             r["nextDay"] = 6;
             r["status"] = "available";
         },
         6, 3, true},
        {"renewed",
         [&](Json::Value& r) {
             r = bought;
             // A later end outranks everything else: day 1 with nothing collected replaces day 4
             // with three collected.
             r["endTime"] = Json::Int64(kept["endTime"].asInt64() + kWeek);
         },
         1, 0, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Ref<SubscriptionSaleManager> manager = MakeRef<SubscriptionSaleManager>();
        Merge(*manager, kept);
        Json::Value reply = kept;
        each.edit(reply);
        Merge(*manager, reply);
        const SubscriptionSaleVO& gold = *manager->getSaleVOFromPackName("gold");
        EXPECT_EQ(gold.nextDay, each.nextDay);
        EXPECT_EQ(gold.collectedDays.size(), each.collected);
        EXPECT_EQ(manager->ClaimableSubscriptionAvailable(), each.claimable);
    }
}

TEST_F(SubscriptionSaleManagerTest, APacksArtIsUnpackedIntoItsFolderAndRecordedOnce) {
    Serve(kSaleArchive, Zip({"gold_v2_layout_iPad.json", "gold_v2_layout_iPhone5.json", "gold_title.png"}, "{}"));
    Json::Value record = Record("gold");
    record["assetUrl"] = "subs/gold_v2.zip";
    record["assetVersion"] = 2;
    Merge(record);
    // The merge starts the download by itself. Downloads are tracked by the archive's file name,
    // not by the pack's.
    EXPECT_TRUE(Manager().IsDownloading("gold_v2.zip"));
    Settle();
    EXPECT_EQ(Server().CountRequests(kSaleArchive), 1);
    EXPECT_TRUE(Exists("Assets/SSM_RES_FOLDER/gold/gold_v2_layout_iPad.json"));
    EXPECT_TRUE(Exists("Assets/SSM_RES_FOLDER/gold/gold_title.png"));
    // Neither the archive nor the temporary folder may be left behind once the art is in place.
    EXPECT_FALSE(Exists("Assets/SSM_RES_FOLDER/gold/gold_v2.zip"));
    EXPECT_FALSE(Exists("Assets/SSM_RES_FOLDER/gold_tmp"));
    EXPECT_TRUE(Exists("Assets/SSM_RES_FOLDER/LTEM"));
    EXPECT_EQ(test::ReadFile(Documents() / "Assets/SSM_ASSET_VERSION.json"), "{\"gold\":2}");
    SubscriptionSaleVO* gold = Manager().getSaleVOFromPackName("gold");
    // The result is a path prefix, the pack's folder plus the archive's name without its
    // extension; the layout files' names begin with it.
    EXPECT_EQ(Manager().GetOrHandlePopupTexture(gold), SubscriptionSaleManager::PackFolder("gold") + "/gold_v2");

    // A manager of a later run reads the version file and downloads nothing.
    const Ref<SubscriptionSaleManager> later = MakeRef<SubscriptionSaleManager>();
    // Checked before any merge, so the 2 can only come from the version file.
    EXPECT_EQ(later->InstalledVersion("gold"), 2);
    Merge(*later, record);
    Settle();
    EXPECT_EQ(Server().CountRequests(kSaleArchive), 1);

    // A higher version fetches again and gives no layout meanwhile.
    record["assetVersion"] = 3;
    Merge(record);
    EXPECT_TRUE(Manager().IsDownloading("gold_v2.zip"));
    Settle();
    EXPECT_EQ(Server().CountRequests(kSaleArchive), 2);
    EXPECT_EQ(Manager().InstalledVersion("gold"), 3);
}

TEST_F(SubscriptionSaleManagerTest, NamesThatCouldLeaveThePacksFolderTouchNoFile) {
    // The archive is served properly, so only the names can keep it from being fetched.
    Serve(kSaleArchive, Zip({"gold_v2_layout_iPad.json", "gold_v2_layout_iPhone5.json"}, "{}"));
    // Lies in the folder above the packs' own, which is where a pack called ".." would lead.
    test::WriteFile(Documents() / "Assets/keep.txt", "keep");
    for (const auto& [pack, url] : std::vector<std::pair<std::string, std::string>>{{"..", "subs/gold_v2.zip"},
                                                                                    {".", "subs/gold_v2.zip"},
                                                                                    {"a/b", "subs/gold_v2.zip"},
                                                                                    {"", "subs/gold_v2.zip"},
                                                                                    {"gold", "subs/.."},
                                                                                    {"gold", "subs/"}}) {
        SCOPED_TRACE(pack + " " + url);
        // Filled in by hand and never merged, so the two calls below are the only ones that could
        // start a download.
        const Ref<SubscriptionSaleVO> record = MakeRef<SubscriptionSaleVO>();
        record->packName = pack;
        record->assetUrl = url;
        record->assetVersion = 1;
        EXPECT_EQ(Manager().GetOrHandlePopupTexture(record.Get()), "");
        Manager().DownloadResource(record.Get());
    }
    Settle();
    EXPECT_EQ(Server().CountRequests(kSaleArchive), 0);
    EXPECT_TRUE(Exists("Assets/keep.txt"));
    EXPECT_TRUE(Exists("Assets/SSM_RES_FOLDER"));
}

TEST_F(SubscriptionSaleManagerTest, AnArchiveThatWillNotUnpackIsFetchedSixTimesAtMost) {
    Serve(kSaleArchive, "not a zip");
    const Ref<SubscriptionSaleVO> record = MakeRef<SubscriptionSaleVO>();
    record->packName = "gold";
    record->assetUrl = "subs/gold_v2.zip";
    record->assetVersion = 2;
    // This call returns no path yet and starts the first download.
    EXPECT_EQ(Manager().GetOrHandlePopupTexture(record.Get()), "");
    // A second request while the first is in flight starts nothing.
    Manager().DownloadResource(record.Get());
    // Each new attempt begins only after the last one has failed. The extra rounds leave time for
    // a seventh request to show up if the limit did not hold.
    for (int round = 0; round < 10; ++round) Settle();
    // The first request and five retries.
    EXPECT_EQ(Server().CountRequests(kSaleArchive), 6);
    EXPECT_FALSE(Manager().IsDownloading("gold_v2.zip"));
    // The version is recorded only after a successful unpack, so a broken archive does not pass
    // for installed art.
    EXPECT_EQ(Manager().InstalledVersion("gold"), 0);
    EXPECT_FALSE(Exists("Assets/SSM_RES_FOLDER/gold/gold_v2.zip"));
}

TEST_F(SubscriptionSaleManagerTest, AVersionFileThatIsNoObjectCountsAsNothingInstalled) {
    // Valid JSON but an array, so it parses and yet has no entry to look up by pack name. It is
    // written before the manager exists, so the manager's first read finds it.
    test::WriteFile(Documents() / "Assets/SSM_ASSET_VERSION.json", "[3]");
    const Ref<SubscriptionSaleManager> manager = MakeRef<SubscriptionSaleManager>();
    EXPECT_EQ(manager->InstalledVersion("gold"), 0);
}

} // namespace
