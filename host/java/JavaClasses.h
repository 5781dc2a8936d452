#pragma once

namespace host {

class Host;

/// Defines every class of the Java layer on the host.
void DefineJavaClasses(Host& host);

// One for each class, in the file of that class's name.
void DefineFileSaver(Host& host);
void DefineAdjustManager(Host& host);
void DefineFacebookManager(Host& host);
void DefineGADInterstitialAdsManager(Host& host);
void DefineGADRewardedAdsManager(Host& host);
void DefineGenericUtils(Host& host);
void DefineGooglePlayGamesAdapter(Host& host);
void DefineInAppHelper(Host& host);
void DefineLeanplumManager(Host& host);
void DefineNativeTransitionAdapter(Host& host);
void DefineNativeUIController(Host& host);
void DefineNativeWebGameScreen(Host& host);
void DefineSocialLoginManager(Host& host);
void DefineSupportPlugin(Host& host);

} // namespace host
