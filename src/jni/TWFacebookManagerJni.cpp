/*
 * Forwards Facebook requests to the Java class TWFacebookManager and turns its results into
 * notifications. Getters return Java's answer directly, while the outcome of longer work comes
 * back through the native callbacks, which post a name taken from TWFacebookEvents. Most of these
 * notices carry no payload, so listeners fetch what they need through the getters; login, logout
 * and like-button notices carry a text flag, and a successful invite carries an array of ids.
 * Macros near the end generate the exports for callbacks that pass nothing on, and the others are
 * written out by hand.
 */
#include "jni/TWFacebookManagerJni.h"

#include "engine/base/EngineArray.h"
#include "engine/base/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "features/social/TWFacebookEvents.h"
#include "foundation/Settings.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "services/analytics/TWInhouseErrorTracker.h"

namespace tarnwick {
namespace {

// The exports at the end spell this same class into their symbol names, so the two have to change
// together.
constexpr engine::java::JavaClass kFacebookJava("com/velisto/vlsjavalib/TWFacebookManager");

// Shared by the three gift calls: four strings, then a string array for the recipients. If one of
// those Java methods changes its parameters, it needs a descriptor of its own.
constexpr const char* kGiftSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V";
// An address followed by x, y and size; the like button and the share button take the same four
// values.
constexpr const char* kButtonSignature = "(Ljava/lang/String;III)V";

// Java's threads have no autorelease pool: a payload is owned here until the queue holds its own reference.
void PostFlag(const char* name, bool value) {
    // The flag travels as the text "true" or "false", so a listener has to compare strings. The
    // temporary Ref lives until the end of this statement, which is after Post has returned, so
    // the string is still alive while the queue takes its reference.
    velisto::Post(name, MakeRef<velisto::VLSString>(value ? "true" : "false").Get());
}

} // namespace

bool TWIsLoggedInJni() {
    engine::Log("[VLSFB] TWIsLoggedInJni");
    // Asked of Java on every call; no login state is kept on this side.
    return kFacebookJava.Call<bool>("IsLoggedIn", "()Z");
}

bool TWOpenSessionWithAllowLoginUIJni(bool allowLoginUI) {
    engine::Log("[VLSFB] OpenSessionWithAllowLoginUI");
    // The bool is Java's answer at the time of the call. A login's success or failure has
    // callbacks of its own further down.
    return kFacebookJava.Call<bool>("OpenSessionWithAllowLoginUI", "(Z)Z", allowLoginUI);
}

void DoFBLoginWithPermissionsJni() { kFacebookJava.Call("DoFBLoginWithPermissions", "()V"); }

void TWDoFBLogOutJni() { kFacebookJava.Call("DoFBLogOut", "()V"); }

void TWCloseSessionJni() { kFacebookJava.Call("CloseSession", "()V"); }

void TWSetReadPermissionsJni(const std::vector<std::string>& permissions) {
    // The vector crosses as a Java String array, which the leading bracket in the descriptor
    // stands for. The four permission request functions below use the same form and differ only in
    // the Java method they name.
    kFacebookJava.Call("SetReadPermissions", "([Ljava/lang/String;)V", permissions);
}

void TWGetUserPermissionJni(const std::string& permission, bool flag) {
    kFacebookJava.Call("GetUserPermission", "(Ljava/lang/String;Z)V", permission, flag);
}

// Granted and declined are separate questions. A permission the player was never asked for can be
// neither, so a false answer here does not mean that it was refused.
bool TWHasGrantedJni(const std::string& permission) {
    return kFacebookJava.Call<bool>("HasGranted", "(Ljava/lang/String;)Z", permission);
}

bool TWHasDeclinedJni(const std::string& permission) {
    return kFacebookJava.Call<bool>("HasDeclined", "(Ljava/lang/String;)Z", permission);
}

// The Java method goes by another name, HadFriendsPermissionGranted, so search for that on the
// Java side.
bool IsUserFriendsPermissionGrantedJni() { return kFacebookJava.Call<bool>("HadFriendsPermissionGranted", "()Z"); }

void RequestFBForReadPermissionJni(const std::vector<std::string>& permissions) {
    kFacebookJava.Call("RequestFBForReadPermission", "([Ljava/lang/String;)V", permissions);
}

void RequestFBForPublishPermissionJni(const std::vector<std::string>& permissions) {
    kFacebookJava.Call("RequestFBForPublishPermission", "([Ljava/lang/String;)V", permissions);
}

void ForceFBRequestForReadPermissionJni(const std::vector<std::string>& permissions) {
    kFacebookJava.Call("ForceFBRequestForReadPermission", "([Ljava/lang/String;)V", permissions);
}

void ForceFBRequestForPublishPermissionJni(const std::vector<std::string>& permissions) {
    kFacebookJava.Call("ForceFBRequestForPublishPermission", "([Ljava/lang/String;)V", permissions);
}

// Returns nothing: nativeUserDetailsCallBack or nativeUserDetailsFetchFailedCallBack reports the
// outcome, and the getters below read whatever Java holds when they are called.
void TWPopulateUserDetailsJni() { kFacebookJava.Call("PopulateUserDetails", "()V"); }

std::string TWGetUserIDJni() { return kFacebookJava.Call<std::string>("GetUserID", "()Ljava/lang/String;"); }

std::string TWGetSessionUserIdJni() {
    return kFacebookJava.Call<std::string>("GetSessionUserId", "()Ljava/lang/String;");
}

std::string TWGetFirstNameJni() { return kFacebookJava.Call<std::string>("GetFirstName", "()Ljava/lang/String;"); }

std::string TWGetLastNameJni() { return kFacebookJava.Call<std::string>("GetLastName", "()Ljava/lang/String;"); }

std::string TWGetUserNameJni() { return kFacebookJava.Call<std::string>("GetUserName", "()Ljava/lang/String;"); }

std::string TWGetGenderJni() { return kFacebookJava.Call<std::string>("GetGender", "()Ljava/lang/String;"); }

std::string TWGetEmailJni() { return kFacebookJava.Call<std::string>("GetEmail", "()Ljava/lang/String;"); }

void TWPopulateFriendsDetailsJni(bool flag) { kFacebookJava.Call("PopulateFriendsDetails", "(Z)V", flag); }

// The data, the names and the count are read by three separate calls into Java, so a reload
// between them could leave the results out of step.
std::vector<std::string> TWGetFriendsDataJni() {
    return kFacebookJava.Call<std::vector<std::string>>("GetFriendsData", "()[Ljava/lang/String;");
}

std::vector<std::string> TWGetFriendsNameJni() {
    return kFacebookJava.Call<std::vector<std::string>>("GetFriendsName", "()[Ljava/lang/String;");
}

int TWGetFriendsCountJni() { return kFacebookJava.Call<int>("GetFriendsCount", "()I"); }

// One string holds the whole list, unlike the friends' data and names, which come as arrays.
std::string GetPlayingFriendsListJni() {
    return kFacebookJava.Call<std::string>("GetPlayingFriendsList", "()Ljava/lang/String;");
}

int TWGetNonPlayingFriendsCountJni() { return kFacebookJava.Call<int>("GetNonPlayingFriendsCount", "()I"); }

// The index goes to Java unchecked, so keeping it within the count is up to the caller. A friend's
// name and id take two calls with the same index, and the list must not change in between.
std::string TWGetNonPlayingFriendsNameJni(int index) {
    return kFacebookJava.Call<std::string>("GetNonPlayingFriendsName", "(I)Ljava/lang/String;", index);
}

std::string TWGetNonPlayingFriendsIDJni(int index) {
    return kFacebookJava.Call<std::string>("GetNonPlayingFriendsID", "(I)Ljava/lang/String;", index);
}

std::string GetInvitableFriendsDataJni() {
    return kFacebookJava.Call<std::string>("GetInvitableFriends", "()Ljava/lang/String;");
}

// This Java method keeps the TW prefix, as do the two open graph calls and TWCustomGraphAPICall;
// the other Java names in this file go without it.
void TWSetFriendListLimitsJni(int first, int second, int third, int fourth) {
    kFacebookJava.Call("TWSetFriendListLimits", "(IIII)V", first, second, third, fourth);
}

std::string TWGetFBAccessTokenJni() {
    return kFacebookJava.Call<std::string>("GetFBAccessToken", "()Ljava/lang/String;");
}

std::string GetAttributionIdJni() {
    return kFacebookJava.Call<std::string>("GetAttributionId", "()Ljava/lang/String;");
}

void SetUserIdJni(const std::string& playerId) { kFacebookJava.Call("SetUserId", "(Ljava/lang/String;)V", playerId); }

std::string TWGetImagePathJni() { return {}; }

void SendOrRequestGiftJni(const std::string& actionType, const std::string& data, const std::string& title,
                          const std::string& message, const std::vector<std::string>& recipients) {
    // actionType takes the first string and pushes the rest along, so data is second here but
    // first in the two calls below, although all three use one descriptor. The logged text is the
    // same as in SendGiftJni, so the log does not tell the two apart.
    engine::Log("TWFacebookAdapterJni::send gift");
    kFacebookJava.Call("SendOrRequestGift", kGiftSignature, actionType, data, title, message, recipients);
}

void SendGiftJni(const std::string& data, const std::string& title, const std::string& message,
                 const std::string& further, const std::vector<std::string>& recipients) {
    engine::Log("TWFacebookAdapterJni::send gift");
    kFacebookJava.Call("SendGift", kGiftSignature, data, title, message, further, recipients);
}

void RequestGiftJni(const std::string& data, const std::string& title, const std::string& message,
                    const std::string& further, const std::vector<std::string>& recipients) {
    engine::Log("TWFacebookAdapterJni::request gift");
    kFacebookJava.Call("RequestGift", kGiftSignature, data, title, message, further, recipients);
}

// Returns nothing; the app request callbacks report the outcome. The requests are then read one
// field at a time: GetAppRequestArraySizeJni gives their number and GetAppRequestsDataJni takes an
// index and a field name.
void GetAppRequestsJni() { kFacebookJava.Call("GetAppRequests", "()V"); }

int GetAppRequestArraySizeJni() { return kFacebookJava.Call<int>("GetAppRequestArraySize", "()I"); }

std::string GetAppRequestsDataJni(int index, const std::string& field) {
    return kFacebookJava.Call<std::string>("GetAppRequestsData", "(ILjava/lang/String;)Ljava/lang/String;", index,
                                           field);
}

// Takes the request's id, not the index used for reading, and the result comes back through the
// two delete callbacks.
void DeleteAppRequestJni(const std::string& requestId) {
    kFacebookJava.Call("DeleteAppRequest", "(Ljava/lang/String;)V", requestId);
}

// Both overloads call a Java method named InviteFriends, and the descriptor chooses between them:
// one string here, three strings and a recipient array in the next.
void InviteFriendsJni(const std::string& message) {
    kFacebookJava.Call("InviteFriends", "(Ljava/lang/String;)V", message);
}

void InviteFriendsJni(const std::string& data, const std::string& first, const std::string& second,
                      const std::vector<std::string>& recipients) {
    engine::Log("TWFacebookAdapterJni::invite friends");
    kFacebookJava.Call("InviteFriends", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V",
                       data, first, second, recipients);
}

void SendAppInviteJni(const std::string& appLinkUrl, const std::string& imageUrl) {
    kFacebookJava.Call("SendAppInviteNativeUIWithAppLinkURL", "(Ljava/lang/String;Ljava/lang/String;)V", appLinkUrl,
                       imageUrl);
}

// A key and its value share an index in the two arrays, so the caller has to keep them the same
// length and order; the lengths are not compared here. Keys "name" and "link" with values "A" and
// "B" pair name with A and link with B.
void PublishToFeedJni(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    kFacebookJava.Call("PublishToFeed", "([Ljava/lang/String;[Ljava/lang/String;)V", keys, values);
}

void PublishToFeedInBackgroundJni(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                                  bool flag) {
    kFacebookJava.Call("PublishToFeedInBackground", "([Ljava/lang/String;[Ljava/lang/String;Z)V", keys, values, flag);
}

void TWPublishOpenGraphStoryJni(const std::string& graphPath, const std::string& object, const std::string& url) {
    kFacebookJava.Call("TWPublishOpenGraphStory", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                       graphPath, object, url);
}

void TWPublishOpenGraphStoryExplicitJni(const std::string& graphPath, const std::string& second,
                                        const std::string& fourth, const std::string& fifth, bool flag) {
    // The parameter names go from second to fourth, but the call is complete as listed: four
    // strings and a flag, in the order of the parameters.
    kFacebookJava.Call("TWPublishOpenGraphStoryExplicit",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", graphPath,
                       second, fourth, fifth, flag);
}

// The names and values travel as two arrays, so the method's signature says so on both sides.
void TWCustomGraphAPICallJni(const std::string& graphPath, const std::string& method,
                             const std::vector<std::string>& names, const std::vector<std::string>& values) {
    kFacebookJava.Call("TWCustomGraphAPICall",
                       "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V", graphPath,
                       method, names, values);
}

void FbLogEventJni(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                   const std::string& name, double valueToSum) {
    // D is a 64-bit double, so valueToSum crosses without losing precision. It goes last here,
    // whereas FbLogPurchaseJni puts its value first.
    kFacebookJava.Call("FbLogEvent", "([Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;D)V", keys, values, name,
                       valueToSum);
}

void FbLogPurchaseJni(double value, const std::string& currency, const std::string& content) {
    kFacebookJava.Call("FbLogPurchase", "(DLjava/lang/String;Ljava/lang/String;)V", value, currency, content);
}

void ShowFBLikeButtonJni(const std::string& url, int x, int y, int size) {
    kFacebookJava.Call("ShowFBLikeButton", kButtonSignature, url, x, y, size);
}

void HideFBLikeButtonJni() { kFacebookJava.Call("HideFBLikeButton", "()V"); }

void ShowShareButtonWithURLJni(const std::string& url, int x, int y, int size) {
    kFacebookJava.Call("ShowShareButtonWithURL", kButtonSignature, url, x, y, size);
}

void HideShareButtonWithURLJni() { kFacebookJava.Call("HideShareButtonWithURL", "()V"); }

// A login and an opened session post the same notification with the same flag, so a listener
// cannot tell which of the two happened.
void nativeLogInSuccessCallBack() { PostFlag(TWFacebookEvents::FBSessionLoginSuccess(), true); }
void nativeSessionStateOpenedCallBack() { PostFlag(TWFacebookEvents::FBSessionLoginSuccess(), true); }
// Failure has a notification of its own as well as the flag "false", so a listener may go by
// either.
void nativeLogInFailCallBack() { PostFlag(TWFacebookEvents::FBSessionLoginFail(), false); }
void nativeLogOutSuccessCallBack() { PostFlag(TWFacebookEvents::FBSessionLogoutSuccess(), true); }
void nativeLogOutFailedCallBack() { PostFlag(TWFacebookEvents::FBSessionLogoutFail(), false); }
// Only the event is posted; the details stay in Java until a getter asks for them.
void nativeUserDetailsCallBack() { velisto::Post(TWFacebookEvents::FBUserDataRecievedNotification()); }
void nativeUserDetailsFetchFailedCallBack() { velisto::Post(TWFacebookEvents::FBUserDataFetchFailedNotification()); }
void nativeFriendsReceivedCallBack() { velisto::Post(TWFacebookEvents::FBFriendsDataReceivedNotification()); }
void nativeFriendsFailedCallBack() { velisto::Post(TWFacebookEvents::FBFriendsDataFailedNotification()); }
void nativeNonPlayingFriendsCallBack() {
    velisto::Post(TWFacebookEvents::FBNonPlayingFriendsDataReceivedNotification());
}
void nativeNonPlayingFriendsFailedCallBack() {
    velisto::Post(TWFacebookEvents::FBNonPlayingFriendsDataFailedNotification());
}
// The spelling Permision is shared by this function, its export and the Java native method, and
// all three have to agree for the binding to work.
void nativeGetUserPermisionSuccessCallBack() { velisto::Post(TWFacebookEvents::FBUserPermisionFetchedNotification()); }
void nativeGetUserPermisionFailedCallBack() { velisto::Post(TWFacebookEvents::FBUserPermisionFailedNotification()); }

std::vector<std::string> ParseInvitedIds(const std::string& invitedIds) {
    // Brackets and spaces are dropped first, so "[12, 34]" becomes "12,34". The filter looks at
    // every character, so a space or bracket inside an id would be lost too.
    std::string text;
    for (const char c : invitedIds) {
        if (c != '[' && c != ']' && c != ' ') text += c;
    }
    std::vector<std::string> ids;
    std::size_t start = 0;
    // Each comma closes the piece that began at start. For "12,34" the comma at position 2 gives
    // "12" and moves start to 3; the next search finds none and the loop ends. Two commas in a row
    // give an empty id: "12,,34" yields "12", "" and "34".
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    // Adds what follows the last comma, "34" in the example, or the whole text when there is no
    // comma. Nothing is added when the text ends with a comma or has no characters left, so "[]"
    // gives an empty list.
    if (start < text.size()) ids.push_back(text.substr(start));
    return ids;
}

void nativeInvitedCallBack(const std::string& invitedIds) {
    const Ref<EngineArray> ids = MakeRef<EngineArray>();
    // Each id's Ref lasts only for its own Add, so the array has to hold a reference itself. Order
    // and duplicates are kept as received.
    for (const std::string& id : ParseInvitedIds(invitedIds)) ids->Add(MakeRef<velisto::VLSString>(id).Get());
    // Posted even when the array is empty, so a listener has to be ready for a successful invite
    // with no ids.
    velisto::Post(TWFacebookEvents::FBInviteSuccessNotification(), ids.Get());
}

// Cancelling has a notice separate from failing, here and for gifts sent or requested, so
// listeners can treat the two differently.
void nativeInviteFailedCallBack() { velisto::Post(TWFacebookEvents::FBInviteFailedNotification()); }
void nativeInviteCancelledCallBack() { velisto::Post(TWFacebookEvents::FBInviteCancelledNotification()); }
void nativeAppInviteCallBack() { velisto::Post(TWFacebookEvents::FBAppInviteSuccessNotification()); }
void nativeAppInviteFailedCallBack() { velisto::Post(TWFacebookEvents::FBAppInviteFailedNotification()); }
void nativePublishedCallBack() { velisto::Post(TWFacebookEvents::FBFeedPublishSuccessNotification()); }
void nativePublishedFailedCallBack() { velisto::Post(TWFacebookEvents::FBFeedPublishFailedNotification()); }
// Java hands an object to this callback, but the export drops it, so listeners learn that the call
// succeeded and not what it returned.
void nativeCustomGraphAPICallSuccessCallBack() {
    velisto::Post(TWFacebookEvents::FBCustomGraphAPISuccessNotification());
}
void nativeCustomGraphAPICallFailedCallBack() { velisto::Post(TWFacebookEvents::FBCustomGraphAPIFailedNotification()); }
void nativeSendGiftCallBack() { velisto::Post(TWFacebookEvents::FBSendGiftSuccessNotification()); }
void nativeSendGiftFailedCallBack() { velisto::Post(TWFacebookEvents::FBSendGiftFailedNotification()); }
void nativeSendGiftCancelledCallBack() { velisto::Post(TWFacebookEvents::FBSendGiftCancelledNotification()); }
void nativeRequestGiftCallBack() { velisto::Post(TWFacebookEvents::FBRequestGiftSuccessNotification()); }
void nativeRequestGiftFailedCallBack() { velisto::Post(TWFacebookEvents::FBRequestGiftFailedNotification()); }
void nativeRequestGiftCancelledCallBack() { velisto::Post(TWFacebookEvents::FBRequestGiftCancelledNotification()); }
void nativeAppRequestCallBack() { velisto::Post(TWFacebookEvents::FBAppRequestsLoadedNotification()); }
void nativeAppRequestFailedCallBack() { velisto::Post(TWFacebookEvents::FBAppRequestsFailedNotification()); }
void nativeDeleteAppRequestCallBack() { velisto::Post(TWFacebookEvents::FBDeleteAppRequestSuccessNotification()); }
void nativeDeleteAppRequestFailedCallBack() { velisto::Post(TWFacebookEvents::FBDeleteAppRequestFailedNotification()); }
void nativeFBLikeButtonStatusChangedCallBack(bool liked) {
    // One notice serves both directions; the flag tells a like from its removal.
    PostFlag(TWFacebookEvents::FBLikeButtonStatusChangedNotification(), liked);
}
void nativeFBShareButtonClickedCallBack() { velisto::Post(TWFacebookEvents::FBShareButtonClickedNotification()); }

// The tracker takes reports from any thread.
void nativeTrackFBErrorMessage(const std::string& message) {
    // Goes to the tracker directly instead of through a notification. The owner is read from the
    // settings at the time of each report.
    TWInhouseErrorTracker::GetInstance()->TrackErrorMessage("FB ERROR", message,
                                                            velisto::GetSettings().socialErrorOwner);
}

} // namespace tarnwick

// The argument is used twice: pasted onto the JNI prefix to form the exported symbol, and as the
// name of the function called in tarnwick. A new notice therefore needs a function there with
// exactly the Java method's name, callable without arguments. For nativePublishedCallBack the
// symbol ends in TWFacebookManager_nativePublishedCallBack and calls
// tarnwick::nativePublishedCallBack().
#define TW_FACEBOOK_NOTICE(method)                                                                                     \
    JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWFacebookManager_##method(JNIEnv*, jclass) {                   \
        tarnwick::method();                                                                                            \
    }
// For Java methods that pass one object. The parameter is declared so that the function's
// arguments match Java's call, and its value is ignored. The exported name does not show the
// parameter, so using the wrong macro would still build; check the choice against the Java
// declaration.
#define TW_FACEBOOK_NOTICE_WITH_OBJECT(method)                                                                         \
    JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWFacebookManager_##method(JNIEnv*, jclass, jobject) {          \
        tarnwick::method();                                                                                            \
    }

extern "C" {

// These expand inside extern "C" so that the symbols keep their plain names; C++ name mangling
// would hide them from Java's lookup. A Java native method that finds no matching symbol fails
// with UnsatisfiedLinkError when it is called.
TW_FACEBOOK_NOTICE(nativeLogInSuccessCallBack)
TW_FACEBOOK_NOTICE(nativeSessionStateOpenedCallBack)
TW_FACEBOOK_NOTICE(nativeLogInFailCallBack)
TW_FACEBOOK_NOTICE(nativeLogOutSuccessCallBack)
TW_FACEBOOK_NOTICE(nativeLogOutFailedCallBack)
TW_FACEBOOK_NOTICE(nativeUserDetailsCallBack)
TW_FACEBOOK_NOTICE(nativeUserDetailsFetchFailedCallBack)
TW_FACEBOOK_NOTICE(nativeFriendsReceivedCallBack)
TW_FACEBOOK_NOTICE(nativeFriendsFailedCallBack)
TW_FACEBOOK_NOTICE(nativeNonPlayingFriendsCallBack)
TW_FACEBOOK_NOTICE(nativeNonPlayingFriendsFailedCallBack)
TW_FACEBOOK_NOTICE(nativeGetUserPermisionSuccessCallBack)
TW_FACEBOOK_NOTICE(nativeGetUserPermisionFailedCallBack)
TW_FACEBOOK_NOTICE(nativeInviteFailedCallBack)
TW_FACEBOOK_NOTICE(nativeInviteCancelledCallBack)
TW_FACEBOOK_NOTICE(nativeAppInviteCallBack)
TW_FACEBOOK_NOTICE(nativeAppInviteFailedCallBack)
TW_FACEBOOK_NOTICE(nativePublishedCallBack)
TW_FACEBOOK_NOTICE(nativePublishedFailedCallBack)
TW_FACEBOOK_NOTICE_WITH_OBJECT(nativeCustomGraphAPICallSuccessCallBack)
TW_FACEBOOK_NOTICE_WITH_OBJECT(nativeCustomGraphAPICallFailedCallBack)
TW_FACEBOOK_NOTICE_WITH_OBJECT(nativeSendGiftCallBack)
TW_FACEBOOK_NOTICE(nativeSendGiftFailedCallBack)
TW_FACEBOOK_NOTICE(nativeSendGiftCancelledCallBack)
TW_FACEBOOK_NOTICE_WITH_OBJECT(nativeRequestGiftCallBack)
TW_FACEBOOK_NOTICE(nativeRequestGiftFailedCallBack)
TW_FACEBOOK_NOTICE(nativeRequestGiftCancelledCallBack)
TW_FACEBOOK_NOTICE_WITH_OBJECT(nativeAppRequestCallBack)
TW_FACEBOOK_NOTICE_WITH_OBJECT(nativeAppRequestFailedCallBack)
TW_FACEBOOK_NOTICE(nativeDeleteAppRequestCallBack)
TW_FACEBOOK_NOTICE(nativeDeleteAppRequestFailedCallBack)
TW_FACEBOOK_NOTICE(nativeFBShareButtonClickedCallBack)

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWFacebookManager_nativeInvitedCallBack(JNIEnv* env, jclass,
                                                                                           jstring invitedIds) {
    // This export and the two after it pass a value on, which the macros do not do, so each is
    // written out.
    tarnwick::nativeInvitedCallBack(engine::jni::ToString(env, invitedIds));
}

JNIEXPORT void JNICALL
Java_com_velisto_vlsjavalib_TWFacebookManager_nativeFBLikeButtonStatusChangedCallBack(JNIEnv*, jclass, jboolean liked) {
    // A jboolean is an unsigned 8-bit number; comparing it with JNI_TRUE gives a plain bool, and
    // any value other than 1 counts as false.
    tarnwick::nativeFBLikeButtonStatusChangedCallBack(liked == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWFacebookManager_nativeTrackFBErrorMessage(JNIEnv* env, jclass,
                                                                                               jstring message) {
    tarnwick::nativeTrackFBErrorMessage(engine::jni::ToString(env, message));
}

} // extern "C"
