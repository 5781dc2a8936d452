// The bonuses that the server itself pays: daily, hourly and welcome, each once per period, and each bought spin of the
// daily wheel once. A repeated collect, such as the retry after a lost reply, succeeds without paying again.

#include "server/methods/PlayerBonuses.h"

#include "server/Bookings.h"
#include "server/PlayerRecord.h"
#include "server/SocialNetwork.h"
#include "server/methods/DailyChallenges.h"
#include "server/methods/Vip.h"

#include <algorithm>
#include <random>
#include <set>

namespace server {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t kHourlyBonusInterval = 60 * 60;
constexpr std::int64_t kVipRounding = 100;
constexpr int kCoinCurrency = 0;

constexpr char kWheelSheet[] = "dailyBonusSpinWheel";
/// Where the client says that a purchase was started when SPIN AGAIN bought it.
constexpr char kBoughtSpinSource[] = "DailyBonusScreen";
constexpr char kWelcomeFlag[] = "isCommonWelcomeBonusAwarded";

// The client writes none of these attributes.
constexpr char kLastDailyDay[] = "dailyBonusLastDay";
constexpr char kDailyStreak[] = "dailyBonusStreak";
constexpr char kLastHourlyTime[] = "hourlyBonusCollectedTime";
/// What the day's first collect multiplied the wheel by: the screen keeps its wedges so for a bought spin.
constexpr char kDayMultiplier[] = "dailyBonusDayMultiplier";
/// The bought spins that are owed, oldest first: for each the wedge that the server had named for the next spin when
/// it was bought, which is the wedge that the screen spins to.
constexpr char kBoughtSpins[] = "dailyBonusBoughtSpins";
/// The bought spins paid since the day's last collect, which draw each next wedge afresh.
constexpr char kBoughtSpinsPaid[] = "dailyBonusBoughtSpinsPaid";
/// One more than the VIP tier that the client last knew while the day was due, or 0: the screen adds the share of the
/// tier it was opened with, which a purchase made on it may since have raised.
constexpr char kOfferedTier[] = "dailyBonusOfferedTier";
/// The week's prize multiplier that the due day was last shown with, or 0.
constexpr char kOfferedMultiplier[] = "dailyBonusOfferedMultiplier";
/// One more than the last day on which a watched ad earned a spin of the wheel, or 0.
constexpr char kAdSpinDay[] = "dailyBonusAdSpinDay";

std::int64_t Today(World& world) { return world.Now() / kSecondsPerDay; }

/// The row at a position counted from 1, or the last one beyond the end. Null for an empty sheet.
const Json::Value& RowOrLast(const Json::Value& sheet, std::int64_t position) {
    if (sheet.empty() || position < 1) return Json::Value::nullSingleton();
    return sheet[static_cast<int>(std::min<std::int64_t>(position, sheet.size()) - 1)];
}

/// The coins raised by a percentage in single precision, as the client works them out, and then up to a whole hundred.
std::int64_t RaiseByPercent(std::int64_t coins, float percent) {
    const auto base = static_cast<float>(coins);
    const auto total = static_cast<std::int64_t>(base + base * (percent / 100));
    if (percent <= 0) return total;
    return std::max((total + kVipRounding - 1) / kVipRounding * kVipRounding, kVipRounding);
}

/// The row of the player's VIP tier, as the client finds it: the tiers are in order from 0.
const Json::Value& VipTierRow(World& world, const PlayerRecord& player) {
    return RowOrLast(world.data.Sheet("vipData"), VipTierOf(world, player.Key()) + 1);
}

/// Drawn by weight from the player, the last collect and the spins bought since, so that asking again never draws
/// another wedge, and each bought spin draws the next. The day's collect draws the wedge of the spin bought after it.
int DrawWedge(World& world, const PlayerRecord& player) {
    std::vector<double> weights;
    for (const Json::Value& wedge : world.data.Sheet(kWheelSheet)) weights.push_back(wedge.get("weight", 1).asDouble());
    std::string seedText = player.Key() + "|" + player.Text(kLastDailyDay);
    if (const std::int64_t paid = player.Number(kBoughtSpinsPaid); paid > 0) seedText += "|" + std::to_string(paid);
    std::seed_seq seed(seedText.begin(), seedText.end());
    std::mt19937 generator(seed);
    return std::discrete_distribution<int>(weights.begin(), weights.end())(generator);
}

Json::Value OwedSpins(const PlayerRecord& player) {
    Json::Value owed = player.Document(kBoughtSpins);
    return owed.isArray() ? owed : Json::Value(Json::arrayValue);
}

/// What a player gets from the daily bonus today: the day's spin, and a second one where the player bought it.
class DailyBonus {
public:
    explicit DailyBonus(const RpcCall& call) : call(call), player(call), today(Today(call.world)) {}

    bool IsDue() const { return player.Number(kLastDailyDay) < today; }

    /// A report with the day collected pays the oldest bought spin, when it names that spin's wedge. Any other is a
    /// repeat, such as the retry after a lost reply, or the report of a wedge the server never named for a spin owed:
    /// it pays nothing, and what is owed stays owed.
    void CollectBoughtSpin() {
        Json::Value owed = OwedSpins(player);
        const std::int64_t reported = ReadCount(call.Param(4), "the wedge");
        if (owed.empty() || ToInt64(owed[0]) != reported) {
            if (!owed.empty())
                call.world.Log("the bought spin of " + player.Key() + " is not on wedge " + call.Text(4));
            return;
        }
        player.Add("coins", WedgeCoins(static_cast<int>(reported)) * BoughtSpinMultiplier(player));
        Json::Value rest(Json::arrayValue);
        for (Json::ArrayIndex later = 1; later < owed.size(); ++later) rest.append(owed[later]);
        player.SetDocument(kBoughtSpins, rest);
        player.SetNumber(kBoughtSpinsPaid, player.Number(kBoughtSpinsPaid) + 1);
        player.Save();
    }

    /// A rewarded video watched on the daily bonus owes one more spin, on the wedge named for the next, as a bought
    /// spin does, once a day: a repeat, such as the retry after a lost reply, owes nothing more.
    void EarnAdSpin() {
        if (player.Number(kAdSpinDay) == today + 1) return;
        Json::Value owed = OwedSpins(player);
        owed.append(WedgeIndex());
        player.SetDocument(kBoughtSpins, owed);
        player.SetNumber(kAdSpinDay, today + 1);
        player.Save();
    }

    /// The day's spin with the week's prize, the VIP share and the side bonuses, as the screen adds them up.
    void Collect() {
        CheckWedge();
        // The screen shows the multiplier that the start's status named. A meter filled later in the same run, before
        // a screen opened over the lobby, would have been paid double beside a plain total: the day is paid as it was
        // shown, and the prize stays for the next daily bonus.
        const std::int64_t offered = player.Number(kOfferedMultiplier);
        const int multiplier = offered > 0 ? static_cast<int>(offered) : WeeklyPrizeMultiplier(call.world, player);
        player.Add("coins", WithVipShare(WedgeCoins(WedgeIndex()) * multiplier) + RetentionCoins() + FriendCoins());
        if (multiplier > 1) TakeWeeklyPrize(call.world, player);
        player.SetNumber(kDayMultiplier, multiplier);
        player.SetNumber(kDailyStreak, StreakDay());
        player.SetNumber(kLastDailyDay, today);
        player.SetNumber(kBoughtSpinsPaid, 0);
        player.SetNumber(kOfferedTier, 0);
        player.SetNumber(kOfferedMultiplier, 0);
        player.Save();
    }

    /// The due day as the screen is about to show it: its VIP share is the share of the tier the player has now.
    void Offer() {
        if (!IsDue()) return;
        player.SetNumber(kOfferedTier, VipTierOf(call.world, player.Key()) + 1);
        player.SetNumber(kOfferedMultiplier, WeeklyPrizeMultiplier(call.world, player));
        player.Save();
    }

    /// The client has been told the tier since the day's status: the screen shows that tier's share. Kept only from
    /// the day's status, the share of a tier that play had raised since (a level-up's points) was shown and not paid.
    /// Once a spin is bought, the screen that shows the day may be up, its share fixed while the purchase raises the
    /// tier.
    void TellTier() {
        if (!IsDue() || !OwedSpins(player).empty()) return;
        player.SetNumber(kOfferedTier, VipTierOf(call.world, player.Key()) + 1);
        player.Save();
    }

    /// The wedge of the next spin: the day's, else that of the oldest bought spin owed, else the one a spin bought now
    /// will stop on.
    Json::Value Status() const {
        const Json::Value owed = OwedSpins(player);
        const int wedge = IsDue() || owed.empty() ? WedgeIndex() : static_cast<int>(ToInt64(owed[0]));
        return MakeObject({{"remainingTime", IsDue() ? 0 : (today + 1) * kSecondsPerDay - call.world.Now()},
                           {"dailyBonusPickedCount", StreakDay()},
                           {"dailyBonusMultiplier", Multiplier(owed)},
                           {"dailyBonusWedgeIndex", wedge},
                           {"dailyBonusBoughtSpins", static_cast<Json::Int>(owed.size())}});
    }

private:
    const Json::Value& Sheet(const char* name) const { return call.world.data.Sheet(name); }

    /// The due day's is the week's prize. With the day collected, a spin still owed is paid at the multiplier of the
    /// day it was bought on: named as 1, the screen up for it showed its wedge plain beside the doubled payout.
    int Multiplier(const Json::Value& owed) const {
        if (IsDue()) return WeeklyPrizeMultiplier(call.world, player);
        return owed.empty() ? 1 : BoughtSpinMultiplier(player);
    }

    void CheckWedge() const {
        if (ReadCount(call.Param(4), "the wedge") != WedgeIndex()) throw Refusal("not today's wedge");
    }

    std::int64_t StreakDay() const {
        if (!IsDue()) return player.Number(kDailyStreak);
        return player.Number(kLastDailyDay) == today - 1 ? player.Number(kDailyStreak) + 1 : 1;
    }

    int WedgeIndex() const { return DrawWedge(call.world, player); }

    std::int64_t WedgeCoins(int wedgeIndex) const {
        const Json::Value& wedge = RowOrLast(Sheet(kWheelSheet), wedgeIndex + 1);
        if (ToInt64(wedge["type"]) != kCoinCurrency) return 0;
        const Json::Value& level = RowOrLast(Sheet("dailyBonusLevelMultiplier"), player.EarnedLevel());
        return ToInt64(wedge["payout"]) * (level.isNull() ? 1 : ToInt64(level["multiplier"]));
    }

    /// In single precision, to pay exactly what the screen has counted up.
    std::int64_t WithVipShare(std::int64_t coins) const {
        const std::int64_t offered = player.Number(kOfferedTier);
        const Json::Value& tier = offered > 0 ? RowOrLast(Sheet("vipData"), offered) : VipTierRow(call.world, player);
        const bool asPercent = call.Int64(5) != 0;
        if (!asPercent) return coins * std::max<std::int64_t>(ToInt64(tier["bonusMultiplier"]), 1);
        return RaiseByPercent(coins, tier["dailyBonusPercent"].asFloat());
    }

    std::int64_t RetentionCoins() const {
        return ToInt64(RowOrLast(Sheet("RetentionBonusData"), StreakDay())["coins"]);
    }

    /// For the friends that the screen counts, no more than the social network knows of the player's accounts.
    /// The game counts one friend for every player, also one who knows nobody there.
    std::int64_t FriendCoins() const {
        const Json::Value& reward = RowOrLast(Sheet("FriendsRewardData"), 1);
        const std::int64_t counted = ReadCount(call.Param(6), "the friends");
        const std::int64_t known = std::max<std::int64_t>(KnownFriends(), 1);
        if (counted > known) {
            call.world.Log("the daily bonus of " + player.Key() + " counts " + std::to_string(counted) +
                           " friends; the network knows " + std::to_string(known));
        }
        const std::int64_t friends =
            std::max<std::int64_t>(std::min({counted, known, ToInt64(reward["friendsCap"])}), 0);
        return friends * ToInt64(reward["perFriendRwrd"]);
    }

    std::int64_t KnownFriends() const {
        std::set<std::string> friends;
        for (const std::string& account : social::AccountsOf(call.world, player.Key())) {
            for (const social::Friend& known : social::FriendsOf(call.world, account)) friends.insert(known.id);
        }
        return static_cast<std::int64_t>(friends.size());
    }

    const RpcCall& call;
    PlayerRecord player;
    const std::int64_t today;
};

bool IsCollect(const RpcCall& call) { return call.Text(3) == "true"; }

Json::Value AnswerDailyBonus(const RpcCall& call) {
    // The status request's digest covers three zeros, whatever its VIP flag says.
    CheckDigest(call, 7, {call.Text(4), IsCollect(call) ? call.Text(5) : "0", call.Text(6)});
    DailyBonus bonus(call);
    if (!IsCollect(call)) {
        bonus.Offer();
    } else if (bonus.IsDue()) {
        bonus.Collect();
    } else {
        bonus.CollectBoughtSpin();
    }
    return Accepted(bonus.Status());
}

/// The player's key and a digest of it: the ad's spin is told by the client that showed the video.
Json::Value AnswerAdSpin(const RpcCall& call) {
    CheckDigest(call, 1, {call.Text(0)});
    DailyBonus bonus(call);
    bonus.EarnAdSpin();
    return Accepted(bonus.Status());
}

/// The "biHourlyBonus" of the level that the player's XP reaches, as the client reads the levels: the row of the
/// highest level at or below the player's, else the first. Raised by the VIP tier's share.
std::int64_t HourlyBonusCoins(World& world, const PlayerRecord& player) {
    const Json::Value& levels = world.data.Sheet("LevelData");
    const Json::Value* chosen = levels.empty() ? &Json::Value::nullSingleton() : &levels[0];
    const std::int64_t level = player.EarnedLevel();
    std::int64_t best = INT64_MIN;
    for (const Json::Value& row : levels) {
        const std::int64_t id = ToInt64(row["id"]);
        if (id <= level && id > best) std::tie(best, chosen) = std::pair(id, &row);
    }
    return RaiseByPercent(ToInt64((*chosen)["biHourlyBonus"]),
                          VipTierRow(world, player)["biHourlyBonusPercent"].asFloat());
}

/// Pays the server's own figure; a claim of another is logged, as the client's level or tier may lag behind.
Json::Value AnswerHourlyBonus(const RpcCall& call) {
    CheckDigest(call, 5, {call.Text(4)});
    PlayerRecord player(call);
    const bool pays = IsCollect(call) && player.Number(kLastHourlyTime) + kHourlyBonusInterval <= call.world.Now();
    const std::int64_t coins = pays ? HourlyBonusCoins(call.world, player) : 0;
    if (pays && ReadAmount(call.Param(4), "the claimed hourly bonus") != coins) {
        call.world.Log("the hourly bonus of " + player.Key() + " is " + std::to_string(coins) + ", not the " +
                       call.Text(4) + " claimed");
    }
    if (pays) {
        player.Add("coins", coins);
        player.SetNumber(kLastHourlyTime, call.world.Now());
        player.Save();
    }
    Json::Value reply = Accepted(MakeObject({{"collectedTime", player.Number(kLastHourlyTime)},
                                             {"interval", kHourlyBonusInterval},
                                             {"coinsAdded", coins}}));
    if (IsCollect(call)) reply["userData"] = MakeObject({{"data", player.Attributes()}});
    return reply;
}

/// Refuses an amount that no row of the sheet offers under the key.
Json::Value PayWelcomeBonus(const RpcCall& call, const Json::Value& claim, const char* sheet, const char* amountKey) {
    const std::int64_t coins = ReadCount(claim, "the welcome bonus");
    const Json::Value& offers = call.world.data.Sheet(sheet);
    const auto offersAmount = [&](const Json::Value& row) { return ToInt64(row[amountKey]) == coins; };
    if (std::none_of(offers.begin(), offers.end(), offersAmount)) throw Refusal("not the welcome bonus");

    PlayerRecord player(call);
    if (player.Document(kWelcomeFlag) != true) {
        player.Add("coins", coins);
        player.SetDocument(kWelcomeFlag, true);
        player.Save();
    }
    return Accepted(MakeObject({{"status", "200"}}));
}

} // namespace

bool EarnBoughtDailySpin(World& world, PlayerRecord& player, const std::string& packId, const std::string& source) {
    const Json::Value& config = RowOrLast(world.data.Sheet("dailyBonusConfig"), 1);
    const std::string bonusPack = config.isObject() ? config["purchasePackID"].asString() : "";
    // The same pack bought in the store or from a sale is only coins.
    if (bonusPack.empty() || packId != bonusPack || source != kBoughtSpinSource) return false;
    Json::Value owed = OwedSpins(player);
    owed.append(DrawWedge(world, player));
    player.SetDocument(kBoughtSpins, owed);
    return true;
}

int BoughtSpinMultiplier(const PlayerRecord& player) {
    return static_cast<int>(std::max<std::int64_t>(player.Number(kDayMultiplier), 1));
}

void NoteVipTierTold(const RpcCall& call) {
    if (call.world.store.Get(kPlayers, call.Text(0)).empty()) return;
    DailyBonus(call).TellTier();
}

void RegisterPlayerBonuses(Registry& registry) {
    registry.AddMethod("User.getDailyBonusStatusV2", AnswerDailyBonus);
    registry.AddMethod("User.earnDailyBonusAdSpin", AnswerAdSpin);
    registry.AddMethod("User.getHourlyBonusStatus", AnswerHourlyBonus);
    registry.AddMethod("User.collectWelcomeBonusV1", [](const RpcCall& call) {
        return PayWelcomeBonus(call, call.Object(1)["primary"], "welcomeBonus", "primaryCurrency");
    });
    registry.AddMethod("User.collectWelcomeBonus", [](const RpcCall& call) {
        return PayWelcomeBonus(call, call.Param(1), "incentives", "amount");
    });
}

} // namespace server
