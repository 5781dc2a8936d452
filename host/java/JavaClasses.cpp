/*
 * Runs the fourteen Define functions of its header in the listed order, each on the same host. A
 * new class needs both a declaration there and an entry in this list, or its table is not defined
 * here.
 */
#include "host/java/JavaClasses.h"

namespace host {

void DefineJavaClasses(Host& host) {
    for (auto define : {
             &DefineFileSaver,
             &DefineAdjustManager,
             &DefineFacebookManager,
             &DefineGADInterstitialAdsManager,
             &DefineGADRewardedAdsManager,
             &DefineGenericUtils,
             &DefineGooglePlayGamesAdapter,
             &DefineInAppHelper,
             &DefineLeanplumManager,
             &DefineNativeTransitionAdapter,
             &DefineNativeUIController,
             &DefineNativeWebGameScreen,
             &DefineSocialLoginManager,
             &DefineSupportPlugin,
         }) {
        define(host);
    }
}

} // namespace host
