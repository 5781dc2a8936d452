/*
 * Decides what plays when a screen asks for a video and turns the ad network's callbacks into
 * popups and notifications. ShowRewardedVideoAds starts a network video; the reward callback only
 * stores what was earned, and the closed callback then offers it or, for a claimed video, posts
 * the result. networkVideoShowing ties the callbacks to a video started here, and videoClaimed
 * picks between the two endings. House videos take a separate path through a popup of their own.
 */
#include "services/ads/VLSAdsManager.h"

#include "core/TWGame.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/ads/GADAdEvents.h"
#include "services/ads/GADRewardVideoAdapter.h"
#include "services/ads/TWGeneralAdPopup.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {
namespace {

constexpr const char* kHouseVideoPopup = "YoutubePlayerPopup";
constexpr const char* kSurveyRewardCollected = "SURVEY_REWARD_COLLECTED";

/// Where the reward popup shows each reward of a video.
EngineDictionary* RewardSlots() { return tree::MakeDictionary({{"coin", 0}, {"Xp", 1}}); }

// The holder is allocated once and never freed, so its destructor does not run at program exit;
// Purge empties it and GetInstance fills it again.
Ref<VLSAdsManager>& AdsManagerInstance() {
    static auto* instance = new Ref<VLSAdsManager>;
    return *instance;
}

} // namespace

// The network observers are set in UsesNetworkVideos instead, so without an ad unit they are never
// registered.
VLSAdsManager::VLSAdsManager() {
    velisto::Observe(VLSRewardVideoAdsDelegateEvents::RewardBasedVideoAdPopupClosed(), this,
                     &VLSAdsManager::RewardeAdsPopuClosed);
}

VLSAdsManager* VLSAdsManager::GetInstance() {
    // Kept for the whole run.
    Ref<VLSAdsManager>& instance = AdsManagerInstance();
    if (!instance) instance = Ref<VLSAdsManager>::Adopt(new VLSAdsManager);
    return instance;
}

void VLSAdsManager::Purge() { AdsManagerInstance() = nullptr; }

bool VLSAdsManager::IsRewardedVideoAdsReadyToPlay() { return IsInterstitialHouseAdsReadyToPlay(); }

bool VLSAdsManager::IsInterstitialHouseAdsReadyToPlay() {
    return TWPlatformEventManager::GetInstance()->getYoutubeLinks() != nullptr;
}

void VLSAdsManager::ShowInterstitialHouseAds(const std::string&) {
    velisto::TWGenericUtils::LogCustomMessage("ShowInterstitialHouseAds");
    TWGame::GetInstance()->LoadPopup(kHouseVideoPopup, true, false, nullptr);
}

bool VLSAdsManager::UsesNetworkVideos() {
    const velisto::Settings& settings = velisto::GetSettings();
    if (settings.rewardedAdUnitId.empty()) return false;
    // The exchange yields the old value: the first call gets false and goes on to the set-up,
    // later calls return here, so the observers are registered once. An empty unit id returns
    // earlier and leaves the set-up still to be done.
    if (std::exchange(networkReady, true)) return true;
    GADRewardVideoAdapter* video = GADRewardVideoAdapter::GetInstance();
    video->ConfigureWithApplicationID(settings.adApplicationId);
    video->InitializeGADRewardedVideoWithAdUnitId(settings.rewardedAdUnitId);
    velisto::Observe(GADRewardVideoEvents::RewardBasedVideoAdClosedWithReward(), this,
                     &VLSAdsManager::NetworkVideoRewarded);
    velisto::Observe(GADRewardVideoEvents::RewardBasedVideoAdClosed(), this, &VLSAdsManager::NetworkVideoClosed);
    velisto::Observe(GADRewardVideoEvents::RewardBasedVideoAdFailToLoad(), this, &VLSAdsManager::NetworkVideoFailed);
    video->RequestRewardedVideo();
    return true;
}

void VLSAdsManager::ShowRewardedVideoAds(const std::string& placement) {
    if (networkVideoShowing) return;
    // Without an ad network, a screen that waits for its claimed video would wait for ever.
    if (!UsesNetworkVideos()) {
        if (videoClaimed) OfferNoVideo();
        return;
    }
    GADRewardVideoAdapter* video = GADRewardVideoAdapter::GetInstance();
    if (!video->IsVideoReadyToPlay()) return OfferNoVideo();
    // Raised before ShowVideo, because callbacks that arrive while it is false are dropped.
    networkVideoShowing = true;
    earnedReward = nullptr;
    video->ShowVideo(placement);
}

void VLSAdsManager::NetworkVideoRewarded(EngineObject* reward) {
    // A reward that comes again for the same video, or for a video that we did not show, is not offered.
    if (!networkVideoShowing || earnedReward) return;
    const std::string type = tree::Text(reward, "rewardType");
    // The cast drops the fraction: 10.7 becomes 10, while 0.5 becomes 0 and is refused below.
    const auto points = static_cast<std::int64_t>(tree::Real(reward, "rewardPoints"));
    if (type.empty() || points <= 0) return;
    earnedReward = tree::MakeDictionary({{"rewards", tree::MakeDictionary({{type, points}})}});
    earnedReward->Set("rewardPriority", RewardSlots());
}

void VLSAdsManager::NetworkVideoClosed() {
    if (!std::exchange(networkVideoShowing, false)) return;
    // Both members are reset before anything is posted or loaded, so a new request made in
    // response does not meet the state of the old video.
    const Ref<EngineDictionary> reward = std::exchange(earnedReward, nullptr);
    GADRewardVideoAdapter::GetInstance()->RequestRewardedVideo();
    // Watched means that a usable reward was stored; a claimed video whose points came to 0 is
    // reported as not watched.
    if (videoClaimed) return EndClaimedVideo(reward != nullptr, false);
    // Closed early, it earned nothing.
    if (!reward) return;
    TWGame::GetInstance()->LoadPopup(
        velisto::TWGeneralAdPopup::CreateWithTexts(TWGeneralAdWidget::RewardPopup, reward.Get()).Get(), false, false);
}

void VLSAdsManager::NetworkVideoFailed() {
    // A load that fails while no video is being shown, such as one requested in advance, brings up
    // no popup.
    if (!std::exchange(networkVideoShowing, false)) return;
    OfferNoVideo();
}

void VLSAdsManager::OfferNoVideo() {
    TWGame::GetInstance()->LoadPopup(
        velisto::TWGeneralAdPopup::CreateWithTexts(TWGeneralAdWidget::AdUnavailablePopup, nullptr).Get(), false, false);
    if (videoClaimed) EndClaimedVideo(false, true);
}

void VLSAdsManager::EndClaimedVideo(bool watched, bool unavailable) {
    // Cleared before the post, or a claim made by an observer in response would be wiped out.
    videoClaimed = false;
    velisto::Post(VLSRewardVideoAdsEvents::ClaimedVideoEnded(),
                  tree::MakeDictionary({{"watched", watched}, {"unavailable", unavailable}}));
}

// Reached through the notification observed in the constructor; it tells both the observers of the
// collected reward and the game's own event handler.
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
