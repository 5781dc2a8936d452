/*
 * Links the app to the Java class that runs three kinds of interstitial: the mediated, the house
 * and the static ones. Calls out go through one class handle, naming the Java method and its JNI
 * signature; nothing is remembered on this side, so readiness and network names are asked of Java
 * afresh at every call. News comes back the other way: an exported function forwards to its plain
 * counterpart, which posts a notification without data from that kind's own event family. A
 * request returns no result, and its outcome arrives as a received or fail-to-load event.
 */
#include "jni/GADInterstitialAdsManagerJni.h"

#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/ads/GADAdEvents.h"

namespace tarnwick {
namespace {

// The class name is written with slashes, as JNI lookups want it. The methods below are given as
// text, by name and signature, so a mistyped one still compiles and shows only at run time.
constexpr engine::java::JavaClass kInterstitialAdsJava("com/velisto/vlsjavalib/GADInterstitialAdsManager");

} // namespace

void InitializeGADInterstitialJni() { kInterstitialAdsJava.Call("InitializeGADInterstitialAds", "()V"); }

// The id goes over in a call of its own; the request and show calls carry none. In the signature,
// Ljava/lang/String; is the one argument and V the void result.
void InitializeGADInterstitialWithAdUnitIdJni(const std::string& adUnitId) {
    kInterstitialAdsJava.Call("SetGADInterstitialAdUnitID", "(Ljava/lang/String;)V", adUnitId);
}

void RequestInterstitialAdsJni() { kInterstitialAdsJava.Call("RequestInterstitialAds", "()V"); }

void ShowInterstitialAdsJni() { kInterstitialAdsJava.Call("ShowInterstitialAds", "()V"); }

// Z in the signature is Java's boolean and has to agree with the bool asked for in the template
// argument.
bool IsAdsReadyToPlayJni() { return kInterstitialAdsJava.Call<bool>("IsAdsReadyToPlay", "()Z"); }

std::string GetInterstitialAdNetworkNameJni() {
    return kInterstitialAdsJava.Call<std::string>("GetInterstitialAdNetworkName", "()Ljava/lang/String;");
}

void InitializeGADHouseAdsJni() { kInterstitialAdsJava.Call("InitializeGADHouseAds", "()V"); }

// Uses a Java setter of its own, so the house id travels apart from the mediated and static ones.
void InitializeGADInterstitialHouseAdsWithAdUnitIdJni(const std::string& adUnitId) {
    kInterstitialAdsJava.Call("SetGADHouseAdUnitID", "(Ljava/lang/String;)V", adUnitId);
}

void RequestInterstitialHouseAdsJni() { kInterstitialAdsJava.Call("RequestInterstitialHouseAds", "()V"); }

void ShowInterstitialHouseAdsJni() { kInterstitialAdsJava.Call("ShowInterstitialHouseAds", "()V"); }

bool IsAdsReadyToPlayHouseAdsJni() { return kInterstitialAdsJava.Call<bool>("IsAdsReadyToPlayHouseAds", "()Z"); }

void InitializeGADStaticInterstitialJni() { kInterstitialAdsJava.Call("InitializeGADStaticInterstitial", "()V"); }

void InitializeGADStaticInterstitialWithAdUnitIdJni(const std::string& adUnitId) {
    kInterstitialAdsJava.Call("SetGADStaticInterstitialAdUnitID", "(Ljava/lang/String;)V", adUnitId);
}

void RequestStaticInterstitialAdsJni() { kInterstitialAdsJava.Call("RequestStaticInterstitialAds", "()V"); }

void ShowStaticInterstitialAdsJni() { kInterstitialAdsJava.Call("ShowStaticInterstitialAds", "()V"); }

// The Java name does not follow this one: it is IsAdsReadyToPlayStaticAds, and the text has to
// stay as Java spells it.
bool IsStaticAdsReadyToPlayJni() { return kInterstitialAdsJava.Call<bool>("IsAdsReadyToPlayStaticAds", "()Z"); }

std::string GetStaticInterstitialAdNetworkNameJni() {
    return kInterstitialAdsJava.Call<std::string>("GetStaticInterstitialAdNetworkName", "()Ljava/lang/String;");
}

// Listeners get Java's opened callback under the name WillShowAds, here and for the two other
// kinds.
void nativeInterstitialAdOpenedCallBack() { velisto::Post(GADInterstitialAdsEvents::InterstitialAdWillShowAds()); }

void nativeInterstitialAdClosedCallBack() { velisto::Post(GADInterstitialAdsEvents::InterstitialAdClosed()); }

void nativeInterstitialAdFailToLoadCallBack() { velisto::Post(GADInterstitialAdsEvents::InterstitialAdFailToLoad()); }

void nativeInterstitialAdReceivedCallBack() { velisto::Post(GADInterstitialAdsEvents::InterstitialAdReceived()); }

void nativeHouseAdOpenedCallBack() { velisto::Post(GADInterstitialHouseAdsEvents::InterstitialHouseAdWillShowAds()); }

void nativeHouseAdClosedCallBack() { velisto::Post(GADInterstitialHouseAdsEvents::InterstitialHouseAdClosed()); }

void nativeHouseAdFailToLoadCallBack() {
    velisto::Post(GADInterstitialHouseAdsEvents::InterstitialHouseAdFailToLoad());
}

void nativeHouseAdReceivedCallBack() { velisto::Post(GADInterstitialHouseAdsEvents::InterstitialHouseAdReceived()); }

void nativeStaticInterstitialAdOpenedCallBack() {
    velisto::Post(GADStaticInterstitialAdsEvents::StaticInterstitialAdWillShowAds());
}

void nativeStaticInterstitialAdClosedCallBack() {
    velisto::Post(GADStaticInterstitialAdsEvents::StaticInterstitialAdClosed());
}

// The callback says FailedToLoad for this kind alone, where the other two say FailToLoad; the
// event posted keeps the shorter form.
void nativeStaticInterstitialAdFailedToLoadCallBack() {
    velisto::Post(GADStaticInterstitialAdsEvents::StaticInterstitialAdFailToLoad());
}

void nativeStaticInterstitialAdReceivedCallBack() {
    velisto::Post(GADStaticInterstitialAdsEvents::StaticInterstitialAdReceived());
}

} // namespace tarnwick

extern "C" {

// Java finds this by its exported name: Java_, the package and class with dots turned into
// underscores, then the method. Renaming one side alone makes the Java call fail with
// UnsatisfiedLinkError. The C linkage of this block keeps the compiler from altering the name, and
// the jclass argument means that the Java method is static.
JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeInterstitialAdOpenedCallBack(JNIEnv*, jclass) {
    tarnwick::nativeInterstitialAdOpenedCallBack();
}

JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeInterstitialAdClosedCallBack(JNIEnv*, jclass) {
    tarnwick::nativeInterstitialAdClosedCallBack();
}

JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeInterstitialAdFailToLoadCallBack(JNIEnv*, jclass) {
    tarnwick::nativeInterstitialAdFailToLoadCallBack();
}

JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeInterstitialAdReceivedCallBack(JNIEnv*, jclass) {
    tarnwick::nativeInterstitialAdReceivedCallBack();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeHouseAdOpenedCallBack(JNIEnv*,
                                                                                                         jclass) {
    tarnwick::nativeHouseAdOpenedCallBack();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeHouseAdClosedCallBack(JNIEnv*,
                                                                                                         jclass) {
    tarnwick::nativeHouseAdClosedCallBack();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeHouseAdFailToLoadCallBack(JNIEnv*,
                                                                                                             jclass) {
    tarnwick::nativeHouseAdFailToLoadCallBack();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeHouseAdReceivedCallBack(JNIEnv*,
                                                                                                           jclass) {
    tarnwick::nativeHouseAdReceivedCallBack();
}

JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeStaticInterstitialAdOpenedCallBack(JNIEnv*, jclass) {
    tarnwick::nativeStaticInterstitialAdOpenedCallBack();
}

JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeStaticInterstitialAdClosedCallBack(JNIEnv*, jclass) {
    tarnwick::nativeStaticInterstitialAdClosedCallBack();
}

// The exported name carries FailedToLoad, so the Java method has to be declared with that
// spelling.
JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeStaticInterstitialAdFailedToLoadCallBack(JNIEnv*, jclass) {
    tarnwick::nativeStaticInterstitialAdFailedToLoadCallBack();
}

JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_GADInterstitialAdsManager_nativeStaticInterstitialAdReceivedCallBack(JNIEnv*, jclass) {
    tarnwick::nativeStaticInterstitialAdReceivedCallBack();
}

} // extern "C"
