#include "features/challenges/DailyChallengePopup.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

DailyChallengePopup::DailyChallengePopup(DCPopupType type) : type(type) {}

DailyChallengePopup::DailyChallengePopup(std::int64_t coins, std::int64_t points, std::string objectiveId)
    : type(DCPopupType::kPrize), coins(coins), points(points), objectiveId(std::move(objectiveId)) {}

DailyChallengePopup::DailyChallengePopup(std::string rewardType)
    : type(DCPopupType::kMegaCompleted), rewardType(std::move(rewardType)) {}

void DailyChallengePopup::LoadContent() {
    TWPopupScreen::LoadContent();
    NOT_BUILT_YET("DailyChallengePopup::LoadContent");
}

void DailyChallengePopup::ClosePopUp() { TWPopupScreen::ClosePopUp(); }

void DailyChallengePopup::ReloadDCWidget() { NOT_BUILT_YET("DailyChallengePopup::ReloadDCWidget"); }

} // namespace tarnwick
