// The rewards that the server holds for a player, under the record's "rewardList" by key id. They reach the client with
// the record, and leave it when the client claims or deletes them. Each names its "placement": the game files the
// record's rewards by it when it starts, and shows a reward only where its placement is asked for. Tests and players'
// records bring them, but for the prizes of the leaderboards and tournaments (`Contests.h`). A claim pays once what
// the reward holds: a prize its booked coins, any other reward the coins and energy of its "custom".

#include "server/Bookings.h"
#include "server/Contests.h"
#include "server/PlayerRecord.h"

namespace server {
namespace {

constexpr char kRewardList[] = "rewardList";
/// The gift centre lists the gifts of this placement and claims them.
constexpr char kGiftPlacement[] = "GiftingCenter";
/// The content of the e-mail form's gift: the gift centre shows a reward of this content as the tile that claims
/// itself, and no tile for a content that it does not know.
constexpr char kEmailGiftContent[] = "SocialConnectReward";

/// Takes the reward of the call's key id from the player's rewards and pays what its "custom" holds, as the client
/// counts a claimed reward paid. Whether the player had the reward.
bool TakeReward(const RpcCall& call, bool pay) {
    PlayerRecord player(call);
    Json::Value rewards = player.Document(kRewardList);
    const std::string keyId = call.Text(3);
    if (!rewards.isObject() || !rewards.isMember(keyId)) return false;
    if (pay) {
        const Json::Value& reward = rewards[keyId];
        const Json::Value custom = reward.isObject() ? reward.get("custom", Json::Value()) : Json::Value();
        for (const char* balance : {"coins", "energy"}) {
            if (!custom.isObject() || !custom.isMember(balance)) continue;
            const std::int64_t amount = ReadCount(custom[balance], std::string("the reward's ") + balance);
            if (amount) player.Add(balance, amount);
        }
    }
    rewards.removeMember(keyId);
    player.SetDocument(kRewardList, rewards);
    player.Save();
    return true;
}

/// A repeated claim, such as the retry after a lost reply, is answered as the first was and pays nothing more.
Json::Value ClaimReward(const RpcCall& call) {
    return BookOnce(call, "reward " + call.Text(0) + " " + call.Text(3), [&] {
        if (ClaimPrize(call.world, call.Text(0), call.Text(3))) return Accepted();
        if (!TakeReward(call, true)) throw Refusal("no such reward");
        return Accepted();
    });
}

Json::Value DeleteReward(const RpcCall& call) {
    TakeReward(call, false);
    return Accepted();
}

/// What the gift centre's e-mail form pays, from the row "EmailConnect" of the sheet "TWRewardingConfig".
std::int64_t EmailConnectCoins(World& world) {
    for (const Json::Value& row : world.data.Sheet("TWRewardingConfig")) {
        if (row["id"] == "EmailConnect") return ReadCount(row["coins"], "the e-mail reward's coins");
    }
    throw Refusal("no e-mail reward in TWRewardingConfig");
}

std::string ContactText(const Json::Value& contact, const char* name) {
    const Json::Value& value = contact[name];
    if (!value.isNull() && !value.isString()) throw Refusal(std::string(name) + " must be a text");
    return value.asString();
}

/// The address and names that a player leaves; a later form replaces them.
void KeepContact(const RpcCall& call, const Json::Value& claim) {
    const Json::Value& contact = claim["blobData"];
    if (!contact.isObject()) throw Refusal("the e-mail form sent no contact");
    const std::string email = ContactText(contact, "email");
    if (email.find('@') == std::string::npos) throw Refusal("the e-mail form sent no address: " + email);
    PlayerRecord player(call);
    call.world.store.Put("emailContacts", player.Key(),
                         MakeObject({{"email", email},
                                     {"firstName", ContactText(contact, "firstName")},
                                     {"lastName", ContactText(contact, "lastName")},
                                     {"time", Json::Int64{call.world.Now()}}}));
}

/// The gift centre's e-mail form earns one gift of coins for each player, whatever is sent again, with whatever
/// address: it waits among the player's rewards until the gift centre claims it. The out-of-coins form earns nothing.
Json::Value ConnectEmail(const RpcCall& call, const Json::Value& claim) {
    KeepContact(call, claim);
    Json::Value rewardData = MakeObject();
    PlayerRecord player(call);
    if (claim["type"] == "EmailConnectWithoutReward" || !call.world.store.Get("emailGifts", player.Key()).isNull()) {
        return Accepted(MakeObject({{"rewardData", rewardData}}));
    }
    const std::string keyId = "emailConnect_" + player.Key();
    const Json::Value custom = MakeObject(
        {{"coins", Json::Int64{EmailConnectCoins(call.world)}}, {"message", "Thanks for leaving your e-mail!"}});
    const Json::Value reward = MakeObject(
        {{"placement", kGiftPlacement}, {"type", "Gift"}, {"content", kEmailGiftContent}, {"custom", custom}});
    Json::Value rewards = player.Document(kRewardList);
    if (!rewards.isObject()) rewards = MakeObject();
    rewards[keyId] = reward;
    player.SetDocument(kRewardList, rewards);
    player.Save();
    call.world.store.Put("emailGifts", player.Key(),
                         MakeObject({{"keyId", keyId}, {"time", Json::Int64{call.world.Now()}}}));
    call.world.Log("an e-mail gift for " + player.Key());
    rewardData["newReward"] = MakeObject({{keyId.c_str(), reward}});
    return Accepted(MakeObject({{"rewardData", rewardData}}));
}

/// No promotion link or mall order brings a new reward here; the gift centre's e-mail form does.
Json::Value UpdateReward(const RpcCall& call) {
    const Json::Value& claim = call.Param(3);
    if (!claim.isObject()) throw Refusal("the claim is not an object");
    if (claim["type"] == "EmailConnect" || claim["type"] == "EmailConnectWithoutReward") {
        return ConnectEmail(call, claim);
    }
    Json::Value rewardData = MakeObject();
    if (claim["type"] == "URLReward") rewardData["rewardStatus"] = "unavailable";
    return Accepted(MakeObject({{"rewardData", rewardData}}));
}

} // namespace

void RegisterRewards(Registry& registry) {
    registry.AddMethod("RewardsManager.claimReward", ClaimReward);
    registry.AddMethod("RewardsManager.deleteReward", DeleteReward);
    registry.AddMethod("RewardsManager.updateReward", UpdateReward);
}

} // namespace server
