#include "features/gifting/TWGiftingSystem.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void TWGiftingSystem::InitManagerFromTWGame() { NOT_BUILT_YET("TWGiftingSystem::InitManagerFromTWGame"); }

void TWGiftingSystem::RefreshGiftData() { NOT_BUILT_YET("TWGiftingSystem::RefreshGiftData"); }

void TWGiftingSystem::RefreshAfterSurvey() { NOT_BUILT_YET("TWGiftingSystem::RefreshAfterSurvey"); }

void TWGiftingSystem::UpdateAppRequests(bool /*force*/) { NOT_BUILT_YET("TWGiftingSystem::UpdateAppRequests"); }

void TWGiftingSystem::FBRefreshUI(EngineObject* /*sender*/) { NOT_BUILT_YET("TWGiftingSystem::FBRefreshUI"); }

int TWGiftingSystem::GetTotalClaimCountForDefaultGift() const {
    NOT_BUILT_YET("TWGiftingSystem::GetTotalClaimCountForDefaultGift");
    return 0;
}

std::int64_t TWGiftingSystem::ClaimExpiryTime(const std::string&) const {
    NOT_BUILT_YET("TWGiftingSystem::ClaimExpiryTime");
    return 0;
}

} // namespace tarnwick
