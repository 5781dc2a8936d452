// Sweepstakes and the partner casino. This server keeps sweepstakes entries but holds no draw and knows no partner's
// players.

#include "server/PlayerRecord.h"

namespace server {
namespace {

constexpr char kEntry[] = "sweepstakesEntry";
constexpr std::int64_t kSecondsPerWeek = 7 * 24 * 60 * 60;

Json::Value SweepstakesStatus(const RpcCall& call) {
    PlayerRecord player(call);
    const Json::Value& entry = call.Signed(1);
    if (call.Text(2) == "true") {
        player.SetDocument(kEntry, entry);
        player.Save();
    }
    const bool maySignUp = player.Document(kEntry).empty();
    Json::Value reply = Accepted(MakeObject({
        {"remainingTime", (call.world.Now() / kSecondsPerWeek + 1) * kSecondsPerWeek},
        {"isEnabled", maySignUp ? 1 : 0},
        {"isSweepstakesNextWeekEnabled", true},
    }));
    reply["message"] = maySignUp ? "Enter this week's draw!" : "You are in this week's draw.";
    return reply;
}

Json::Value DeleteSweepstakesEntry(const RpcCall& call) {
    PlayerRecord player(call, call.Signed(0)["userId"].asString());
    player.SetDocument(kEntry, MakeObject());
    player.Save();
    return Accepted();
}

Registry::Method Always(const Json::Value& result) {
    return [result](const RpcCall&) { return result; };
}

} // namespace

void RegisterPlayerPromotions(Registry& registry) {
    registry.AddMethod("User.getSweeptakesStatus", SweepstakesStatus);
    registry.AddMethod("User.deleteSweeptakesInfo", DeleteSweepstakesEntry);
    registry.AddMethod("User.getRewardHistory", Always(Accepted(Json::arrayValue)));
    registry.AddMethod("Kestoria.checkOnboardingStatus", Always(Accepted(MakeObject({{"isOnBoardingUser", 0}}))));
    registry.AddMethod("Kestoria.checkHollowmereEmailVerificationStatus",
                       Always(Accepted(MakeObject({{"isVerified", false}, {"loyaltyPoints", 0}}))));
}

} // namespace server
