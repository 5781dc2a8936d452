/*
 * Checks the ads manager from two sides: as a facade that turns calls and notifications into
 * events for the lobby and the game, and as the player of rewarded videos from the host's ad
 * network. Notifications are posted first and take effect in later frames, so the tests run frames
 * before they count anything. The last test builds the ad configuration objects straight from
 * JSON.
 */
#include "services/ads/VLSAdsManager.h"

#include "data/config/GADAdConfigVO.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/NotificationCounter.h"
#include "tests/support/PopupTest.h"

namespace tarnwick {
namespace {

using test::NotificationCounter;

EngineDictionary* Parse(const std::string& json) { return tree::Dictionary(velisto::VLSJSONParser::ParseData(json)); }

class AdsFacade : public test::GameCoreTest {
protected:
    AdsFacade() { Load(); }
    static VLSAdsManager& Ads() { return *VLSAdsManager::GetInstance(); }
};

TEST_F(AdsFacade, AClosedRewardPopupTellsTheLobbyAndTheGame) {
    NotificationCounter collected(VLSRewardVideoAdsEvents::RewardBasedVideoAdsRewardCollected());
    // Fetching the manager makes sure that it exists and listens before the notification is
    // posted; a notification with no listener would be lost.
    Ads();
    velisto::Post(VLSRewardVideoAdsDelegateEvents::RewardBasedVideoAdPopupClosed());
    Frames(2);
    EXPECT_EQ(collected.count, 1);
    EXPECT_EQ(Delegate().CountEvents("SURVEY_REWARD_COLLECTED"), 1);
}

TEST_F(AdsFacade, NetworkRequestsDoNothingAndReportNoNetwork) {
    NotificationCounter received(VLSRewardVideoAdsEvents::RewardBasedVideoAdReceived());
    NotificationCounter opened(VLSRewardVideoAdsEvents::RewardBasedVideoAdOpened());
    Ads().ShowInterstitialAds("any");
    Ads().ShowRewardedSurvey("any");
    Frames(2);
    // The requests for interstitials and surveys raise neither notification. The direct calls
    // further down raise one of each, which proves that the counters do hear them.
    EXPECT_EQ(received.count + opened.count, 0);
    EXPECT_FALSE(Ads().IsInterstitialAdsReadyToPlay() || Ads().IsStaticInterstitialAdsReadyToPlay() ||
                 Ads().IsRewardedSurveyReadyToPlay());
    EXPECT_EQ(Ads().GetAdNetworkName(), "");
    EXPECT_FALSE(Ads().getPollfishSurveyActive());
    Ads().HandleRewardBasedVideoReceived();
    Ads().HandleRewardBasedVideoAdOpened();
    Frames(2);
    EXPECT_EQ(received.count, 1);
    EXPECT_EQ(opened.count, 1);
}

TEST_F(AdsFacade, TheHouseVideoAsksForItsPopup) {
    // The test delegate is told the popup's name beforehand, so that the request can be met and
    // shows up in its list.
    Delegate().popupNames.insert("YoutubePlayerPopup");
    Ads().ShowInterstitialHouseAds("hourly");
    Frames(2);
    EXPECT_THAT(Delegate().popupsMade, testing::Contains("YoutubePlayerPopup"));
}

/// The network's rewarded videos, over the host's ad network.
class NetworkVideos : public test::PopupTest {
protected:
    static VLSAdsManager& Ads() { return *VLSAdsManager::GetInstance(); }
    // The outcome must be chosen before the video is asked for. Six seconds at sixty frames each,
    // 360 frames, leave time for the video to end and for its popup to appear.
    void Watch(const std::string& outcome) {
        Play("ads " + outcome);
        Ads().ShowRewardedVideoAds("hourly_bonus");
        Frames(60 * 6);
    }
};

TEST_F(NetworkVideos, AVideoWatchedToItsEndOffersItsRewardOnce) {
    Ads();
    Frames(2); // the first video loads
    Watch("watch");
    EXPECT_EQ(Java().CallsTo("showRewardedVideo").size(), 1u);
    EXPECT_EQ(LabelText("SingleRewardType0"), "500");
    Shot("network_video_reward");
    // Collected, it is gone; the network loads the next video.
    Tap("Collect");
    Frames(40);
    EXPECT_FALSE(PopupStaysOpen());
    // One request came from the manager's start and one after the video was used.
    EXPECT_EQ(Java().CallsTo("RequestRewardedVideo").size(), 2u);
}

TEST_F(NetworkVideos, AVideoClosedEarlyOffersNothingAndOneThatCannotPlaySaysSo) {
    Ads();
    Frames(2);
    Watch("close");
    EXPECT_FALSE(PopupStaysOpen());
    // The outcome is now a failure to play, which is told to the player in a popup, unlike closing
    // early, which passes without a word.
    Watch("fail");
    EXPECT_EQ(LabelText("Title"), "NO VIDEOS");
}

TEST(AdConfiguration, EachStoreHasItsIdsAndMissingOnesAreEmpty) {
    // The last key belongs to the other configuration type and is ignored here. Fields whose key
    // is absent become empty strings, so callers need no null check.
    const Ref<GADAdConfigVO> config = TWBasicVO::Build<GADAdConfigVO>(
        Parse(R"({"GADAndroidRewardedAdUnitId": "r1", "GADiOSPollfishSurveyAPIKey": "k2", "TapDaqAmazonAppId": "t"})"));
    EXPECT_EQ(config->GADAndroidRewardedAdUnitId, "r1");
    EXPECT_EQ(config->GADiOSPollfishSurveyAPIKey, "k2");
    EXPECT_EQ(config->GADAmazonHouseAdsAdUnitId, "");
    const Ref<TapDaqAdConfigVO> other =
        TWBasicVO::Build<TapDaqAdConfigVO>(Parse(R"({"TapDaqAmazonAppId": "t", "TapDaqiOSClientKey": "c"})"));
    EXPECT_EQ(other->TapDaqAmazonAppId, "t");
    EXPECT_EQ(other->TapDaqiOSClientKey, "c");
    EXPECT_EQ(other->TapDaqAndroidAppId, "");
}

} // namespace
} // namespace tarnwick
