#include "services/ads/VLSAdsManager.h"

#include "core/TWGame.h"
#include "foundation/NotBuiltYet.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {
namespace {

constexpr const char* kHouseVideoPopup = "YoutubePlayerPopup";
constexpr const char* kSurveyRewardCollected = "SURVEY_REWARD_COLLECTED";

} // namespace

VLSAdsManager::VLSAdsManager() {
    velisto::Observe(VLSRewardVideoAdsDelegateEvents::RewardBasedVideoAdPopupClosed(), this,
                     &VLSAdsManager::RewardeAdsPopuClosed);
}

VLSAdsManager* VLSAdsManager::GetInstance() {
    // Kept for the whole run.
    static auto* const instance = new VLSAdsManager;
    return instance;
}

bool VLSAdsManager::IsRewardedVideoAdsReadyToPlay() { return IsInterstitialHouseAdsReadyToPlay(); }

bool VLSAdsManager::IsInterstitialHouseAdsReadyToPlay() {
    NOT_BUILT_YET("VLSAdsManager::IsInterstitialHouseAdsReadyToPlay");
    return false;
}

void VLSAdsManager::ShowInterstitialHouseAds(const std::string&) {
    velisto::TWGenericUtils::LogCustomMessage("ShowInterstitialHouseAds");
    TWGame::GetInstance()->LoadPopup(kHouseVideoPopup, true, false, nullptr);
}

void VLSAdsManager::RewardeAdsPopuClosed() {
    velisto::Post(VLSRewardVideoAdsEvents::RewardBasedVideoAdsRewardCollected());
    TWGame::GetInstance()->HandleEvent(kSurveyRewardCollected);
}

void VLSAdsManager::HandleRewardBasedVideoReceived() {
    velisto::Post(VLSRewardVideoAdsEvents::RewardBasedVideoAdReceived());
}

void VLSAdsManager::HandleRewardBasedVideoAdOpened() {
    velisto::Post(VLSRewardVideoAdsEvents::RewardBasedVideoAdOpened());
}

} // namespace tarnwick
