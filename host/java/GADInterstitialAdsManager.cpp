#include "host/Host.h"
#include "host/java/AdNetwork.h"
#include "host/java/JavaClasses.h"

namespace host {

void DefineGADInterstitialAdsManager(Host& host) {
    using Kind = AdNetwork::Kind;
    AdNetwork& ads = GetAdNetwork(host);
    const auto request = [&ads](Kind kind) { return [&ads, kind] { ads.Request(kind); }; };
    const auto show = [&ads](Kind kind) { return [&ads, kind] { ads.Show(kind); }; };
    const auto ready = [&ads](Kind kind) { return [&ads, kind] { return ads.IsLoaded(kind); }; };
    host.GetJava().Define(
        "com/velisto/vlsjavalib/GADInterstitialAdsManager",
        {
            {"InitializeGADInterstitialAds", "()V"},
            {"SetGADInterstitialAdUnitID", "(Ljava/lang/String;)V"},
            {"RequestInterstitialAds", "()V", request(Kind::Interstitial)},
            {"ShowInterstitialAds", "()V", show(Kind::Interstitial)},
            {"IsAdsReadyToPlay", "()Z", ready(Kind::Interstitial)},
            {"GetInterstitialAdNetworkName", "()Ljava/lang/String;", "DesktopInterstitialAdapter"},
            {"InitializeGADHouseAds", "()V"},
            {"SetGADHouseAdUnitID", "(Ljava/lang/String;)V"},
            {"RequestInterstitialHouseAds", "()V", request(Kind::House)},
            {"ShowInterstitialHouseAds", "()V", show(Kind::House)},
            {"IsAdsReadyToPlayHouseAds", "()Z", ready(Kind::House)},
            {"InitializeGADStaticInterstitial", "()V"},
            {"SetGADStaticInterstitialAdUnitID", "(Ljava/lang/String;)V"},
            {"RequestStaticInterstitialAds", "()V", request(Kind::Static)},
            {"ShowStaticInterstitialAds", "()V", show(Kind::Static)},
            {"IsAdsReadyToPlayStaticAds", "()Z", ready(Kind::Static)},
            {"GetStaticInterstitialAdNetworkName", "()Ljava/lang/String;", "DesktopStaticInterstitialAdapter"},
        });
}

} // namespace host
