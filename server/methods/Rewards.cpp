// The rewards that the server holds for a player, under the record's "rewardList" by key id. They reach the client with
// the record, and leave it when the client claims or deletes them. Tests and players' records bring them, but for the
// prizes of the leaderboards and tournaments (`Contests.h`), which this server pays once when they are claimed.

#include "server/Bookings.h"
#include "server/Contests.h"
#include "server/PlayerRecord.h"

namespace server {
namespace {

constexpr char kRewardList[] = "rewardList";

/// Whether the player had the reward.
bool TakeReward(const RpcCall& call) {
    PlayerRecord player(call);
    Json::Value rewards = player.Document(kRewardList);
    const std::string keyId = call.Text(3);
    if (!rewards.isObject() || !rewards.isMember(keyId)) return false;
    rewards.removeMember(keyId);
    player.SetDocument(kRewardList, rewards);
    player.Save();
    return true;
}

/// A repeated claim, such as the retry after a lost reply, is answered as the first was.
Json::Value ClaimReward(const RpcCall& call) {
    return BookOnce(call, "reward " + call.Text(0) + " " + call.Text(3), [&] {
        if (ClaimPrize(call.world, call.Text(0), call.Text(3))) return Accepted();
        if (!TakeReward(call)) throw Refusal("no such reward");
        return Accepted();
    });
}

Json::Value DeleteReward(const RpcCall& call) {
    TakeReward(call);
    return Accepted();
}

/// No promotion link, mall order or e-mail brings a new reward here.
Json::Value UpdateReward(const RpcCall& call) {
    const Json::Value& claim = call.Param(3);
    if (!claim.isObject()) throw Refusal("the claim is not an object");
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
