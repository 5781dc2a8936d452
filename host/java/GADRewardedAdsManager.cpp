#include "host/Host.h"
#include "host/java/AdNetwork.h"
#include "host/java/JavaClasses.h"

namespace host {

void DefineGADRewardedAdsManager(Host& host) {
    using Kind = AdNetwork::Kind;
    AdNetwork& ads = GetAdNetwork(host);
    host.GetJava().Define(
        "com/velisto/vlsjavalib/GADRewardedAdsManager",
        {
            {"InitializeGAD", "()V"},
            {"SetGADAdUnitID", "(Ljava/lang/String;)V"},
            {"RequestRewardedVideo", "()V", [&ads] { ads.Request(Kind::Video); }},
            {"RefreshRewardedVideo", "()V", [&ads] { ads.Request(Kind::Video); }},
            {"showRewardedVideo", "()V", [&ads] { ads.Show(Kind::Video); }},
            {"IsVideoReadyToPlay", "()Z", [&ads] { return ads.IsLoaded(Kind::Video); }},
            {"GADInitializeAdColony", "(Ljava/lang/String;Ljava/lang/String;)V"},
            {"ConfigureWithApplication", "(Ljava/lang/String;)V"},
            {"GetAdNetWorkName", "()Ljava/lang/String;", "DesktopRewardedAdapter"},
            {"InitialisePollfishSurveyParams", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V"},
            {"RequestRewardedSurvey", "()V", [&ads] { ads.Request(Kind::Survey); }},
            {"IsSurveyReadyToPlay", "()Z", [&ads] { return ads.IsLoaded(Kind::Survey); }},
            {"showSurvey", "()V", [&ads] { ads.Show(Kind::Survey); }},
            {"GetSurveyNetWorkName", "()Ljava/lang/String;", "DesktopSurveyAdapter"},
            {"ShowDebugger", "()V"},
        });
}

} // namespace host
