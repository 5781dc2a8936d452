/*
 * Takes a bought subscription through its days by moving the server's clock, and checks what each
 * day pays. A day's reward can be taken in two ways, by a calendar request that carries the day's
 * date or by the popup's collect that carries a day number, and both draw on the same daily claim.
 * Each test starts with a new player on day 1, because the fixture buys the week in its
 * constructor. The replies show what the app is told, while the coin balance shows what was really
 * booked.
 */
#include "server/methods/Subscriptions.h"

#include "server/Digests.h"
#include "server/PlayerRecord.h"
#include "tests/server/ServerTest.h"

using namespace server;
using test::Params;

namespace {

// The purchase gives the product's full name, while collects and replies name the same
// subscription by its pack, "gold".
constexpr char kSubscriptionProduct[] = "com.sunnycove.casino.subscription_gold";
constexpr char kCalendar[] = "Subscription.getCollectedDates";
constexpr char kSubscriptionCollect[] = "User.collectSubscriptionSale";
constexpr std::int64_t kDaily = 1000000;

/// A player who has bought the week of the "gold" subscription.
class Subscriptions : public test::ServerTest {
protected:
    Subscriptions() : player(NewPlayer()) {
        // The receipt is written to text once, so that the signature is made over the very
        // characters that are sent.
        const std::string receipt = WriteJson(
            MakeObject({{"orderId", "GPA.9"}, {"productId", kSubscriptionProduct}, {"purchaseToken", "sub1"}}));
        bought =
            Result("InappPurchaseV2.validate", Params({player, MakeObject({{"platform", "android"},
                                                                           {"productId", kSubscriptionProduct},
                                                                           {"orderId", "GPA.9"},
                                                                           {"token", "sub1"},
                                                                           {"receipt", receipt},
                                                                           {"signature", StoreSignature(receipt)}})}));
    }

    // Without a date this only reads the calendar; with one it asks to claim that date. An empty
    // string still counts as a date and is sent, as only an unset optional leaves the parameter
    // out.
    Json::Value Calendar(std::optional<std::string> date = {}) const {
        Json::Value params = Params({player, "android", "1.0"});
        if (date) params.append(*date);
        return Result(kCalendar, params);
    }
    Json::Value Collect(const std::string& pack, const Json::Value& day) const {
        return Result(kSubscriptionCollect, Params({player, pack, day, "android", "1.0"}));
    }
    void NextDay() const { running->AdvanceClock(std::chrono::hours(24)); }
    /// The player cancels the subscription in the store.
    void Cancel() const {
        // A failed ASSERT_TRUE returns from this lambda alone, before the record is saved, and the
        // calling test goes on.
        running->WithWorld([&](World& world) {
            PlayerRecord record(world, player);
            ASSERT_TRUE(CancelSubscription(world, record));
            record.Save();
        });
    }

    const std::string player;
    Json::Value bought;
};

TEST_F(Subscriptions, APurchaseStartsTheWeekAndPaysNothingAtOnce) {
    EXPECT_EQ(bought["status"], "success");
    EXPECT_EQ(bought["data"]["coins"], "0");
    EXPECT_EQ(bought["data"]["subscriptionArray"]["packName"], "gold");
    EXPECT_EQ(bought["data"]["subscriptionArray"]["nextDay"], 1);
    EXPECT_EQ(bought["data"]["subscriptionArray"]["status"], "available");
    EXPECT_EQ(Coins(player), 0);

    const Json::Value calendar = Calendar();
    EXPECT_EQ(calendar["status"], true);
    EXPECT_EQ(calendar["data"].size(), 7U);
    EXPECT_EQ(calendar["CurrentDayNo"], 1);
    EXPECT_EQ(calendar["itemValue"], kDaily);
    EXPECT_EQ(calendar["currentDayClaimedStatus"], false);
    EXPECT_EQ(calendar["eligibility"], false);
    EXPECT_EQ(Result("User.getActiveSubscriptionSale",
                     Params({player, "android", "1.0"}))["subscriptionArray"]["subscriptionPeriod"],
              7);
}

TEST_F(Subscriptions, EachDayPaysOnceWhicheverScreenCollectsItAndHoweverOftenItIsAsked) {
    const std::string today = Calendar()["CurrentDate"].asString();
    for (int repeat = 0; repeat < 3; ++repeat) {
        const Json::Value claimed = Calendar(today);
        EXPECT_EQ(claimed["eligibility"], true) << "a repeat is answered as the first claim was";
        EXPECT_EQ(claimed["currentDayClaimedStatus"], true);
    }
    EXPECT_EQ(Coins(player), kDaily);
    // The daily popup's collect of the same day pays nothing more.
    EXPECT_EQ(Collect("gold", "1")["status"], "claimed");
    EXPECT_EQ(Coins(player), kDaily);

    // The next day is collected through the popup, once, and the calendar then has nothing to claim.
    NextDay();
    EXPECT_EQ(Collect("gold", "3")["status"], "claimed") << "only today";
    for (int repeat = 0; repeat < 2; ++repeat) {
        // The repeat gets the full success reply again, so an app that lost the first answer still
        // learns of its reward, but the balance below grows by one day only.
        const Json::Value collected = Collect("gold", "2");
        EXPECT_EQ(collected["status"], "success");
        EXPECT_EQ(collected["coinsRewarded"], kDaily);
        EXPECT_EQ(collected["rewardedDay"], 2);
        EXPECT_EQ(collected["subscriptionArray"]["nextDay"], 3);
    }
    // The inner call reads today's date and the outer one tries to claim it. The popup has already
    // paid day 2, so the balance stays at two days.
    EXPECT_EQ(Calendar(Calendar()["CurrentDate"].asString())["eligibility"], false);
    EXPECT_EQ(Coins(player), 2 * kDaily);
    EXPECT_EQ(Collect("gold", "3")["status"], "claimed") << "tomorrow, not yet";
    NextDay();
    EXPECT_EQ(Collect("gold", "3")["status"], "success") << "a day refused early is still paid on its day";
    EXPECT_EQ(Coins(player), 3 * kDaily);
}

// The game's copy of the record names the next day it knew of; once days have gone by uncollected, that day is missed
// and the collect pays today's reward, which its answer names.
TEST_F(Subscriptions, ACollectThatNamesAMissedDayPaysTodayOnce) {
    NextDay();
    NextDay();
    // Two days after the purchase it is day 3, so a collect that names day 1 pays day 3 and makes
    // day 4 the next. Days 1 and 2 are lost, not added to the reward.
    for (int repeat = 0; repeat < 2; ++repeat) {
        const Json::Value collected = Collect("gold", "1");
        EXPECT_EQ(collected["status"], "success");
        EXPECT_EQ(collected["coinsRewarded"], kDaily);
        EXPECT_EQ(collected["rewardedDay"], 3);
        EXPECT_EQ(collected["subscriptionArray"]["nextDay"], 4);
        EXPECT_EQ(collected["subscriptionArray"]["status"], "waiting");
    }
    EXPECT_EQ(Collect("gold", "2")["status"], "claimed") << "today is paid, whichever day is named";
    // Day 3 is refused although it is today, because its reward was already paid to the collect
    // that named day 1. Only a repeat of that same request gets the success reply again.
    EXPECT_EQ(Collect("gold", "3")["status"], "claimed");
    EXPECT_EQ(Calendar(Calendar()["CurrentDate"].asString())["eligibility"], false);
    EXPECT_EQ(Coins(player), kDaily);

    NextDay();
    EXPECT_EQ(Collect("gold", "1")["rewardedDay"], 4) << "the same day named a day later pays that day";
    EXPECT_EQ(Coins(player), 2 * kDaily);
}

TEST_F(Subscriptions, UnknownPacksDatesAndDaysBookNothing) {
    EXPECT_EQ(Collect("silver", "1")["status"], "invalidPack");
    // Day 0 is a readable number with nothing to pay, so it is answered as claimed. A negative or
    // malformed day gets a null result instead.
    EXPECT_EQ(Collect("gold", "0")["status"], "claimed");
    EXPECT_TRUE(Collect("gold", "-1").isNull());
    EXPECT_TRUE(Collect("gold", "1x").isNull());
    EXPECT_EQ(Calendar("1999-01-01")["eligibility"], false);
    EXPECT_EQ(Calendar("")["eligibility"], false);
    EXPECT_EQ(Coins(player), 0);
}

TEST_F(Subscriptions, ACancelledWeekEndsAfterItsLastDay) {
    NextDay();
    Cancel();
    // The week is cancelled on day 2. Six more days make seven since the purchase, so the clock
    // now stands where day 8 would be.
    for (int day = 1; day < 7; ++day) NextDay();
    EXPECT_EQ(Calendar()["status"], false);
    EXPECT_EQ(Collect("gold", "8")["status"], "claimed");
    const Json::Value record =
        Result("User.getActiveSubscriptionSale", Params({player, "android", "1.0"}))["subscriptionArray"];
    EXPECT_EQ(record["status"], "");
    EXPECT_FALSE(record.isMember("nextCoins"));
    EXPECT_EQ(Coins(player), 0);
}

// Until it is cancelled, the store renews the week at its end, charged again: each renewed week pays its days, and the
// first calendar after a renewal reports it until the app has told it.
TEST_F(Subscriptions, TheStoreRenewsTheWeekAtItsEndUntilItIsCancelled) {
    EXPECT_EQ(Calendar()["isSubscriptionAutoRenewed"], false);
    const std::string firstWeek = Calendar()["CurrentDate"].asString();
    for (int week = 1; week <= 2; ++week) {
        SCOPED_TRACE(week);
        // Seven steps from day 1 of a week lead to day 1 of the next, so both passes begin and end
        // on a first day.
        for (int day = 0; day < 7; ++day) NextDay();
        const Json::Value calendar = Calendar();
        EXPECT_EQ(calendar["status"], true);
        EXPECT_EQ(calendar["CurrentDayNo"], 1);
        EXPECT_EQ(calendar["isSubscriptionAutoRenewed"], true);
        EXPECT_EQ(calendar["amount"], 9.99);
        EXPECT_NE(calendar["CurrentDate"].asString(), firstWeek);
        // The flag is cleared in each pass, so that the second week's report can come only from
        // the second renewal and is not left over from the first.
        EXPECT_EQ(Result("Subscription.unsetAutoRenewalFlag", Params({player, "android", "1.0"}))["status"], 200);
        EXPECT_EQ(Calendar()["isSubscriptionAutoRenewed"], false);
        // Both passes name day 1, and the second must pay anew instead of repeating the answer of
        // the week before. No day of the first week is collected, so the balance is one reward for
        // each pass.
        EXPECT_EQ(Collect("gold", "1")["status"], "success");
        EXPECT_EQ(Coins(player), week * kDaily);
    }
    // Three weeks away: each that ended was renewed, and today is a day of the last.
    for (int day = 0; day < 17; ++day) NextDay();
    // Seventeen days from a day 1 are two whole weeks and three days, which gives day 4.
    EXPECT_EQ(Calendar()["CurrentDayNo"], 4);
    EXPECT_EQ(Collect("gold", "4")["status"], "success");
    EXPECT_EQ(Coins(player), 3 * kDaily);

    Cancel();
    // Four steps from day 4 lead just past day 7, where a week that was not cancelled would have
    // been renewed.
    for (int day = 0; day < 4; ++day) NextDay();
    EXPECT_EQ(Calendar()["status"], false);
    EXPECT_EQ(Collect("gold", "1")["status"], "claimed");
    EXPECT_EQ(Coins(player), 3 * kDaily);
}

} // namespace
