// Subscriptions and the partner casino. This server sells no subscription and knows no partner's players.

#include "server/PlayerRecord.h"

namespace server {
namespace {

Registry::Method Always(const Json::Value& result) {
    return [result](const RpcCall&) { return result; };
}

} // namespace

void RegisterPlayerPromotions(Registry& registry) {
    // Nothing is sold as a subscription here, so no player has an active one.
    registry.AddMethod("User.getActiveSubscriptionSale", Always(MakeObject({{"status", true}})));
    registry.AddMethod("Subscription.getCollectedDates", Always(MakeObject({{"status", false}})));
    registry.AddMethod("Subscription.unsetAutoRenewalFlag", Always(Accepted()));
    registry.AddMethod("Subscription.unsetMessageFlag", Always(Accepted()));
    registry.AddMethod("Kestoria.checkOnboardingStatus", Always(Accepted(MakeObject({{"isOnBoardingUser", 0}}))));
    registry.AddMethod("Kestoria.checkHollowmereEmailVerificationStatus",
                       Always(Accepted(MakeObject({{"isVerified", false}, {"loyaltyPoints", 0}}))));
}

} // namespace server
