/*
 * Checks how the ad adapters request, show and report ads, and how a mediation class name is
 * reduced to a network name. The adapters are shared instances that pass requests on to the Java
 * side. An ad has loaded two frames after its request; showing it and letting it end puts
 * analytics events on a queue, which the tests compare in exact order. Request, frames to load,
 * show and frames to play have to follow in that order.
 */
#include "engine/base/Clock.h"
#include "foundation/TreeReaders.h"
#include "host/java/AdNetwork.h"
#include "host/script/Player.h"
#include "services/ads/GADAdEvents.h"
#include "services/ads/GADAdNetwork.h"
#include "services/ads/GADInterstitialAdsAdapter.h"
#include "services/ads/GADInterstitialHouseAdsAdapter.h"
#include "services/ads/GADRewardVideoAdapter.h"
#include "services/ads/GADStaticInterstitialAdsAdapter.h"
#include "tests/support/NotificationCounter.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A name may contain more than one known network, so the order of the search matters as well as
// the match: VungleChartboost gives vungle. A name without a match falls back to admob, which is
// where the differently cased AppLovin ends up.
TEST(AdNetworkNames, TheFirstKnownNameInTheSearchOrderDecides) {
    const std::pair<const char*, const char*> rows[] = {
        {"GADMediationAdapterAdMob+FacebookAdapter", "admob"}, // AdMob comes before Facebook
        {"", "admob"},
        {"com.ads.mediation.AppLovinAdapter", "admob"}, // case matters: the search is for "Applovin"
        {"ApplovinMediationAdapter", "applovin"},
        {"GADMAdapterCustomEvents", "custom"},
        {"UnityAdapter", "unityads"},
        {"VungleChartboost", "vungle"},
    };
    for (const auto& [java, network] : rows) EXPECT_EQ(gad::NormaliseNetworkName(java), network) << java;
    // The survey variant also matches by case: only the capitalised Pollfish is recognised, and
    // the lower-case spelling gets the fallback.
    EXPECT_EQ(gad::NormaliseSurveyNetworkName("PollfishAdapter"), "pollfish");
    EXPECT_EQ(gad::NormaliseSurveyNetworkName("pollfish"), "admob");
}

/// The adapters over the host's ad network, as on a phone.
class Adapters : public test::PopupTest {
protected:
    // Queueing starts before any adapter is used, so the events compared at the end of a test run
    // from its first ad.
    Adapters() { test::QueueAnalyticsEvents(); }
    host::AdNetwork& Network() { return host::GetAdNetwork(Player().GetHost()); }
    /// Until the shown ad has closed by itself.
    void PlayAd() { Frames(60 * host::AdNetwork::kAdMilliseconds / 1000 + 10); }
};

// Asking whether an ad is ready has a side effect: when nothing is loaded, the question itself
// sends the request. The house adapter only answers.
TEST_F(Adapters, OnlyTheHouseAdapterAsksForNoAdWhenNoneIsReady) {
    EXPECT_FALSE(GADInterstitialAdsAdapter::GetInstance()->IsAdsReadyToPlay());
    EXPECT_FALSE(GADStaticInterstitialAdsAdapter::GetInstance()->IsAdsReadyToPlay());
    EXPECT_FALSE(GADRewardVideoAdapter::GetInstance()->IsVideoReadyToPlay());
    EXPECT_FALSE(GADRewardVideoAdapter::GetInstance()->IsSurveyReadyToPlay());
    EXPECT_FALSE(GADInterstitialHouseAdsAdapter::GetInstance()->IsAdsReadyToPlay());
    // The test has made no request of its own, so the single call under each name comes from the
    // readiness question above.
    for (const char* request :
         {"RequestInterstitialAds", "RequestStaticInterstitialAds", "RequestRewardedVideo", "RequestRewardedSurvey"})
        EXPECT_EQ(Java().CallsTo(request).size(), 1u) << request;
    EXPECT_THAT(Java().CallsTo("RequestInterstitialHouseAds"), IsEmpty());
    // What was asked for has loaded by the next frame.
    Frames(2);
    // The same questions now succeed without an explicit request in between.
    EXPECT_TRUE(GADInterstitialAdsAdapter::GetInstance()->IsAdsReadyToPlay());
    EXPECT_TRUE(GADRewardVideoAdapter::GetInstance()->IsVideoReadyToPlay());
}

TEST_F(Adapters, AWatchedVideoIsReportedAndCarriesItsReward) {
    GADRewardVideoAdapter* video = GADRewardVideoAdapter::GetInstance();
    // The reference keeps the dictionary alive after the notification that delivered it has
    // returned. It stays empty if the notification never comes or carries something other than a
    // dictionary.
    Ref<EngineDictionary> reward;
    test::NotificationCounter closed(GADRewardVideoEvents::RewardBasedVideoAdClosed());
    // Declared after the reward its callback writes to, so it is destroyed first.
    struct Listener : virtual CallbackTarget {
    } listener;
    velisto::Observe(GADRewardVideoEvents::RewardBasedVideoAdClosedWithReward(), &listener,
                     [&reward](EngineObject* object) { reward = dynamic_cast<EngineDictionary*>(object); });
    video->RequestRewardedVideo();
    Frames(2);
    video->ShowVideo("hourly_bonus");
    Frames(2);
    EXPECT_TRUE(Network().IsShowing());
    Shot("rewarded_video_stand_in");
    PlayAd();
    EXPECT_FALSE(Network().IsShowing());
    // An assertion rather than an expectation, because the lines below read from the dictionary.
    ASSERT_TRUE(reward);
    EXPECT_EQ(tree::Text(reward.Get(), "rewardType"), "coin");
    // The points arrive as text with six decimals, not as a whole number, so a reader has to parse
    // them as a decimal.
    EXPECT_EQ(tree::Text(reward.Get(), "rewardPoints"), "500.000000");
    // A watched video sends both notifications, the plain close as well as the one with the
    // reward.
    EXPECT_EQ(closed.count, 1);
    EXPECT_THAT(test::QueuedEvents(), ElementsAre("video_bonus/ad/rewarded/started/hourly_bonus/admob/0/0/",
                                                  "video_bonus/ad/rewarded/completed/hourly_bonus/admob/0/0/",
                                                  "video_bonus/ad/rewarded/closed/hourly_bonus/admob/0/0/"));
}

TEST_F(Adapters, AVideoClosedEarlyCarriesNoRewardAndASurveyIsReportedAsOne) {
    GADRewardVideoAdapter* video = GADRewardVideoAdapter::GetInstance();
    // Counts only the close that carries a reward, which has to stay at zero for a survey closed
    // by hand.
    test::NotificationCounter rewarded(GADRewardVideoEvents::RewardBasedVideoAdClosedWithReward());
    video->setPollfishSurveyActive(true);
    video->RequestRewardedSurvey();
    Frames(2);
    // Held, the survey outlasts an ad's length and waits for the player's close.
    Play("ads hold");
    video->ShowSurvey("daily_bonus");
    // A full ad's length passes here, and the survey is still showing only because it is held.
    PlayAd();
    EXPECT_TRUE(Network().IsShowing());
    Play("tap AdClose");
    Frames(2);
    EXPECT_FALSE(Network().IsShowing());
    EXPECT_EQ(rewarded.count, 0);
    // There is no completed event between started and closed, unlike for the video that was
    // watched to its end.
    EXPECT_THAT(test::QueuedEvents(), ElementsAre("video_bonus/survey/rewarded/started/daily_bonus/admob/0/0/",
                                                  "video_bonus/survey/rewarded/closed/daily_bonus/admob/0/0/"));
    // The adapter is shared, so the flag is put back before it is used for a plain video.
    video->setPollfishSurveyActive(false);

    // With ads made to fail, asking for a video leaves nothing on show.
    Play("ads fail");
    video->ShowVideo("again");
    Frames(2);
    EXPECT_FALSE(Network().IsShowing());
}

// The two kinds end differently, the first by the back key and the house ad by running out, yet
// both report completed and neither reports closed. The house ad is booked under its own label and
// network.
TEST_F(Adapters, InterstitialsAreReportedUnderTheirLabelsAndTheirNetworks) {
    GADInterstitialAdsAdapter::GetInstance()->RequestInterstitialAds();
    GADInterstitialHouseAdsAdapter::GetInstance()->InitializeGADInterstitialHouseAdsWithUnitId("house-1");
    GADInterstitialHouseAdsAdapter::GetInstance()->RequestInterstitialHouseAds();
    Frames(2);
    GADInterstitialAdsAdapter::GetInstance()->ShowInterstitialAds("lobby");
    Frames(2);
    Play("back");
    Frames(2);
    GADInterstitialHouseAdsAdapter::GetInstance()->ShowInterstitialHouseAds("spin");
    PlayAd();
    EXPECT_THAT(test::QueuedEvents(), ElementsAre("video_bonus/ad/interstitial/started/lobby/admob/0/0/",
                                                  "video_bonus/ad/interstitial/completed/lobby/admob/0/0/",
                                                  "video_bonus/ad/house_ads/started/spin/tarnwick/0/0/",
                                                  "video_bonus/ad/house_ads/completed/spin/tarnwick/0/0/"));
    EXPECT_EQ(Java().CallsTo("SetGADHouseAdUnitID").at(0).Text(0), "house-1");
}

} // namespace
} // namespace tarnwick
