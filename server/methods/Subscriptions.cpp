// The daily-reward subscriptions. A subscription bought in the store runs for the days of its "subscriptionSale" row
// from the day it was bought, and pays its daily coins once a day: through the daily collect popup or through the
// calendar, whichever asks first. Each day is booked once: the record lists the days collected, and a repeat of a
// collect answers as the first did. A day that goes by uncollected is missed. As a store's subscription does, it
// renews at the end of each period, charged again, until the player cancels it in the store; a cancelled one runs to
// the end of its period and lapses.

#include "server/methods/Subscriptions.h"

#include "server/Bookings.h"
#include "server/PlayerRecord.h"
#include "server/Registry.h"

#include <ctime>

namespace server {
namespace {

constexpr char kDocument[] = "subscription";
constexpr std::int64_t kSubscriptionSecondsPerDay = 24 * 60 * 60;

std::string DateOf(std::int64_t day) {
    const std::time_t time = static_cast<std::time_t>(day * kSubscriptionSecondsPerDay);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

/// A player's subscription as the record keeps it, with what follows from the server's clock.
struct Subscription {
    Json::Value stored;
    std::int64_t firstDay = 0;
    int period = 0;
    std::int64_t dailyCoins = 0;
    /// From 1; above `period` once it has ended.
    int today = 0;

    Subscription(const PlayerRecord& player, std::int64_t now) : stored(player.Document(kDocument)) {
        if (!stored.isObject()) return;
        firstDay = stored["firstDay"].asInt64();
        period = stored["period"].asInt();
        dailyCoins = stored["dailyCoins"].asInt64();
        today = static_cast<int>(now / kSubscriptionSecondsPerDay - firstDay) + 1;
    }

    bool Renews() const { return stored["renews"].asBool() && !stored["cancelled"].asBool(); }

    /// The periods that the store has renewed since the last one ended, each charged; false when none has.
    bool RenewEndedPeriods() {
        if (!Exists() || !Renews() || today <= period) return false;
        const int renewals = (today - 1) / period;
        firstDay += static_cast<std::int64_t>(renewals) * period;
        today -= renewals * period;
        stored["firstDay"] = Json::Int64{firstDay};
        stored["collectedDays"] = Json::Value(Json::arrayValue);
        stored["renewals"] = stored["renewals"].asInt() + renewals;
        stored["autoRenewed"] = true;
        return true;
    }

    bool Exists() const { return stored.isObject() && period > 0; }
    bool Active() const { return Exists() && today >= 1 && today <= period; }
    std::string PackName() const { return stored["packName"].asString(); }
    std::string DateOfDay(int day) const { return DateOf(firstDay + day - 1); }
    std::int64_t EndTime() const { return (firstDay + period) * kSubscriptionSecondsPerDay; }

    bool Collected(int day) const {
        for (const Json::Value& collected : stored["collectedDays"]) {
            if (collected.asInt() == day) return true;
        }
        return false;
    }

    /// The day of a date of the period; 0 for any other text.
    int DayOf(const std::string& date) const {
        for (int day = 1; day <= period; ++day) {
            if (DateOfDay(day) == date) return day;
        }
        return 0;
    }

    /// The record that the daily collect popup reads.
    Json::Value Record() const {
        const bool collectedToday = Collected(today);
        const int nextDay = collectedToday ? today + 1 : today;
        Json::Value record = MakeObject({{"packName", PackName()},
                                         {"subscriptionPeriod", period},
                                         {"nextDay", nextDay},
                                         {"endTime", EndTime()},
                                         {"nextAvailableTime", (firstDay + nextDay - 1) * kSubscriptionSecondsPerDay},
                                         {"status", Active() ? (collectedToday ? "waiting" : "available") : ""},
                                         {"assetUrl", stored["assetUrl"]},
                                         {"assetVersion", stored["assetVersion"]},
                                         {"assetChecksum", ""},
                                         {"collectedDays", stored["collectedDays"]}});
        if (nextDay <= period) record["nextCoins"] = dailyCoins;
        return record;
    }

    /// The calendar of "Subscription.getCollectedDates".
    Json::Value Calendar(const std::string& playerKey, bool eligible) const {
        if (!Active()) return MakeObject({{"status", false}});
        Json::Value days(Json::arrayValue);
        for (int day = 1; day <= period; ++day) {
            days.append(MakeObject({{"day", day},
                                    {"date", DateOfDay(day)},
                                    {"userId", playerKey},
                                    {"amount", dailyCoins},
                                    {"collected", Collected(day)}}));
        }
        return MakeObject({{"status", true},
                           {"data", days},
                           {"subscriptionEndTime", EndTime()},
                           {"itemValue", dailyCoins},
                           {"CurrentDate", DateOfDay(today)},
                           {"CurrentDayNo", today},
                           {"currentDayClaimedStatus", Collected(today)},
                           {"eligibility", eligible},
                           {"analyticsName", stored["analyticsName"]},
                           {"isTrial", false},
                           {"trialDays", 0},
                           {"isTempDictionarySet", false},
                           {"isSubscriptionAutoRenewed", stored["autoRenewed"].asBool()},
                           {"amount", stored["price"]}});
    }
};

/// The player's subscription today, with the periods that the store renewed since the last ask booked.
Subscription Current(const RpcCall& call, PlayerRecord& player) {
    Subscription subscription(player, call.world.Now());
    const int before = subscription.stored["renewals"].asInt();
    if (!subscription.RenewEndedPeriods()) return subscription;
    player.SetDocument(kDocument, subscription.stored);
    player.Save();
    const int renewals = subscription.stored["renewals"].asInt() - before;
    call.world.Log("the store renewed the subscription of " + player.Key() + " " + std::to_string(renewals) +
                   " time(s), charged " + WriteJson(subscription.stored["price"]) + " each");
    return subscription;
}

/// Pays today's coins unless today was collected already; true when it paid.
bool CollectToday(const RpcCall& call, PlayerRecord& player, Subscription& subscription) {
    if (!subscription.Active() || subscription.Collected(subscription.today)) return false;
    player.Add("coins", subscription.dailyCoins);
    player.Add("paidCoins", subscription.dailyCoins);
    subscription.stored["collectedDays"].append(subscription.today);
    player.SetDocument(kDocument, subscription.stored);
    player.Save();
    call.world.Log("paid " + std::to_string(subscription.dailyCoins) + " coins for day " +
                   std::to_string(subscription.today) + " of the subscription of " + player.Key());
    return true;
}

std::string BookingKey(const PlayerRecord& player, const Subscription& subscription, int day) {
    return "subscription " + player.Key() + " " + subscription.PackName() + " " + subscription.DateOfDay(day);
}

// [PLAYER, OS, VERSION] or [PLAYER, OS, VERSION, DATE]: the calendar, and with today's date today's coins.
Json::Value CollectedDates(const RpcCall& call) {
    PlayerRecord player(call);
    Subscription subscription = Current(call, player);
    const std::string date = call.Param(3).isString() ? call.Text(3) : "";
    const int day = date.empty() ? 0 : subscription.DayOf(date);
    // Only today can be claimed; the calendar of any other date is the plain calendar.
    if (day == 0 || day != subscription.today) return subscription.Calendar(player.Key(), false);
    return BookOnce(call, BookingKey(player, subscription, day), [&] {
        const bool paid = CollectToday(call, player, subscription);
        return subscription.Calendar(player.Key(), paid);
    });
}

// [PLAYER, OS, VERSION]
Json::Value ActiveSubscription(const RpcCall& call) {
    PlayerRecord player(call);
    const Subscription subscription = Current(call, player);
    Json::Value reply = MakeObject({{"status", true}});
    if (subscription.Exists()) reply["subscriptionArray"] = subscription.Record();
    return reply;
}

// [PLAYER, PACK, DAY, OS, VERSION]: today's coins. DAY is the next day that the game's copy of the record named, which
// lags behind once a day has gone by uncollected: a day that has passed is missed, and what can be collected now is
// today's reward, which the answer names. A day still to come is refused.
Json::Value CollectSubscription(const RpcCall& call) {
    PlayerRecord player(call);
    Subscription subscription = Current(call, player);
    if (!subscription.Exists() || subscription.PackName() != call.Text(1)) {
        return MakeObject({{"status", "invalidPack"}});
    }
    const int day = static_cast<int>(ReadCount(call.Param(2), "subscription day"));
    const auto answer = [&](const char* status) {
        return MakeObject({{"status", status}, {"subscriptionArray", subscription.Record()}});
    };
    if (!subscription.Active() || day < 1 || day > subscription.today) return answer("claimed");
    // Today's booking, told apart by the day asked: a repeat is answered as the first ask was, and another ask of the
    // same day finds today collected.
    std::string key = BookingKey(player, subscription, subscription.today);
    if (day != subscription.today) key += " asked for day " + std::to_string(day);
    return BookOnce(call, key, [&] {
        if (!CollectToday(call, player, subscription)) return answer("claimed");
        Json::Value reply = answer("success");
        reply["coinsRewarded"] = subscription.dailyCoins;
        reply["rewardedDay"] = subscription.today;
        return reply;
    });
}

// [PLAYER, OS, VERSION]: the app has told the renewal; later calendars report none until the next.
Json::Value UnsetAutoRenewal(const RpcCall& call) {
    PlayerRecord player(call);
    Json::Value stored = player.Document(kDocument);
    if (stored.isObject() && stored.isMember("autoRenewed")) {
        stored.removeMember("autoRenewed");
        player.SetDocument(kDocument, stored);
        player.Save();
    }
    return Accepted();
}

} // namespace

const Json::Value& SubscriptionOf(World& world, const std::string& packId) {
    for (const Json::Value& row : world.data.Sheet("subscriptionSale")) {
        if (!packId.empty() && row["productId"].asString() == packId) return row;
    }
    return Json::Value::nullSingleton();
}

Json::Value StartSubscription(World& world, PlayerRecord& player, const Json::Value& row, double price) {
    const std::int64_t firstDay = world.Now() / kSubscriptionSecondsPerDay;
    player.SetDocument(kDocument, MakeObject({{"packName", row["packName"]},
                                              {"analyticsName", row["analyticsName"]},
                                              {"firstDay", firstDay},
                                              {"period", ReadCount(row["period"], "subscription period")},
                                              {"dailyCoins", ReadCount(row["dailyCoins"], "subscription coins")},
                                              {"assetUrl", row["assetUrl"]},
                                              {"assetVersion", row["assetVersion"]},
                                              {"collectedDays", Json::Value(Json::arrayValue)},
                                              {"price", price},
                                              {"renews", true}}));
    // Which stores report the subscription as theirs: every platform that the app runs on.
    const Json::Value active = MakeObject({{"status", true}});
    player.SetText("isSubscriptionActive",
                   WriteJson(MakeObject({{"android", active}, {"ios", active}, {"amazon", active}})));
    return Subscription(player, world.Now()).Record();
}

bool CancelSubscription(World& world, PlayerRecord& player) {
    Json::Value stored = player.Document(kDocument);
    if (!Subscription(player, world.Now()).Active()) return false;
    stored["cancelled"] = true;
    player.SetDocument(kDocument, stored);
    return true;
}

void RegisterSubscriptions(Registry& registry) {
    registry.AddMethod("User.getActiveSubscriptionSale", ActiveSubscription);
    registry.AddMethod("User.collectSubscriptionSale", CollectSubscription);
    registry.AddMethod("Subscription.getCollectedDates", CollectedDates);
    registry.AddMethod("Subscription.unsetAutoRenewalFlag", UnsetAutoRenewal);
    registry.AddMethod("Subscription.unsetMessageFlag", Always(Accepted()));
}

} // namespace server
