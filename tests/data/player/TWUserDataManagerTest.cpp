/*
 * Covers the manager's requests other than saves: ids, server time, bonuses, reward points,
 * sweepstakes, the subscription calendar, launch links and push tokens. A test prepares the server
 * with data sheets, a canned answer or a fault, starts a request through Manager() or Record(),
 * and waits for a delegate, an event or a stored value. Two questions come back throughout:
 * whether repeating a call pays or sends something twice, and what survives a reply that is
 * missing or incomplete. Request counts are compared after waiting for other traffic or frames, so
 * that a surplus request has had time to turn up.
 */
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "engine/base/Clock.h"
#include "net/rpc/JSONRPCClient.h"
#include "server/Digests.h"
#include "server/Identities.h"
#include "server/SocialNetwork.h"
#include "server/World.h"
#include "services/device/TWGenericUtils.h"
#include "tests/data/player/PlayerTest.h"
#include "tests/support/MockCasino.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using server::Fault;
using tarnwick::TWUserDataManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using velisto::UserDefaults;
using PlayerRequests = PlayerTest;

TEST_F(PlayerRequests, LatestDelegateOfATagIsToldOnceAndMayLeaveMeanwhile) {
    Waiter replaced;
    Manager().AddUIRefreshDelegate("tag", &replaced);
    Manager().AddUIRefreshDelegate("tag", &waiter);
    // A null delegate must not displace the one registered, and removing a delegate that no longer
    // holds the tag must not remove its successor. If either did, waiter would never be told.
    Manager().AddUIRefreshDelegate("tag", nullptr);
    Manager().RemoveUIRefreshDelegate("tag", &replaced);
    // The delegate removes itself while it is being told, so the manager must not rely on its
    // entry after the call. The second trigger then finds nobody, which keeps the count at one.
    waiter.whenTold = [&] { Manager().RemoveUIRefreshDelegate("tag", &waiter); };
    Manager().TriggerUIRefreshDelegate("tag", true, nullptr);
    Manager().TriggerUIRefreshDelegate("tag", true, nullptr);
    EXPECT_EQ(waiter.calls, 1);
    EXPECT_EQ(replaced.calls, 0);

    // The temporary Waiter is destroyed at the end of this statement, so the trigger that follows
    // runs after its delegate has gone and must not call it.
    Manager().AddUIRefreshDelegate("tag", std::make_unique<Waiter>().get());
    Manager().TriggerUIRefreshDelegate("tag", true, nullptr);
}

TEST_F(PlayerRequests, SocialIdIsStoredWithoutThePrefix) {
    Manager().TWIDAdvancedFetchCompleted("device");
    EXPECT_EQ(Manager().GetUserId(), "device");
    // The prefix has to be set before the id, since SetFacebookID strips it: sc_42 is stored as
    // 42, and GetFacebookIDWithPrefix puts it back. With the prefix cleared, 43 is stored as it
    // comes.
    Manager().setPreFix("sc_");
    Manager().SetFacebookID("sc_42");
    EXPECT_EQ(Manager().GetUserId(), "42");
    EXPECT_EQ(Manager().GetFacebookIDWithPrefix(), "sc_42");
    Manager().setPreFix("");
    Manager().SetFacebookID("43");
    EXPECT_EQ(Manager().GetUserId(), "43");
}

TEST_F(PlayerRequests, IdentitiesAreSentUntilThisVersionHasStoredAnId) {
    EXPECT_THAT(Tree(Manager().GetTWUserDetails())->Keys(),
                ElementsAre("advId", "emailId", "facebookId", "guestId", "vendorId"));
    Manager().TWIDAdvancedFetchCompleted("device");
    EXPECT_EQ(Manager().GetTWUserDetails(), "");
    // The value comes first and the key second. Once the id is recorded under a different version,
    // the details are reported again, so an update of the game sends them anew.
    UserDefaults().setString("0.1", "TW_ID_UPDATE_VERSION");
    EXPECT_NE(Manager().GetTWUserDetails(), "");
}

TEST_F(PlayerRequests, DeviceIdentifiersAndAttributionAreReported) {
    Await(TWUserDataManager::kUserIdFetched, [] { Manager().GetGameIDFromServer(); });
    EXPECT_NE(Manager().GetTWID(), "");
    // The second call still announces the id, but from storage: the request count stays at one.
    Await(TWUserDataManager::kUserIdFetched, [] { Manager().GetGameIDFromServer(); });
    EXPECT_EQ(Server().CountRequests("User.getGameId"), 1);

    Manager().UpdateTWIDDetails();
    ASSERT_TRUE(RunUntil([] { return UserDefaults().getInt("deviceDetailsforceUpdateVersion") == 1; }));
    // The stored marker makes this repeat send nothing. The count is checked at the end of the
    // test, after the campaign report has gone through, so that a second update would have been
    // seen.
    Manager().UpdateTWIDDetails();

    Manager().SetSourceAndCampaign();
    ASSERT_TRUE(RunUntil([] { return UserDefaults().haveKey("UserAcquisitionUpdatedAppVersion"); }));
    const std::string report = Server().GetRequests("/confirmCampaign.php").at(0).body;
    EXPECT_THAT(report, testing::StartsWith("userID=player-a&appID="));
    // Neither the store nor a link this launch came by named a tracker.
    EXPECT_THAT(report, HasSubstr("&trackingID=&"));
    EXPECT_EQ(Server().CountRequests("User.updateGameId"), 1);
}

TEST_F(PlayerRequests, AnIdReplyWithoutAnIdKeepsTheStoredId) {
    Await(TWUserDataManager::kUserIdFetched, [] { Manager().GetGameIDFromServer(); });
    const std::string stored = UserDefaults().getString("TW_ID_KEY");
    ASSERT_NE(stored, "");
    for (const char* reply : {R"({"data":{}})", R"({"data":{"id":""}})", R"({"status":200})"}) {
        SCOPED_TRACE(reply);
        Server().Answer("User.getGameId", reply);
        const int asked = Server().CountRequests("User.getGameId");
        // With an id stored, the manager would not ask the server again, so the stored
        // advertiserID is overwritten to bring about a new request in each round.
        UserDefaults().setString("", "advertiserID");
        Manager().GetGameIDFromServer();
        AwaitRequests("User.getGameId", asked + 1);
        // A kept value looks the same before and after the reply, so frames must pass after the
        // request has arrived; otherwise the checks could run before the bad reply is heard.
        Frames(60);
        EXPECT_EQ(UserDefaults().getString("TW_ID_KEY"), stored);
        EXPECT_EQ(Manager().GetTWID(), stored);
    }
}

// A report that never arrives is not sent again and again: the version stays unmarked, for the next start to send it.
TEST_F(PlayerRequests, AnUndeliveredAttributionReportWaitsForTheNextStart) {
    Server().AddFault(Fault::Lose, "/confirmCampaign.php", server::DevServer::kAlways);
    Manager().SetSourceAndCampaign();
    // The answer has been heard once the report is let go.
    ASSERT_TRUE(RunUntil([] { return Manager().getSourceCampagine() == nullptr; }));
    Frames(60);
    EXPECT_EQ(Server().CountRequests("/confirmCampaign.php"), 1);
    EXPECT_FALSE(UserDefaults().haveKey("UserAcquisitionUpdatedAppVersion"));

    Server().ClearFaults();
    // The same call again stands for the next start. Now the report arrives, the version is
    // marked, and the total is two requests.
    Manager().SetSourceAndCampaign();
    EXPECT_TRUE(RunUntil([] { return UserDefaults().haveKey("UserAcquisitionUpdatedAppVersion"); }));
    EXPECT_EQ(Server().CountRequests("/confirmCampaign.php"), 2);
}

TEST_F(PlayerRequests, ServerTimeRunsOnFromTheLastGoodReply) {
    Server().Answer("User.getServerTime", R"({"data":{}})");
    Manager().GetServerTime();
    // A reply without a time makes the manager ask again, so at the second request the first bad
    // reply has been dealt with. Until a good one comes, the game's own clock is used.
    AwaitRequests("User.getServerTime", 2);
    EXPECT_EQ(Manager().GetCurrentServerTime(), engine::Clock::Seconds());

    // The clock moves first: a good reply to a repeat already on its way then has the later time too.
    Server().AdvanceClock(1h);
    Server().ClearAnswer("User.getServerTime");
    // The server is 3600 seconds ahead; asking for more than 3000 leaves room for the time that
    // the requests take.
    ASSERT_TRUE(RunUntil([] { return Manager().GetCurrentServerTime() > engine::Clock::Seconds() + 3000; }));
    const std::int64_t before = Manager().GetCurrentServerTimeInMilliSeconds();
    // The quarter second checks that the time runs on in milliseconds. Counting in whole seconds
    // would give 90,000 or 91,000.
    engine::Clock::Advance(90'250ms);
    EXPECT_EQ(Manager().GetCurrentServerTimeInMilliSeconds(), before + 90'250);
}

TEST_F(PlayerRequests, HourlyBonusIsPaidOncePerPeriod) {
    // The server pays the level's figure, whatever the client asks for.
    SetSheet("LevelData", R"([{"id":1,"biHourlyBonus":500}])");
    LoadWithCoins(1000);
    const auto collect = [&] { return Await([](Waiter* told) { Manager().SetHourlyBonus(true, 500, 0, told); }); };
    EXPECT_TRUE(collect());
    // The second collect within the period succeeds as well but pays nothing, so the balance is
    // 1500 and not 2000.
    EXPECT_TRUE(collect());
    EXPECT_EQ(Record().coins, 1500);
    EXPECT_GT(Manager().getHBEndTime(), Manager().GetCurrentServerTime());

    Server().AdvanceClock(2h);
    // The period is over after two hours. The failed collect must not use it up, so the one after
    // it still pays: 1500 + 500.
    Server().AddFault(Fault::Fail, "User.getHourlyBonusStatus");
    EXPECT_FALSE(collect());
    EXPECT_TRUE(collect());
    EXPECT_EQ(Record().coins, 2000);

    Server().Answer("User.getHourlyBonusStatus", R"({"data":{"collectedTime":100,"interval":60},"userData":{}})");
    EXPECT_TRUE(collect());
    // The end is the collected time plus the interval, 100 + 60. The empty userData must not wipe
    // the coins.
    EXPECT_EQ(Manager().getHBEndTime(), 160);
    EXPECT_EQ(Record().coins, 2000);

    ChangeOnServer([](server::PlayerRecord& player) { player.Add("coins", 7); });
    // This reply has neither an interval nor user data. The end time then falls to zero, and the 7
    // coins booked on the server still reach the record, so its balance does not depend on the
    // reply carrying it.
    Server().Answer("User.getHourlyBonusStatus", R"({"data":{"collectedTime":100}})");
    EXPECT_TRUE(collect());
    EXPECT_EQ(Manager().getHBEndTime(), 0);
    EXPECT_EQ(Record().coins, 2007);
}

// A refresh read before the collect was booked, and answered after it, must not take the bonus back off the record.
TEST_F(PlayerRequests, HourlyBonusOutlivesARefreshReadBeforeIt) {
    SetSheet("LevelData", R"([{"id":1,"biHourlyBonus":500}])");
    LoadWithCoins(1000);
    Server().AddFault(Fault::Delay, "User.getData");
    Waiter refreshed;
    Manager().UserDataRefreshServer("Test", &refreshed);
    // The fetch has to reach the server before the bonus is collected, so that its delayed reply
    // still holds the old 1000. Taking that reply over as it stands would undo the 500.
    AwaitRequests("User.getData", 1);
    EXPECT_TRUE(Await([](Waiter* told) { Manager().SetHourlyBonus(true, 500, 0, told); }));
    ASSERT_TRUE(RunUntil([&] { return refreshed.calls > 0; }));
    Frames(2);
    EXPECT_EQ(Server().GetCoins(kPlayer), 1500);
    EXPECT_EQ(Record().coins, 1500);
}

TEST_F(PlayerRequests, DailyBonusIsDueUntilItIsPaidOnce) {
    // The first wedge has weight 0 and can never be drawn, so the result is certain: index 1 with
    // a payout of 1050.
    SetSheet("dailyBonusSpinWheel", R"([{"payout":1,"weight":0},{"payout":1050,"weight":1}])");
    SetSheet("dailyBonusLevelMultiplier", R"([{"multiplier":2}])");
    SetSheet("RetentionBonusData", R"([{"coins":30}])");
    SetSheet("FriendsRewardData", R"([{"friendsCap":2,"perFriendRwrd":100}])");
    SetSheet("vipData", R"([{"dailyBonusPercent":10}])");
    // The player's linked account has three friends on the network.
    Server().WithWorld([](server::World& world) {
        // Ties the network account "a" to the player, so that its friends count for the bonus.
        // There are three friends but the cap is two, so they bring 200 and not 300.
        world.store.Put(server::kLogins, "facebook:a", server::MakeObject({{"blob_id", kPlayer}}));
        for (const char* other : {"b", "c", "d"}) server::social::Befriend(world, {"a", "Ann"}, {other, "Bo"});
    });
    LoadWithCoins(0);
    Manager().GetDailyBonusStatus();
    ASSERT_TRUE(RunUntil([] { return Manager().isDailyBonusAvailable; }));
    EXPECT_EQ(Manager().getDailyBonusWedgeIndex(), 1);
    EXPECT_EQ(Manager().dailyBonusPickedCount, 1);

    // The digest covers the values 1, 1 and 5, which the calls below also send, with the key at
    // the end. It has to be built from the same figures as the parameters.
    const std::string digest = server::Md5("1|1|5|" + Manager().getFBSecretKey());
    // Both calls carry the same digest and the same values, yet the balance may rise by one bonus
    // only. The third request waited for below is the status request from above.
    for (const std::string key : {"|first", "|again"}) {
        velisto::JSONRPCClient::CallServerMethodWithParams({}, {}, "User.getDailyBonusStatusV2" + key,
                                                           {kPlayer, "android", "1", "true", "1", "1", "5", digest});
    }
    AwaitRequests("User.getDailyBonusStatusV2", 3);
    // 2,100 and a tenth is 2,310, which rounds up to 2,400; then one day and two friends.
    EXPECT_EQ(Server().GetCoins(kPlayer), 2630);
    // After the payment the status turns round: a remaining time is given and the bonus is no
    // longer on offer.
    Manager().GetDailyBonusStatus();
    ASSERT_TRUE(RunUntil([] { return Manager().dailyBonusRemainingTime > 0; }));
    EXPECT_FALSE(Manager().isDailyBonusAvailable);
}

TEST_F(PlayerRequests, WelcomeBonusIsPaidOnceAndOnlyAsOffered) {
    SetSheet("welcomeBonus", R"([{"primaryCurrency":5000}])");
    SetSheet("incentives", R"([{"id":"welcomeBonus","amount":"1234567"}])");
    Load();
    const auto collect = [&](int coins) {
        return Await([=](Waiter* told) {
            Manager().CollectWelcomeBonus(tree::MakeDictionary({{"primary", coins}}), told);
        });
    };
    // 9999 is not the amount on the sheet, so the collect is refused. Asking twice for 5000
    // succeeds both times, but the balance at the end shows a single payment.
    EXPECT_FALSE(collect(9999));
    EXPECT_TRUE(collect(5000));
    EXPECT_TRUE(collect(5000));
    // The record's own way of collecting reports success too and sends its amount as a number,
    // although the sheet holds it as text. The bonus was already paid, so the server stays at
    // 5000.
    Await("COLLECT_WELCOME_BONUS_SUCCESS", [] { Record().CollectWelcomeBonus(1234567); });
    EXPECT_EQ(SentParameters("User.collectWelcomeBonus")[1], 1234567);
    EXPECT_EQ(Server().GetCoins(kPlayer), 5000);
}

TEST_F(PlayerRequests, ReimbursementIsCreditedOnce) {
    LoadWithCoins(100);
    ChangeOnServer([](server::PlayerRecord& player) { player.SetNumber("reimbursement", 2500); });
    // The claim was set on the server alone and reaches the record only with a fetch.
    Refresh();
    ASSERT_TRUE(Record().ShowReimbersment());
    ASSERT_TRUE(RunUntil([] { return Record().coins == 2600; }));
    EXPECT_THAT(game.popups, ElementsAre("Reimbursement:2500"));
    EXPECT_FALSE(Record().ShowReimbersment());
    // The server has booked the 2500 itself. If the credit were in the offset as well, the next
    // delta would book it a second time and give 5100.
    EXPECT_TRUE(Record().GetOffsetTWUserDataDictionary()->IsEmpty());
    EXPECT_EQ(Server().GetCoins(kPlayer), 2600);
}

// A reply that grants nothing still settles the claim: no coins, the claim cleared, and the named popup asked for.
TEST_F(PlayerRequests, AReimbursementReplyWithoutAnOffsetGrantsNothingAndSettlesTheClaim) {
    LoadWithCoins(100);
    ChangeOnServer([](server::PlayerRecord& player) { player.SetNumber("reimbursement", 2500); });
    Refresh();
    // The canned answer names no amount, which is why the popup text ends after the colon and the
    // record stays at 100 coins.
    Server().Answer("User.addReimbursement", "{}");
    ASSERT_TRUE(Record().ShowReimbersment());
    ASSERT_TRUE(RunUntil([&] { return !game.popups.empty(); }));
    EXPECT_THAT(game.popups, ElementsAre("Reimbursement:"));
    EXPECT_FALSE(Record().ShowReimbersment());
    EXPECT_EQ(Record().coins, 100);
    EXPECT_EQ(Server().CountRequests("User.addReimbursement"), 1);
}

TEST_F(PlayerRequests, RewardPointsStayOwedUntilTheyAreConfirmed) {
    Manager().AddTarnwickRewardPoints(5);
    Manager().AddTarnwickRewardPoints(5);
    // Both amounts are owed from the moment they are added, 10 in all. The first confirmation
    // clears just the 5 it stands for, so the other 5 stays stored and is not lost if the game
    // ends here.
    EXPECT_EQ(UserDefaults().getDouble("TRC_OFFSET_POINTS"), 10);
    ASSERT_TRUE(RunUntil([] { return Manager().GetTarnwickRewardPoints() == 5; }));
    EXPECT_EQ(UserDefaults().getDouble("TRC_OFFSET_POINTS"), 5);
    EXPECT_TRUE(Await([](Waiter* told) { Manager().GetVIPRewardPoints(true, told); }));
    EXPECT_EQ(Manager().getLoyaltyMallPointsValue(), 5);
}

TEST_F(PlayerRequests, MallOrderIsSignedWithThePagesKeyAndLoggedWithoutTheSession) {
    Server().Answer("Loyaltymall.createOrder", R"({"data":{"rewardPoints":1234.9,"name":"Coins"}})");
    // The log is checked for one line about the hash and for no trace of the sessionId passed in
    // here, so a log line that printed the whole order would fail the test.
    Manager().RedeemCoinsLoyaltyMall(R"({"productId":"p1","sessionId":"s3cret"})", Manager().getFBSecretKey());
    ASSERT_TRUE(RunUntil([] { return Manager().getLoyaltyMallRewardDict() != nullptr; }));
    EXPECT_THAT(game.events, testing::Contains("LOYALTY_MALL_REDEEM_SUCCESS"));
    EXPECT_EQ(CountLogLines("Hashed value 1"), 1);
    EXPECT_EQ(CountLogLines("s3cret"), 0);
}

TEST_F(PlayerRequests, SweepstakesStatusChoosesThePopup) {
    const auto popupsFor = [&](bool signUp) {
        game.popups.clear();
        // The quote in the first name must arrive unchanged on the server, which the check of the
        // signed request below confirms.
        Await([=](Waiter* told) { Manager().GetSweepStakeStatus("A\"l", "B", "a@b.test", signUp, told, true); });
        Manager().UpdateSweepStakeStatus();
        return game.popups;
    };
    EXPECT_THAT(popupsFor(false), ElementsAre("SweepStakesConnectPopup"));
    EXPECT_THAT(popupsFor(true), ElementsAre("SweepStakesConnectSuccessPopup"));
    EXPECT_EQ(SentSigned("User.getSweeptakesStatus")["firstName"], "A\"l");
    // The winners are asked for twice, but both callers are served by one request.
    for (int ask = 0; ask < 2; ++ask) Await([](Waiter* told) { Manager().GetSweepStakesWinners(told); });
    EXPECT_EQ(Server().CountRequests("User.getRewardHistory"), 1);

    // The rows show which flag decides. A cooldown or a win takes the place of the ordinary popup
    // even though isPopupShown is set in those rows too, and without isPopupShown none appears.
    const std::pair<const char*, std::vector<std::string>> kCases[] = {
        {R"({"data":{"cooldownTimeEnabled":true,"isPopupShown":true}})", {"SweepStakesCooldownPopup"}},
        {R"({"data":{"isPopupShown":true,"isWinner":true}})", {"SweepStakesWinPopup"}},
        {R"({"data":{"isPopupShown":true}})", {"SweepStakesBLNTPopup"}},
        {R"({"data":{"isEnabled":1}})", {}},
    };
    for (const auto& [result, popups] : kCases) {
        Server().Answer("User.getSweeptakesStatus", result);
        EXPECT_EQ(popupsFor(false), popups) << result;
    }
}

TEST_F(PlayerRequests, CalendarOutlivesAnInactiveReplyAndAnInterruptionShowsOnce) {
    constexpr const char* kCalendar = "Subscription.getCollectedDates";
    const auto fetch = [&] { return Await([](Waiter* told) { Manager().GetCalendarData(told, "Key1"); }); };
    Load();
    Server().Answer(kCalendar, R"({"status":true,"data":[{"day":1}],"CurrentDayNo":8,"isTempDictionarySet":true})");
    ASSERT_TRUE(fetch());
    EXPECT_TRUE(Manager().GetSubscriptionActive());
    // The delegate marks the reply as reloaded while it is being told, and after that the manager
    // opens no popup.
    waiter.whenTold = [&] { tree::Set(waiter.reply, "CalendarReloaded", true); };
    Await([](Waiter* told) { Manager().SetCalendarDataForDate("2026-01-02", false, told); });
    EXPECT_THAT(game.popups, IsEmpty());

    Server().ClearAnswer(kCalendar);
    ASSERT_TRUE(fetch());
    EXPECT_FALSE(Manager().GetSubscriptionActive());
    // The server no longer reports an active subscription, but the calendar with its one day is
    // kept. Only the active flag changes.
    EXPECT_EQ(tree::Count(Manager().getSubscriptionSaleCalendarArray()), 1);
    // The interruption is reported by the first check and used up by it, so the second returns
    // false and the popup is not shown twice.
    EXPECT_TRUE(Manager().CheckAndTriggerInteruptedPopup());
    EXPECT_FALSE(Manager().CheckAndTriggerInteruptedPopup());
    EXPECT_THAT(game.popups, ElementsAre("SubscriptionSaleFailurePopup"));
}

TEST_F(PlayerRequests, FailedCalendarFetchIsRetriedThreeTimesARun) {
    constexpr const char* kCalendar = "Subscription.getCollectedDates";
    Server().AddFault(Fault::Fail, kCalendar, server::DevServer::kAlways);
    Manager().CheckAndGetCalendarData();
    // One fetch and three retries make four requests. The retries are then spent for the whole
    // run, so the two calls below add one request each and end at six.
    AwaitRequests(kCalendar, 4);
    for (int ask = 0; ask < 2; ++ask) EXPECT_FALSE(Await([](Waiter* told) { Manager().GetCalendarData(told, ""); }));
    EXPECT_EQ(Server().CountRequests(kCalendar), 6);
}

TEST_F(PlayerRequests, ADayCollectedElsewhereMovesTheCalendarOnOrHasItFetched) {
    constexpr const char* kCalendar = "Subscription.getCollectedDates";
    const auto fetch = [&] { return Await([](Waiter* told) { Manager().GetCalendarData(told, "Key1"); }); };
    // Joins the numbers of the collected days in calendar order, so that "13" means days 1 and 3
    // but not 2.
    const auto ticked = [] {
        std::string days;
        for (const Ref<EngineObject>& entry : tree::Children(Manager().getSubscriptionSaleCalendarArray())) {
            if (tree::Bool(entry.Get(), "collected")) days += std::to_string(tree::Int(entry.Get(), "day"));
        }
        return days;
    };
    Load();
    Server().Answer(kCalendar, R"({"status":true,"CurrentDayNo":2,"CurrentDate":"2026-01-02",
        "currentDayClaimedStatus":false,"data":[{"day":1,"date":"2026-01-01","collected":true},
        {"day":2,"date":"2026-01-02","collected":false},{"day":3,"date":"2026-01-03","collected":false}]})");
    struct Row {
        const char* name;
        int collected;
        int day;
        const char* date;
        bool claimed;
        const char* ticked;
        int fetches;
    };
    // The calendar starts on day 2 with day 1 collected. Collecting day 2 claims it, and day 3
    // moves the current day forward and leaves 2 unticked. Day 1 lies behind and changes nothing.
    // Day 4 is not in the list, so the state stays as it is and a fetch is made to learn more.
    const Row rows[] = {
        {"today", 2, 2, "2026-01-02", true, "12", 0},
        {"a day the calendar is past", 1, 2, "2026-01-02", false, "1", 0},
        {"a day the calendar has not reached", 3, 3, "2026-01-03", true, "13", 0},
        {"a day the calendar does not list", 4, 2, "2026-01-02", false, "1", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row begins with a fresh copy of the same calendar, so a tick or a moved day from
        // the row before cannot carry over.
        ASSERT_TRUE(fetch());
        const int asked = Server().CountRequests(kCalendar);
        Manager().MarkSubscriptionDayCollected(row.collected);
        EXPECT_EQ(Manager().GetSubscriptionSaleCurrentDay(), row.day);
        EXPECT_EQ(Manager().GetSubscriptionSaleCurrentDate(), row.date);
        EXPECT_EQ(Manager().GetSubscriptionSaleClaimedForCurrentDay(), row.claimed);
        EXPECT_EQ(ticked(), row.ticked);
        // The fetch that a row causes is waited for before counting. Otherwise it could arrive
        // during the next row and be counted there.
        if (row.fetches > 0) AwaitRequests(kCalendar, asked + row.fetches);
        EXPECT_EQ(Server().CountRequests(kCalendar), asked + row.fetches);
    }

    // Without a calendar there is no day to move on from.
    Server().ClearAnswer(kCalendar);
    ASSERT_TRUE(fetch());
    ASSERT_FALSE(Manager().GetSubscriptionActive());
    const int asked = Server().CountRequests(kCalendar);
    Manager().MarkSubscriptionDayCollected(1);
    AwaitRequests(kCalendar, asked + 1);
    EXPECT_FALSE(Manager().GetSubscriptionSaleClaimedForCurrentDay());
}

TEST_F(PlayerRequests, LinksActOnceTheLobbyIsIdleAndOthersClaimAReward) {
    const auto open = [&](const std::string& link) {
        velisto::TWGenericUtils::GetInstance()->setAppLaunchParams(Tree(link));
        Manager().NewLaunchEvent();
        Manager().GetRewardFromPromotionLink();
    };
    // The lobby is not idle yet, so this popup does not open; "Early" is missing from the popups
    // checked below.
    open(R"({"type":"popup","trackingId":"Early"})");
    tarnwick::TWGame::GetInstance()->UpdateLobbyIdleAfterLoading();
    open(R"({"type":"popup","trackingId":"News"})");
    // Asking again without a new link must do nothing: "News" appears once in the list.
    Manager().GetRewardFromPromotionLink();
    open(R"({"type":"navigate","trackingId":"slots_lobby"})");
    open(R"({"type":"event","trackingId":"PARTY"})");
    // With a failed payment on record, the link for the subscription sale leads to the failure
    // popup instead of a popup of its own name.
    tree::Set(Record().getParameters(), "isSubscriptionActive", R"({"android":{"payment_status":"failed"}})");
    open(R"({"type":"popup","trackingId":"SHOW_SUB_SALE"})");
    EXPECT_THAT(game.popups, ElementsAre("News", "SubscriptionSaleFailurePopup"));
    EXPECT_THAT(game.screens, ElementsAre("slots_lobby"));
    EXPECT_THAT(game.events, testing::Contains("PARTY"));
    // Links that only open something claim no reward. The promo link that follows does, and its
    // status changes to Sent.
    EXPECT_EQ(Manager().getLinkRewardStatus(), tarnwick::LinkRewardStatus::None);

    open(R"({"type":"promo","trackingId":"gift-1"})");
    EXPECT_EQ(Manager().getLinkRewardStatus(), tarnwick::LinkRewardStatus::Sent);
}

TEST_F(PlayerRequests, PushTokenIsRegisteredOnceAndADeviceIsLinkedOnce) {
    // The leading zeros show that the token is handled as text throughout; read as a number it
    // would become 12.
    Java().Answer("GetPushRegistrationID", "0012");
    Manager().SetAPNSKeyToServer();
    ASSERT_TRUE(RunUntil([] { return UserDefaults().getString("APNS_KEY") == "0012"; }));
    EXPECT_EQ(SentParameters("User.setApnsKey")[2], "0012");
    Manager().SetAPNSKeyToServer();

    Manager().SyncWithFb();
    ASSERT_TRUE(RunUntil([] { return UserDefaults().getBool("IS_ALREADY_FB_LOGGED"); }));
    Manager().SyncWithFb();
    // Waiting for this later request gives a second sync or registration time to arrive before
    // both are counted.
    AwaitRequests("Device.saveFacebookDetails", 1);
    EXPECT_EQ(Server().CountRequests("Device.syncToFacebook"), 1);
    EXPECT_EQ(Server().CountRequests("User.setApnsKey"), 1);
}

// A token counts as registered only when the server has taken it: whatever went wrong, the next start sends it again,
// and then the phone and the server hold the same token.
TEST_F(PlayerRequests, APushTokenCountsAsRegisteredOnlyWhenTheServerHasTakenIt) {
    // Reads the token from the server's record. The helper is meant for changes, but the function
    // passed in only looks.
    const auto held = [this] {
        std::string token;
        ChangeOnServer([&](server::PlayerRecord& player) { token = player.Text("pushToken"); });
        return token;
    };
    int round = 0;
    for (const Fault fault : {Fault::Fail, Fault::Lose, Fault::Corrupt, Fault::Delay, Fault::WrongShape}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Each round has a token of its own, so the key stored in the round before cannot pass for
        // this one's success.
        const std::string token = "token-" + std::to_string(++round);
        Java().Answer("GetPushRegistrationID", token);
        const int sent = Server().CountRequests("User.setApnsKey");
        Server().AddFault(fault, "User.setApnsKey");
        Manager().SetAPNSKeyToServer();
        AwaitRequests("User.setApnsKey", sent + 1);
        Frames(120);
        // Either outcome is allowed here, since a late reply may still be accepted. What must not
        // happen is that the phone counts the token as registered while the server holds another.
        if (UserDefaults().getString("APNS_KEY") == token) EXPECT_EQ(held(), token) << "registered, but not held";

        Manager().SetAPNSKeyToServer();
        ASSERT_TRUE(RunUntil([&] { return UserDefaults().getString("APNS_KEY") == token; }));
        EXPECT_EQ(held(), token);
    }
}

TEST_F(PlayerRequests, RenewalNoticeIsClearedAndThePaidRewardSendsNoDelta) {
    LoadWithCoins(100);
    testing::NiceMock<MockCasino> casino;
    ON_CALL(casino, AddPrimaryCurrency).WillByDefault([](std::int64_t coins) { Record().AddCoins(coins); });
    tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(&casino);
    EXPECT_FALSE(Record().UpdateCustomSubscription());

    Server().Answer("Subscription.getCollectedDates",
                    R"({"status":true,"eligibility":true,"itemValue":900,"isSubscriptionAutoRenewed":true})");
    Await(TWUserDataManager::RefreshUserDataSucess, [] { Manager().CheckAndGetCalendarData(); });
    EXPECT_EQ(Server().CountRequests("Subscription.unsetAutoRenewalFlag"), 1);
    EXPECT_TRUE(Record().UpdateCustomSubscription());
    // The 100 coins from loading count as free and the 900 of the renewal as paid. The offset is
    // empty all the same, so no delta carries the reward to the server.
    EXPECT_THAT(Record().GetFreeAndPaidCoins(), testing::Pair(100, 900));
    EXPECT_TRUE(Record().GetOffsetTWUserDataDictionary()->IsEmpty());
}

} // namespace
} // namespace test
