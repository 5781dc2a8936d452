// The bingo rooms' saves: the rewards of a round and of the bonus spin wheel, booked into the player's record. And the
// rooms' game server, which the bingo page asks at "/bingo/buyin" of its own origin: it takes the cards' cost from the
// player's balance, once for each buy-in, and the app only shows the spend.

#include "server/Bookings.h"
#include "server/PageRequests.h"
#include "server/PlayerRecord.h"
#include "server/World.h"

#include <algorithm>

namespace server {
namespace {

constexpr char kPowerUps[] = "powerUps";
constexpr char kCollectibles[] = "collectibles";
/// How many buy-ins each player has made, and what each was answered.
constexpr char kBuyIns[] = "bingoBuyIns";
constexpr char kBuyInRequest[] = "a bingo buy-in";

/// Adds each count of the offsets to the record's power-ups, none below zero.
void AddPowerUps(PlayerRecord& player, const Json::Value& offsets) {
    if (!offsets.isObject()) return;
    Json::Value counts = player.Document(kPowerUps);
    if (!counts.isObject()) counts = MakeObject();
    for (const std::string& item : offsets.getMemberNames()) {
        const std::int64_t offset = ReadAmount(offsets[item], "the offset of " + item);
        std::int64_t count = 0;
        if (__builtin_add_overflow(ToInt64(counts[item]), offset, &count)) throw Refusal(item + " is out of range");
        count = std::max<std::int64_t>(0, count);
        counts[item] = std::to_string(count);
    }
    player.SetDocument(kPowerUps, counts);
}

void AddCollectibles(PlayerRecord& player, const Json::Value& ids) {
    if (!ids.isArray() || ids.empty()) return;
    Json::Value held = player.Document(kCollectibles);
    if (!held.isArray()) held = Json::Value(Json::arrayValue);
    for (const Json::Value& id : ids) held.append(id.isString() ? id.asString() : WriteJson(id));
    player.SetDocument(kCollectibles, held);
}

/// The level that the client worked out with the XP, kept so that the next fetch agrees with it.
void KeepLevel(PlayerRecord& player, const Json::Value& record) {
    if (record.isMember("level")) player.SetNumber("level", ToInt64(record["level"]));
    if (record.isMember("levelXPOffset")) player.SetNumber("levelXPOffset", ToInt64(record["levelXPOffset"]));
}

/// A figure of the record that may be left out, which then counts as 0.
std::int64_t Offset(const Json::Value& record, const char* name) {
    return record.isMember(name) ? ReadAmount(record[name], name) : 0;
}

Json::Value SaveBingoRewards(const RpcCall& call) {
    const Json::Value& rewards = call.Signed(1);
    if (!rewards.isObject()) throw Refusal("the rewards are not an object");
    const std::int64_t coins = Offset(rewards, "coinsOffset");
    const std::int64_t energy = Offset(rewards, "energyOffset");
    const std::int64_t xp = Offset(rewards, "XpOffset");
    if (coins < 0 || energy < 0 || xp < 0) throw Refusal("a reward cannot take anything away");
    PlayerRecord player(call);
    player.Add("coins", coins);
    player.Add("energy", energy);
    // The app adds the round's XP to its record, whose next delta save brings it here: booked again from the
    // rewards, the same XP would count twice.
    AddPowerUps(player, rewards["PowerupsOffset"]);
    AddCollectibles(player, rewards["CollectiblesOffset"]);
    KeepLevel(player, rewards);
    player.Save();
    return Accepted(MakeObject({{"coins", player.Number("coins")}, {"roomId", rewards["roomId"]}}));
}

Json::Value SaveSpinWheelRewards(const RpcCall& call) {
    const Json::Value& record = call.Signed(1);
    if (!record.isObject()) throw Refusal("the rewards are not an object");
    PlayerRecord player(call);
    const std::int64_t coins = Offset(record, "coinsOffset");
    const std::int64_t energy = Offset(record, "energyOffset");
    const std::int64_t xp = Offset(record, "xpOffset");
    const std::int64_t initialPaidCoins = player.Number("paidCoins");
    player.Add("coins", coins);
    // A paid spin spends the bought coins first.
    if (coins < 0) player.SetNumber("paidCoins", std::max<std::int64_t>(0, initialPaidCoins + coins));
    player.Add("energy", energy);
    // As a round's, the wheel's XP comes with the app's next delta save.
    AddPowerUps(player, record["powerupsOffset"]);
    KeepLevel(player, record);
    player.Save();
    return MakeObject(
        {{"status", "success"},
         {"coinsOffset", coins},
         {"initialPaidCoins", initialPaidCoins},
         {"energyOffset", energy},
         {"PowerupsOffset", record["powerupsOffset"].isObject() ? record["powerupsOffset"] : MakeObject()},
         {"xpOffset", xp}});
}

/// The buy-ins are numbered from 1 for each player, in every room alike, by the page. The next one takes its cost
/// from the balance; one already made answers as it did and takes nothing, so that a buy-in sent again after a lost
/// reply is paid once; one beyond the next is refused, and so is one that the balance cannot pay. Number 0 asks how
/// many there have been, so that a page that starts afresh goes on from there.
Reply BuyIn(const Request& request, World& world) {
    const Json::Value body = OpenPageRequest(request, world, kBuyInRequest);
    const std::string player = body["userID"].asString();
    const std::int64_t number = ReadCount(body["buyIn"], "the buy-in's number");
    const std::int64_t made = ToInt64(world.store.Get(kBuyIns, player)["buyIns"]);
    if (number > made + 1) throw Refusal("a bingo buy-in out of turn");
    if (number == 0) return {WriteJson(MakeObject({{"buyIn", 0}, {"buyIns", made}}))};
    const std::string key = player + "|" + std::to_string(number);
    if (number <= made) return {WriteJson(world.store.Get(kBuyIns, key))};
    const std::int64_t cost = ReadCount(body["cost"], "the cards' cost");
    if (cost < 1) throw Refusal("cards that cost nothing");
    const std::string room = PageText(body, "room", kBuyInRequest);
    PlayerRecord record(world, player);
    if (record.Number("coins") < cost) throw Refusal("cards that the balance cannot pay");
    record.Add("coins", -cost);
    record.Save();
    const Json::Value answer = MakeObject(
        {{"buyIn", number}, {"buyIns", number}, {"room", room}, {"cost", cost}, {"coins", record.Number("coins")}});
    world.store.Put(kBuyIns, key, answer);
    world.store.Put(kBuyIns, player, MakeObject({{"buyIns", number}}));
    // The card is kept with its cost, so that the page's next opening draws it when the page went before its balls.
    KeepPageRound(world, player, PageText(body, "machineName", kBuyInRequest),
                  MakeObject({{"round", "buyin-" + std::to_string(number)}, {"bingo", true}, {"paid", cost}}));
    return {WriteJson(answer)};
}

} // namespace

void RegisterBingo(Registry& registry) {
    registry.AddMethod("User.saveBingoRewardsV1", OncePerSignature(1, SaveBingoRewards));
    registry.AddMethod("User.saveSpinWheelRewards", OncePerSignature(1, SaveSpinWheelRewards));
    registry.AddRoute("/bingo/buyin", BuyIn);
}

} // namespace server
