// The store's purchases: each receipt is checked against the store's signature, and each store token is booked once.
// A repeat of a token that was booked (a retry after a lost reply, or the store reporting it again after a restart,
// as a sale's or as a plain pack) answers the player who booked it as the first time did, with "alreadyApplied", and
// books nothing.

#include "server/Bookings.h"
#include "server/Digests.h"
#include "server/PlayerRecord.h"
#include "server/methods/PlayerBonuses.h"
#include "server/methods/Subscriptions.h"
#include "server/methods/Vip.h"

#include <cmath>
#include <functional>
#include <sstream>

namespace server {
namespace {

constexpr double kMonetizationPerDollar = 0.2;
/// The bookings that both validations share.
constexpr char kStoreTokens[] = "InappPurchaseV2";
/// The player's loyalty points, which the mall spends.
constexpr char kRewardPoints[] = "rewardPoints";
/// The store purchases that the server booked for each player, subscriptions aside.
constexpr char kPurchaseCounts[] = "storePurchases";
/// The player's purchases as the client counts them in the record: subscriptions aside, as here.
constexpr char kMonetizationCount[] = "monetization_count";

Json::Value Failed(const std::string& error) { return MakeObject({{"status", "failed"}, {"error", error}}); }

Json::Value Succeeded(const Json::Value& data) { return MakeObject({{"status", "success"}, {"data", data}}); }

/// The row of "inAppPurchase" of a store product, whose id is the app's package name, ".", and the pack's id.
const Json::Value& PackOf(World& world, const std::string& productId) {
    const std::string prefix = world.packageName + ".";
    if (!productId.starts_with(prefix)) return Json::Value::nullSingleton();
    const std::string id = productId.substr(prefix.size());
    for (const Json::Value& pack : world.data.Sheet("inAppPurchase")) {
        if (pack["id"].asString() == id) return pack;
    }
    return Json::Value::nullSingleton();
}

/// The first object anywhere in the tree for which the test holds.
const Json::Value* FindObject(const Json::Value& tree, const std::function<bool(const Json::Value&)>& test) {
    if (tree.isObject() && test(tree)) return &tree;
    if (!tree.isObject() && !tree.isArray()) return nullptr;
    for (const Json::Value& child : tree) {
        if (const Json::Value* found = FindObject(child, test)) return found;
    }
    return nullptr;
}

/// A sale pack gives the coins of the sale's offer, as the server lists it, when that offer sells the product bought;
/// a pack bought alone, or under an offer of another product, those of its row.
std::int64_t CoinsOf(World& world, const Json::Value& pack, const Json::Value* blob) {
    if (blob) {
        const std::string offerId = (*blob)["packId"].asString();
        const Json::Value* offer = FindObject(world.data.File("sales"), [&](const Json::Value& node) {
            return !offerId.empty() && node["offerId"].asString() == offerId && node.isMember("coin");
        });
        if (offer && (*offer)["inAppPack"] == pack["id"]) return ReadCount((*offer)["coin"], "sale pack coins");
        if (offer) world.Log("the offer " + offerId + " does not sell " + pack["id"].asString());
    }
    return ReadCount(pack["value"], "pack coins");
}

/// The extra coins that the player's VIP tier adds to a pack, as the store and the thank-you show its share.
std::int64_t VipExtraCoins(World& world, const PlayerRecord& player, std::int64_t coins) {
    const float share = VipTierRecord(world, player.Key())["additionalCoinsOnPurchase"].asFloat();
    return share > 0 ? static_cast<std::int64_t>(static_cast<float>(coins) * share) : 0;
}

/// Whether the player has bought nothing before: by the server's own count of the purchases it booked, and by the
/// count that the player's record carries, which a record from before that count began may hold alone. The record's
/// count can only take the first purchase's points away, never give them twice.
bool IsFirstPurchase(World& world, const PlayerRecord& player) {
    return ToInt64(world.store.Get(kPurchaseCounts, player.Key())["count"]) == 0 &&
           player.Number(kMonetizationCount) <= 0;
}

void CountPurchase(World& world, const PlayerRecord& player) {
    Json::Value counted = world.store.Get(kPurchaseCounts, player.Key());
    if (!counted.isObject()) counted = Json::Value(Json::objectValue);
    counted["count"] = ToInt64(counted["count"]) + 1;
    world.store.Put(kPurchaseCounts, player.Key(), counted);
}

/// What a purchase earns besides its coins: the mall's loyalty points and the VIP status's points.
struct PurchasePoints {
    std::int64_t loyalty = 0;
    std::int64_t vipStatus = 0;
    std::int64_t vipRewards = 0;
};

/// Points raised by the tier's share, in single precision as the client works them out.
std::int64_t WithShare(std::int64_t points, float share) {
    return points + static_cast<std::int64_t>(static_cast<float>(points) * share);
}

/// The points of a purchase, as the store's rows promise them and the client's VIP manager credits them: the pack's
/// row of "vipPurchaseBenefits" gives a player's first purchase its points and every later one its own. The mall
/// takes the row's reward points as they stand; the VIP status takes its status and reward points, each raised by the
/// share that the player's tier adds to a purchase. A pack without a row earns none.
///
/// The client's own flag is the first purchase of its run, so it takes every run's first purchase for the player's
/// first; the status that it reads back after the purchase is this one, booked by the server's own count.
PurchasePoints PointsOf(World& world, const PlayerRecord& player, const std::string& packId, bool firstPurchase) {
    for (const Json::Value& row : world.data.Sheet("vipPurchaseBenefits")) {
        if (!row.isObject() || row["id"].asString() != packId) continue;
        const std::string when = firstPurchase ? "firstPurchase" : "recurringPurchase";
        const auto read = [&](const std::string& kind) { return ReadCount(row[when + kind], kind + " of " + packId); };
        const std::int64_t rewardPoints = read("RewardPoints");
        const Json::Value tier = VipTierRecord(world, player.Key());
        return {rewardPoints, WithShare(read("StatusPoints"), tier["additionalStatusPointsOnPurchase"].asFloat()),
                WithShare(rewardPoints, tier["additionalRewardPointsOnPurchase"].asFloat())};
    }
    return {};
}

/// Whether the receipt is the store's, for this product and token.
bool IsGenuine(const Json::Value& order) {
    const std::string receiptText = order["receipt"].asString();
    if (receiptText.empty() || StoreSignature(receiptText) != order["signature"].asString()) return false;
    const std::optional<Json::Value> receipt = ParseJson(receiptText);
    return receipt && receipt->isObject() && (*receipt)["productId"] == order["productId"] &&
           (*receipt)["purchaseToken"] == order["token"] && !order["token"].asString().empty();
}

std::string Text(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

/// One more purchase of the sale's run and of its offer, as the sale's limits count them, by the server's own counts:
/// the counts that the client sends along leave out the runs that it no longer offers.
void CountSalePurchase(PlayerRecord& player, const Json::Value& blob) {
    const std::string run = blob["saleId"].asString() + "_" + blob["eventId"].asString();
    const std::string offer = blob["packId"].asString();
    if (run == "_" || offer.empty()) return;
    Json::Value counts = player.Document("saleData");
    if (!counts.isObject()) counts = Json::Value(Json::objectValue);
    Json::Value& entry = counts[run];
    if (!entry.isObject()) entry = Json::Value(Json::objectValue);
    entry["count"] = std::to_string(ToInt64(entry["count"]) + 1);
    entry[offer] = std::to_string(ToInt64(entry[offer]) + 1);
    player.SetDocument("saleData", counts);
}

/// Books the pack for the player: its coins, and the counts of the sale it came from.
Json::Value Book(const RpcCall& call, const Json::Value& order, const Json::Value& pack, bool asSale) {
    const std::string blobText = asSale ? order["saleData"].asString() : "";
    const std::optional<Json::Value> blob = blobText.empty() ? std::nullopt : ParseJson(blobText);
    const bool hasBlob = blob && blob->isObject();
    const std::int64_t packCoins = CoinsOf(call.world, pack, hasBlob ? &*blob : nullptr);
    const double price = pack["price"].asDouble();

    PlayerRecord player(call);
    std::int64_t coins = packCoins + VipExtraCoins(call.world, player, packCoins);
    const PurchasePoints points =
        PointsOf(call.world, player, pack["id"].asString(), IsFirstPurchase(call.world, player));
    const double factor =
        std::atof(player.Text("monetization_factor").c_str()) + std::round(price) * kMonetizationPerDollar;
    // A subscription pays nothing at once: its days pay, one at a time. The client credits it no VIP points either.
    const Json::Value& subscription = SubscriptionOf(call.world, pack["id"].asString());
    Json::Value subscriptionRecord;
    bool boughtSpin = false;
    if (subscription.isNull()) {
        player.Add("coins", coins);
        AddVipPoints(call.world, player, points.vipStatus, points.vipRewards);
        CountPurchase(call.world, player);
        boughtSpin = EarnBoughtDailySpin(call.world, player, pack["id"].asString(), order["source"].asString());
    } else {
        subscriptionRecord = StartSubscription(call.world, player, subscription, price);
        coins = 0;
    }
    player.Add(kRewardPoints, points.loyalty);
    // The counts of each sale's purchases are the server's to keep: one more of the run and of its offer.
    if (hasBlob) CountSalePurchase(player, *blob);
    player.Save();
    call.world.Log("booked " + std::to_string(coins) + " coins and " + std::to_string(points.vipStatus) +
                   " VIP status points for store token " + order["token"].asString());

    // What the pack gives before the tier's extra: a sale's coins, not its store pack's.
    const std::int64_t baseCoins = subscription.isNull() ? packCoins : ReadCount(pack["value"], "pack coins");
    Json::Value data = MakeObject({{"coins", std::to_string(coins)},
                                   {"powerup", "0"},
                                   {"daubAlertTime", "0"},
                                   {"LoyaltyPoint", std::to_string(points.loyalty)},
                                   {"initialValue", std::to_string(baseCoins)},
                                   {"amount", Text(price)},
                                   {"monetizationFactor", Text(factor)},
                                   {"isSandbox", false},
                                   {"isFreeTrial", false},
                                   {"alreadyApplied", false},
                                   {"dailyBonusSpin", boughtSpin}});
    if (boughtSpin) data["dailyBonusMultiplier"] = BoughtSpinMultiplier(player);
    if (!blobText.empty()) data["saleData"] = blobText;
    if (!subscriptionRecord.isNull()) data["subscriptionArray"] = subscriptionRecord;
    return Succeeded(data);
}

Json::Value Validate(const RpcCall& call, bool asSale) {
    const Json::Value& order = call.Param(1);
    if (!order.isObject() || !IsGenuine(order)) return Failed("the receipt is not the store's");
    const Json::Value& pack = PackOf(call.world, order["productId"].asString());
    if (pack.isNull()) return Failed("no such product");

    // A store token is one payment: the first validation books it, and every later one of the same player is told
    // that it was, whether it reports the token as a pack or as a sale's.
    bool bookedNow = false;
    Json::Value reply = BookOncePerPayment(
        call, "store token " + order["token"].asString(), call.Text(0),
        [&] {
            bookedNow = true;
            return Book(call, order, pack, asSale);
        },
        kStoreTokens);
    if (!bookedNow) reply["data"]["alreadyApplied"] = true;
    return reply;
}

} // namespace

void RegisterInappPurchase(Registry& registry) {
    registry.AddMethod("InappPurchaseV2.validate", [](const RpcCall& call) { return Validate(call, false); });
    registry.AddMethod("InappPurchaseV2.validateSale", [](const RpcCall& call) { return Validate(call, true); });
}

} // namespace server
