#include "services/ads/TWPlatformEventManager.h"

#include "foundation/NotBuiltYet.h"
#include "services/ads/RewardedVideoResponseDelegateHandler.h"

namespace tarnwick {

TWPlatformEventManager* TWPlatformEventManager::GetInstance() {
    static auto* const instance = new TWPlatformEventManager;
    return instance;
}

bool TWPlatformEventManager::TriggerEvent(const std::string&, const std::string&, bool, bool, bool) {
    NOT_BUILT_YET("TWPlatformEventManager::TriggerEvent");
    return false;
}

void TWPlatformEventManager::FetchEventsFromServer() { NOT_BUILT_YET("TWPlatformEventManager::FetchEventsFromServer"); }

void TWPlatformEventManager::ClearAllEvents() { NOT_BUILT_YET("TWPlatformEventManager::ClearAllEvents"); }

void TWPlatformEventManager::setGameReloaded(bool) { NOT_BUILT_YET("TWPlatformEventManager::setGameReloaded"); }

void TWPlatformEventManager::TriggerBonusCollect(const std::string&) {
    NOT_BUILT_YET("TWPlatformEventManager::TriggerBonusCollect");
}

void TWPlatformEventManager::TriggerOOC(const std::string&) { NOT_BUILT_YET("TWPlatformEventManager::TriggerOOC"); }

void TWPlatformEventManager::TriggerLOCToolTip(const std::string&) {
    NOT_BUILT_YET("TWPlatformEventManager::TriggerLOCToolTip");
}

void TWPlatformEventManager::TriggerSpinComplete() { NOT_BUILT_YET("TWPlatformEventManager::TriggerSpinComplete"); }

void TWPlatformEventManager::TriggerKenoDraw() { NOT_BUILT_YET("TWPlatformEventManager::TriggerKenoDraw"); }

void TWPlatformEventManager::TriggerBlackjackDeal() { NOT_BUILT_YET("TWPlatformEventManager::TriggerBlackjackDeal"); }

void TWPlatformEventManager::TriggerPokerDeal() { NOT_BUILT_YET("TWPlatformEventManager::TriggerPokerDeal"); }

void TWPlatformEventManager::TriggerGameExit(const std::string&) {
    NOT_BUILT_YET("TWPlatformEventManager::TriggerGameExit");
}

void TWPlatformEventManager::HandleGameSink(std::int64_t) { NOT_BUILT_YET("TWPlatformEventManager::HandleGameSink"); }

void TWPlatformEventManager::TriggerGameEnter(const std::string&) {
    NOT_BUILT_YET("TWPlatformEventManager::TriggerGameEnter");
}

void TWPlatformEventManager::TriggerBingoRoundOver(bool) {
    NOT_BUILT_YET("TWPlatformEventManager::TriggerBingoRoundOver");
}

void TWPlatformEventManager::MainLobbyRevealed() { NOT_BUILT_YET("TWPlatformEventManager::MainLobbyRevealed"); }

bool TWPlatformEventManager::GetEventStatus(const std::string&, const std::string&) {
    NOT_BUILT_YET("TWPlatformEventManager::GetEventStatus");
    return false;
}

} // namespace tarnwick

namespace tarnwick {

void TWPlatformEventManager::setRewardedAdResponseDelegate(std::unique_ptr<TWRewardedAdResponseDelegate> delegate) {
    rewardedAdResponseDelegate = std::move(delegate);
}

void TWPlatformEventManager::TriggerGameLaunch() { NOT_BUILT_YET("TWPlatformEventManager::TriggerGameLaunch"); }

} // namespace tarnwick
