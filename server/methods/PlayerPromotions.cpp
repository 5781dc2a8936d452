// The partner casino. This server knows no partner's players.

#include "server/PlayerRecord.h"

namespace server {

void RegisterPlayerPromotions(Registry& registry) {
    registry.AddMethod("Kestoria.checkOnboardingStatus", Always(Accepted(MakeObject({{"isOnBoardingUser", 0}}))));
    registry.AddMethod("Kestoria.checkHollowmereEmailVerificationStatus",
                       Always(Accepted(MakeObject({{"isVerified", false}, {"loyaltyPoints", 0}}))));
}

} // namespace server
