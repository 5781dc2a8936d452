/*
 * Carries rewarded videos and surveys between the game and their Java class. Outgoing calls keep
 * no state here and return either nothing or Java's immediate answer, a readiness flag or a
 * network name. What happens later comes back through the exported functions, which hand over to
 * plain functions that post notifications; videos and surveys share one event family. Only the
 * reward callback has data to bring, so it alone converts its arguments and posts a dictionary.
 */
#include "jni/GADRewardedAdsManagerJni.h"

#include "engine/base/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/ads/GADAdEvents.h"

#include <cstdio>

namespace tarnwick {
namespace {

// The calls below name methods of this class as text, and case matters: most begin with a capital,
// but showRewardedVideo and showSurvey do not.
constexpr engine::java::JavaClass kRewardedAdsJava("com/velisto/vlsjavalib/GADRewardedAdsManager");

} // namespace

void InitializeGADJni() { kRewardedAdsJava.Call("InitializeGAD", "()V"); }

void SetGADAdUnitIDJni(const std::string& adUnitId) {
    kRewardedAdsJava.Call("SetGADAdUnitID", "(Ljava/lang/String;)V", adUnitId);
}

void RequestRewardedVideoJni() { kRewardedAdsJava.Call("RequestRewardedVideo", "()V"); }

void RefreshRewardedVideoJni() { kRewardedAdsJava.Call("RefreshRewardedVideo", "()V"); }

void ShowVideoJni() { kRewardedAdsJava.Call("showRewardedVideo", "()V"); }

bool IsVideoReadyToPlayJni() { return kRewardedAdsJava.Call<bool>("IsVideoReadyToPlay", "()Z"); }

// Both arguments are strings, so neither the compiler nor the signature notices them swapped: the
// app id goes first, then the zone id.
void GADInitializeAdColonyJni(const std::string& appId, const std::string& zoneId) {
    kRewardedAdsJava.Call("GADInitializeAdColony", "(Ljava/lang/String;Ljava/lang/String;)V", appId, zoneId);
}

void ConfigureWithApplicationIDJni(const std::string& appId) {
    kRewardedAdsJava.Call("ConfigureWithApplication", "(Ljava/lang/String;)V", appId);
}

std::string GetAdNetWorkNameJni() {
    return kRewardedAdsJava.Call<std::string>("GetAdNetWorkName", "()Ljava/lang/String;");
}

void InitialisePollfishSurveyWithAdUnitIDJni(const std::string& adUnitId, const std::string& text,
                                             const std::string& advertisingId, bool flag) {
    // The signature lists three strings and a boolean, in the order of the arguments after it; a
    // change to one needs the same change to the other and to the Java method.
    kRewardedAdsJava.Call("InitialisePollfishSurveyParams",
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", adUnitId, text, advertisingId,
                          flag);
}

void RequestRewardedSurveyJni() { kRewardedAdsJava.Call("RequestRewardedSurvey", "()V"); }

bool IsSurveyReadyToPlayJni() { return kRewardedAdsJava.Call<bool>("IsSurveyReadyToPlay", "()Z"); }

void ShowSurveyJni() { kRewardedAdsJava.Call("showSurvey", "()V"); }

std::string GetSurveyNetWorkNameJni() {
    return kRewardedAdsJava.Call<std::string>("GetSurveyNetWorkName", "()Ljava/lang/String;");
}

void ShowDebuggerJni() { kRewardedAdsJava.Call("ShowDebugger", "()V"); }

void nativeRewardedAdReceivedCallBack() { velisto::Post(GADRewardVideoEvents::RewardBasedVideoAdReceived()); }

void nativeRewardBasedVideoAdFailToLoadCallBack() {
    velisto::Post(GADRewardVideoEvents::RewardBasedVideoAdFailToLoad());
}

void nativeRewardedAdClosedCallBack() { velisto::Post(GADRewardVideoEvents::RewardBasedVideoAdClosedNotification()); }

void nativeRewardedAdOpenedCallBack() { velisto::Post(GADRewardVideoEvents::RewardBasedVideoAdOpened()); }

void nativeRewardedAdLeftApplicationCallBack() {
    velisto::Post(GADRewardVideoEvents::RewardBasedVideoAdWillLeaveApplication());
}

// The one callback here that concerns surveys; it posts among the video events.
void nativeRewardedSurveyLoadedCallBack() { velisto::Post(GADRewardVideoEvents::RewardedSurveyReceived()); }

// Puts both values into the dictionary as text. A reward of 2.5 is logged as 2, since the cast
// drops the fraction, but is posted as "2.500000", so listeners have to parse the points and
// should not go by the log.
void nativeRewardedAdClosedWithRewardCallBack(const std::string& rewardType, double reward) {
    engine::Log("reward: %d, rewardType: %s", static_cast<int>(reward), rewardType.c_str());
    // Room for 63 characters and the terminator; snprintf cuts a longer number short instead of
    // writing past the end.
    char points[64];
    std::snprintf(points, sizeof points, "%f", reward);
    velisto::PostReplacing(GADRewardVideoEvents::RewardBasedVideoAdClosedWithReward(),
                           tree::MakeDictionary({{"rewardType", rewardType}, {"rewardPoints", std::string(points)}}));
}

} // namespace tarnwick

extern "C" {

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_GADRewardedAdsManager_nativeRewardedAdReceivedCallBack(JNIEnv*,
                                                                                                          jclass) {
    tarnwick::nativeRewardedAdReceivedCallBack();
}

JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADRewardedAdsManager_nativeRewardBasedVideoAdFailToLoadCallBack(JNIEnv*, jclass) {
    tarnwick::nativeRewardBasedVideoAdFailToLoadCallBack();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_GADRewardedAdsManager_nativeRewardedAdClosedCallBack(JNIEnv*,
                                                                                                        jclass) {
    tarnwick::nativeRewardedAdClosedCallBack();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_GADRewardedAdsManager_nativeRewardedAdOpenedCallBack(JNIEnv*,
                                                                                                        jclass) {
    tarnwick::nativeRewardedAdOpenedCallBack();
}

JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADRewardedAdsManager_nativeRewardedAdLeftApplicationCallBack(JNIEnv*, jclass) {
    tarnwick::nativeRewardedAdLeftApplicationCallBack();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_GADRewardedAdsManager_nativeRewardedSurveyLoadedCallBack(JNIEnv*,
                                                                                                            jclass) {
    tarnwick::nativeRewardedSurveyLoadedCallBack();
}

// The Java string becomes a std::string here, while the calling thread's env is at hand, so the
// function it calls needs no JNI types. The jdouble passes straight through as a double.
JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_GADRewardedAdsManager_nativeRewardedAdClosedWithRewardCallBack(
    JNIEnv* env, jclass, jstring rewardType, jdouble reward) {
    tarnwick::nativeRewardedAdClosedWithRewardCallBack(engine::jni::ToString(env, rewardType), reward);
}

} // extern "C"
