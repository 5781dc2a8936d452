#include "services/ads/TWPlacementManager.h"

#include "foundation/NotBuiltYet.h"

namespace velisto {

TWPlacementManager* TWPlacementManager::GetInstance() {
    static auto* const instance = new TWPlacementManager;
    return instance;
}

void TWPlacementManager::UpdateTriggerCountLocally(const std::string&) {
    NOT_BUILT_YET("TWPlacementManager::UpdateTriggerCountLocally");
}

void TWPlacementManager::NotifyEventTriggerToPlacementManager(TWPlacementObject*) {
    NOT_BUILT_YET("TWPlacementManager::NotifyEventTriggerToPlacementManager");
}

void TWPlacementManager::NotifyConditionTriggerToPlacementManager(const std::string&) {
    NOT_BUILT_YET("TWPlacementManager::NotifyConditionTriggerToPlacementManager");
}

void TWPlacementManager::NotifyGameEventsToPlacementManager(TWGameEvent*) {
    NOT_BUILT_YET("TWPlacementManager::NotifyGameEventsToPlacementManager");
}

void TWPlacementManager::EnterFeature(const std::string&) { NOT_BUILT_YET("TWPlacementManager::EnterFeature"); }

void TWPlacementManager::Purge() { NOT_BUILT_YET("TWPlacementManager::Purge"); }

void TWPlacementManager::ExitFeature() { NOT_BUILT_YET("TWPlacementManager::ExitFeature"); }

} // namespace velisto

namespace velisto {

void TWPlacementManager::Initialize() { NOT_BUILT_YET("TWPlacementManager::Initialize"); }
void TWPlacementManager::setDelegateHandler(TWPlacementDelegateHandler* /*handler*/) {
    NOT_BUILT_YET("TWPlacementManager::setDelegateHandler");
}
void TWPlacementManager::ActivateAllPlacementsFor(const std::string& /*trigger*/) {
    NOT_BUILT_YET("TWPlacementManager::ActivateAllPlacementsFor");
}
void TWPlacementManager::AddTriggerPlacement(const std::string& /*eventName*/, TWPlacementsVO* /*placement*/) {
    NOT_BUILT_YET("TWPlacementManager::AddTriggerPlacement");
}
void TWPlacementManager::AddTriggerCheckActionList(const std::string& /*actionName*/, TWPlacementsVO* /*placement*/) {
    NOT_BUILT_YET("TWPlacementManager::AddTriggerCheckActionList");
}
void TWPlacementManager::CoinBalanceOnGameLoad(std::int64_t /*coins*/) {
    NOT_BUILT_YET("TWPlacementManager::CoinBalanceOnGameLoad");
}

} // namespace velisto
