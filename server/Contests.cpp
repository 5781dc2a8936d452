/*
 * Names the leaderboard bots and keeps contest prizes from being won to being claimed. A prize
 * lives in two places: the kPrizes entry holds its coins and claimed flag, and the player's
 * rewardList holds what the game shows. HoldPrize writes both, and ClaimPrize pays from the entry,
 * removes the reward and leaves the entry behind as proof of payment.
 */
#include "server/Contests.h"

#include "server/PlayerRecord.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace server {
namespace {

// The first twelve have pictures in the package; the weekly board's larger crowd takes the rest, so that no name
// shows twice on one board.
constexpr std::array<const char*, 24> kBotNames = {
    "Marina", "Skipper", "Coral",  "Pearl",  "Finn", "Sandy",  "Reef",  "Gull", "Breeze", "Shelly", "Harbor", "Tide",
    "Dune",   "Lagoon",  "Anchor", "Marlin", "Cove", "Ripple", "Sunny", "Wren", "Kelp",   "Bay",    "Sprat",  "Isla"};
constexpr char kPrizes[] = "prizes";
constexpr char kRewardList[] = "rewardList";

std::string PrizeKey(const std::string& player, const std::string& keyId) { return player + "|" + keyId; }

} // namespace

const std::string& BotName(int index) {
    // Built once and kept for the whole run, so the returned reference stays valid. Index 24 wraps
    // round to the first name.
    static const std::vector<std::string> names(kBotNames.begin(), kBotNames.end());
    return names[static_cast<std::size_t>(index) % names.size()];
}

std::string BotPicture(int index) {
    std::string name = BotName(index);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

Json::Value HoldPrize(World& world, const std::string& player, const Prize& prize) {
    const std::string key = PrizeKey(player, prize.keyId);
    const Json::Value held = world.store.Get(kPrizes, key);
    if (held.get("claimed", false).asBool()) return Json::Value();
    Json::Value reward = MakeObject({{"keyId", prize.keyId},
                                     {"placement", prize.placement},
                                     {"type", "Popup"},
                                     {"content", prize.popup},
                                     {"custom", prize.custom},
                                     {"expiryTime", 0}});
    // Only the first call stores anything. A repeat before the claim returns a reward built from
    // the prize passed in, but the coins to be paid stay those of the first call.
    if (held.isNull()) {
        world.store.Put(kPrizes, key, MakeObject({{"coins", prize.coins}, {"claimed", false}}));
        PlayerRecord record(world, player);
        Json::Value rewards = record.Document(kRewardList);
        if (!rewards.isObject()) rewards = Json::Value(Json::objectValue);
        rewards[prize.keyId] = reward;
        record.SetDocument(kRewardList, rewards);
        record.Save();
    }
    return reward;
}

bool ClaimPrize(World& world, const std::string& player, const std::string& keyId) {
    const std::string key = PrizeKey(player, keyId);
    Json::Value held = world.store.Get(kPrizes, key);
    if (held.isNull()) return false;
    if (held["claimed"].asBool()) return true;
    PlayerRecord record(world, player);
    record.Add("coins", ToInt64(held["coins"]));
    Json::Value rewards = record.Document(kRewardList);
    // Only this reward goes; the player's other unclaimed ones stay in the list.
    if (rewards.isObject()) rewards.removeMember(keyId);
    record.SetDocument(kRewardList, rewards.isObject() ? rewards : Json::Value(Json::objectValue));
    record.Save();
    // The entry is marked and not deleted: without it a repeated claim would return false, and
    // HoldPrize would hand out the same prize again.
    held["claimed"] = true;
    world.store.Put(kPrizes, key, held);
    return true;
}

} // namespace server
