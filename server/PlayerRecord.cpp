#include "server/PlayerRecord.h"

#include "server/Digests.h"
#include "server/ForgottenPlayers.h"

#include <algorithm>
#include <map>
#include <set>

namespace server {
namespace {

/// A new player's first coins are the welcome bonus: the client's first save would overwrite any others.
constexpr std::int64_t kStartingCoins = 0;
constexpr std::int64_t kStartingLevel = 1;
/// Enough to tell the players of a board apart, and short enough to read where a row has no name.
constexpr std::size_t kPublicNameDigits = 12;
/// When the client first saved the record. A record saved before the server kept it has a "blobVersion".
constexpr char kFirstSaveTime[] = "firstSaveTime";

/// Written by the server alone, each by the method that decides it. A document is named without its "_".
const std::set<std::string, std::less<>> kKeptByServer = {
    // The bonuses' collects (PlayerBonuses.cpp).
    "hourlyBonusCollectedTime", "dailyBonusLastDay", "dailyBonusStreak", "isCommonWelcomeBonusAwarded",
    // The daily bonus's multiplier of the day, the tier it was shown with and its bought spins (PlayerBonuses.cpp,
    // InappPurchase.cpp).
    "dailyBonusDayMultiplier", "dailyBonusOfferedTier", "dailyBonusBoughtSpins", "dailyBonusBoughtSpinsPaid",
    // A validated purchase's subscription and the days collected (Subscriptions.cpp).
    "subscription", "isSubscriptionActive",
    // What the player is owed or has earned (Player.cpp, Contests.cpp, Sweepstakes.cpp).
    "reimbursement", "rewardPoints", "rewardPointsXp", "rewardList", "sweepstakesEntry",
    // The tier that the VIP status points reach (Vip.cpp).
    "vipData",
    // When the day's challenges and the week's were given out (DailyChallenges.cpp).
    "dailyChallengeDayEnd", "dailyChallengeWeekEnd",
    // The week whose prize a daily bonus has paid, and the prizes of weeks gone by still owed (DailyChallenges.cpp).
    "dailyChallengePrizeWeekEnd", "dailyChallengePrizesOwed",
    // How often each sale run was bought (InappPurchase.cpp), and where each run offered to the player ends
    // (Sales.cpp).
    "saleData", "saleEnds",
    // When the record was made and first saved.
    "joiningDate", kFirstSaveTime};

} // namespace

PlayerRecord::PlayerRecord(World& world, std::string playerKey) : world(world), key(std::move(playerKey)) {
    if (key.empty()) throw Refusal("no player named");
    attributes = world.store.Get(kPlayers, key);
    if (!attributes.empty()) return;
    isNew = true;
    SetNumber("coins", kStartingCoins);
    SetNumber("level", kStartingLevel);
    SetNumber("joiningDate", world.Now());
}

PlayerRecord::PlayerRecord(const RpcCall& call, std::string playerKey)
    : PlayerRecord(call.world, std::move(playerKey)) {
    if (isNew) throw Refusal("no player has the key " + key);
}

std::string PlayerRecord::Text(const std::string& name) const {
    const Json::Value& typed = attributes[name];
    return typed[typed.isMember("N") ? "N" : "S"].asString();
}

Json::Value PlayerRecord::Document(const std::string& name) const {
    return ParseJson(Text(name + "_")).value_or(Json::Value());
}

void PlayerRecord::SetAttribute(const std::string& name, const Json::Value& typedValue) {
    const bool isTyped =
        typedValue.isObject() && typedValue.size() == 1 && (typedValue["N"].isString() || typedValue["S"].isString());
    if (!isTyped) throw Refusal(name + " is not a typed value");
    attributes[name] = typedValue;
}

void PlayerRecord::SetText(const std::string& name, const std::string& text) {
    attributes[name] = MakeObject({{"S", text.empty() ? "null" : text}});
}

void PlayerRecord::SetNumber(const std::string& name, std::int64_t number) {
    attributes[name] = MakeObject({{"N", std::to_string(number)}});
}

void PlayerRecord::SetDocument(const std::string& name, const Json::Value& document) {
    SetText(name + "_", WriteJson(document));
}

void PlayerRecord::Add(const std::string& name, std::int64_t amount) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(Number(name), amount, &sum)) throw Refusal(name + " is out of range");
    if (amount < 0 && sum < 0)
        throw Refusal("adding " + std::to_string(amount) + " " + name + " leaves less than none");
    SetNumber(name, sum);
}

std::int64_t PlayerRecord::EarnedLevel() const {
    std::map<std::int64_t, std::int64_t> spans;
    for (const Json::Value& row : world.data.Sheet("LevelData")) {
        if (row.isObject()) spans[ToInt64(row["id"])] = ToInt64(row["xp"]);
    }
    std::int64_t level = kStartingLevel;
    std::int64_t xp = std::max<std::int64_t>(Number("xp"), 0);
    while (!spans.empty()) {
        const auto above = spans.upper_bound(level);
        const std::int64_t span = (above == spans.begin() ? above : std::prev(above))->second;
        if (span <= 0 || xp < span) break;
        // Past the last row every level takes the same.
        if (above == spans.end()) return level + std::min(xp / span, INT64_MAX - level);
        xp -= span;
        ++level;
    }
    return level;
}

bool PlayerRecord::HasBeenSaved() const { return !Text(kFirstSaveTime).empty() || !Text("blobVersion").empty(); }

void PlayerRecord::MarkSaved() {
    if (Text(kFirstSaveTime).empty()) SetNumber(kFirstSaveTime, world.Now());
}

void PlayerRecord::Save() { world.store.Put(kPlayers, key, attributes); }

bool IsKeptByServer(const std::string& name) {
    return kKeptByServer.contains(
        std::string_view(name).substr(0, name.ends_with('_') ? name.size() - 1 : name.size()));
}

void CreatePlayer(World& world, const std::string& key) {
    ReissueKey(world, key);
    PlayerRecord(world, key).Save();
}

std::string PublicName(const std::string& key) { return "p" + Md5("public name|" + key).substr(0, kPublicNameDigits); }

std::string NameFor(const std::string& viewer, const std::string& key) { return key == viewer ? key : PublicName(key); }

void CheckDigest(const RpcCall& call, std::size_t index, const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text + "|";
    if (call.Text(index) != Md5(joined + call.world.Setting("socialAppSecret"))) throw Refusal("wrong digest");
}

Json::Value Accepted(const Json::Value& data) {
    Json::Value reply = MakeObject({{"status", 200}});
    if (!data.isNull()) reply["data"] = data;
    return reply;
}

Registry::Method Always(const Json::Value& result) {
    return [result](const RpcCall&) { return result; };
}

} // namespace server
