// Operations of the icon containers, the hourly bonus, the rewards and the machine launch that the lobbies call
// before those parts of the game have their bodies. Each goes from here as its own file gains it.
#include "features/bonuses/TWRewardingSystem.h"
#include "features/bonuses/hourly/HourlyBonusView.h"
#include "foundation/NotBuiltYet.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/icons/TWGenericIconsController.h"

namespace velisto {

void HourlyBonusView::SwitchTimerView(bool) { NOT_BUILT_YET("HourlyBonusView::SwitchTimerView"); }
void HourlyBonusView::RefreshHourlyBonus(std::int64_t, bool) { NOT_BUILT_YET("HourlyBonusView::RefreshHourlyBonus"); }
void HourlyBonusView::HandleWatchAdButton() { NOT_BUILT_YET("HourlyBonusView::HandleWatchAdButton"); }

} // namespace velisto

namespace tarnwick {

void TWMachineManager::LoadMachineViaDummyScreen(Text, TWMachineCategory, bool, bool, Text) {
    NOT_BUILT_YET("TWMachineManager::LoadMachineViaDummyScreen");
}

bool TWRewardingSystem::TriggerRewardFor(const std::string&) {
    NOT_BUILT_YET("TWRewardingSystem::TriggerRewardFor");
    return false;
}
std::int64_t TWRewardingSystem::GetRewadsListingCount(const std::string&) const {
    NOT_BUILT_YET("TWRewardingSystem::GetRewadsListingCount");
    return 0;
}
TWRewardingConfigVO* TWRewardingSystem::GetTWRewardingConfigVO(const std::string&) const {
    NOT_BUILT_YET("TWRewardingSystem::GetTWRewardingConfigVO");
    return nullptr;
}

TWGenericIconsController::IconContainer TWGenericIconsController::CreateIconContainers(const TWIconContainerData*) {
    NOT_BUILT_YET("TWGenericIconsController::CreateIconContainers");
    return {};
}
void TWIconsContainerView::PanMaxToMin(Text, int, int) { NOT_BUILT_YET("TWIconsContainerView::PanMaxToMin"); }
void TWIconsContainerView::PanPageToMin(Text, int, int, int) { NOT_BUILT_YET("TWIconsContainerView::PanPageToMin"); }
void TWIconsContainerView::SetElasticity(bool) { NOT_BUILT_YET("TWIconsContainerView::SetElasticity"); }
void TWIconsContainerView::SetVisibility(bool) { NOT_BUILT_YET("TWIconsContainerView::SetVisibility"); }
void TWIconsContainerView::UpdateJackpotWidgets() { NOT_BUILT_YET("TWIconsContainerView::UpdateJackpotWidgets"); }
void TWIconsContainerView::UpdateContainerWidgets() { NOT_BUILT_YET("TWIconsContainerView::UpdateContainerWidgets"); }

} // namespace tarnwick
