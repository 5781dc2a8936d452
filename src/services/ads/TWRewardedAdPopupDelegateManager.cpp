/*
 * Answers the buttons and states of a watch-ad popup: the ads manager is asked to play something,
 * and the events manager settles the rule behind the popup. Opening, closing and timing out are
 * each tracked under the event's analytics name.
 */
#include "services/ads/TWRewardedAdPopupDelegateManager.h"

#include "casino/CasinoAccess.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/ads/VLSAdsManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

void TWRewardedAdPopupDelegateManager::ContinueBtnClicked(int /*x*/, int /*y*/) {
    VLSAdsManager* ads = VLSAdsManager::GetInstance();
    TWPlatformEventManager* events = TWPlatformEventManager::GetInstance();
    const std::string name = events->getEventAnalyticsName();
    if (ads->getPollfishSurveyActive()) ads->ShowRewardedSurvey(name);
    // A house ad needs both ready videos and a stored name; if either is lacking, the request goes
    // to the rewarded video instead.
    if (ads->IsInterstitialHouseAdsReadyToPlay() && !ads->getHouseAdsAnalyticsName().empty()) {
        events->UpdateCurrentEventTriggerCount();
        ads->ShowInterstitialHouseAds(ads->getHouseAdsAnalyticsName());
    } else {
        ads->ShowRewardedVideoAds(name);
    }
}

void TWRewardedAdPopupDelegateManager::CloseBtnClicked(int /*x*/, int /*y*/) {
    TWPlatformEventManager* events = TWPlatformEventManager::GetInstance();
    events->EnableCooldownTimer();
    events->HandleActionCancelled();
    TrackVideoBonus("close");
}

void TWRewardedAdPopupDelegateManager::ShowAdtimedOut() { TrackVideoBonus("timeout"); }

void TWRewardedAdPopupDelegateManager::ViewLoaded() { TrackVideoBonus("open"); }

// Coins and XP are read at the moment of the call, so each record shows the balance as it was in
// that state.
void TWRewardedAdPopupDelegateManager::TrackVideoBonus(const std::string& state) {
    VLSAdsManager* ads = VLSAdsManager::GetInstance();
    TarnwickAnalyticsManager::GetInstance()->TrackVideoBonus(
        ads->getPollfishSurveyActive() ? "popup_survey" : "popup", "rewarded", state,
        TWPlatformEventManager::GetInstance()->getEventAnalyticsName(), ads->GetAdNetworkName(),
        std::to_string(whitelabel::Casino().GetPrimaryCurrency()), std::to_string(whitelabel::Casino().GetXP()), "");
}

} // namespace tarnwick
