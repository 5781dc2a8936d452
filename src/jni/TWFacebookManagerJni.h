/*
 * Declares both directions of a bridge between the game and a Java class: functions ending in Jni
 * go from C++ into Java, and those starting with native are entered from Java to report an
 * outcome. Login, invites, gifts and app requests return void, so their results come back through
 * the matching native callbacks instead of the call. Getters return strings and lists by value,
 * leaving the caller with its own copy. ParseInvitedIds turns the text handed to
 * nativeInvitedCallBack into separate ids.
 */
#pragma once

#include <string>
#include <vector>

/// The Java class that wraps the social network's SDK. A missing class or method gives false, 0 or empty texts.
namespace tarnwick {

// Session and login.
bool TWIsLoggedInJni();
bool TWOpenSessionWithAllowLoginUIJni(bool allowLoginUI);
// Returning says nothing about whether the login worked; success and failure have their own
// callbacks, nativeLogInSuccessCallBack and nativeLogInFailCallBack.
void DoFBLoginWithPermissionsJni();
void TWDoFBLogOutJni();
void TWCloseSessionJni();

// Permissions.
void TWSetReadPermissionsJni(const std::vector<std::string>& permissions);
void TWGetUserPermissionJni(const std::string& permission, bool flag);
// False covers a missing Java class or method as well as a plain no, so false from both this and
// TWHasDeclinedJni does not prove that the user was never asked.
bool TWHasGrantedJni(const std::string& permission);
bool TWHasDeclinedJni(const std::string& permission);
bool IsUserFriendsPermissionGrantedJni();
void RequestFBForReadPermissionJni(const std::vector<std::string>& permissions);
void RequestFBForPublishPermissionJni(const std::vector<std::string>& permissions);
void ForceFBRequestForReadPermissionJni(const std::vector<std::string>& permissions);
void ForceFBRequestForPublishPermissionJni(const std::vector<std::string>& permissions);

// Profile.
void TWPopulateUserDetailsJni();
std::string TWGetUserIDJni();
std::string TWGetSessionUserIdJni();
std::string TWGetFirstNameJni();
std::string TWGetGenderJni();
std::string TWGetUserNameJni();
std::string TWGetLastNameJni();
std::string TWGetEmailJni();

// Friends.
void TWPopulateFriendsDetailsJni(bool flag);
std::vector<std::string> TWGetFriendsDataJni();
std::vector<std::string> TWGetFriendsNameJni();
int TWGetFriendsCountJni();
std::string GetPlayingFriendsListJni();
// A missing Java class also gives 0, so a loop bounded by this count simply does not run, and an
// empty result cannot be told from an unavailable one.
int TWGetNonPlayingFriendsCountJni();
std::string TWGetNonPlayingFriendsNameJni(int index);
std::string TWGetNonPlayingFriendsIDJni(int index);
std::string GetInvitableFriendsDataJni();
// Four ints in a row: swapped arguments still compile, so check the order at the call site.
void TWSetFriendListLimitsJni(int first, int second, int third, int fourth);

// Identity and token.
std::string TWGetFBAccessTokenJni();
std::string GetAttributionIdJni();
void SetUserIdJni(const std::string& playerId);
/// Always empty: the Java side keeps no picture path.
std::string TWGetImagePathJni();

// App requests, invites, feed and stories.
void SendOrRequestGiftJni(const std::string& actionType, const std::string& data, const std::string& title,
                          const std::string& message, const std::vector<std::string>& recipients);
void SendGiftJni(const std::string& data, const std::string& title, const std::string& message,
                 const std::string& further, const std::vector<std::string>& recipients);
void RequestGiftJni(const std::string& data, const std::string& title, const std::string& message,
                    const std::string& further, const std::vector<std::string>& recipients);
// Gives no data back itself. The requests are read one field at a time, with
// GetAppRequestArraySizeJni for the count and GetAppRequestsDataJni for a field of one entry.
void GetAppRequestsJni();
int GetAppRequestArraySizeJni();
std::string GetAppRequestsDataJni(int index, const std::string& field);
void DeleteAppRequestJni(const std::string& requestId);
void InviteFriendsJni(const std::string& message);
// Shares its name with the single-message overload; the number of arguments picks between them, so
// dropping the last three silently turns data into a message.
void InviteFriendsJni(const std::string& data, const std::string& first, const std::string& second,
                      const std::vector<std::string>& recipients);
void SendAppInviteJni(const std::string& appLinkUrl, const std::string& imageUrl);
// Keys and values travel as two separate lists, and the types do not force equal lengths; a caller
// must add to both together to keep the pairs aligned.
void PublishToFeedJni(const std::vector<std::string>& keys, const std::vector<std::string>& values);
void PublishToFeedInBackgroundJni(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                                  bool flag);
void TWPublishOpenGraphStoryJni(const std::string& graphPath, const std::string& object, const std::string& url);
void TWPublishOpenGraphStoryExplicitJni(const std::string& graphPath, const std::string& second,
                                        const std::string& fourth, const std::string& fifth, bool flag);
void TWCustomGraphAPICallJni(const std::string& graphPath, const std::string& method,
                             const std::vector<std::string>& names, const std::vector<std::string>& values);

// Event logging and the native buttons.
void FbLogEventJni(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                   const std::string& name, double valueToSum);
void FbLogPurchaseJni(double value, const std::string& currency, const std::string& content);
void ShowFBLikeButtonJni(const std::string& url, int x, int y, int size);
void HideFBLikeButtonJni();
void ShowShareButtonWithURLJni(const std::string& url, int x, int y, int size);
void HideShareButtonWithURLJni();

// Called by Java, from any thread: each posts its notification.

void nativeLogInSuccessCallBack();
void nativeSessionStateOpenedCallBack();
void nativeLogInFailCallBack();
void nativeLogOutSuccessCallBack();
void nativeLogOutFailedCallBack();
void nativeUserDetailsCallBack();
void nativeUserDetailsFetchFailedCallBack();
void nativeFriendsReceivedCallBack();
void nativeFriendsFailedCallBack();
void nativeNonPlayingFriendsCallBack();
void nativeNonPlayingFriendsFailedCallBack();
void nativeGetUserPermisionSuccessCallBack();
void nativeGetUserPermisionFailedCallBack();
/// `invitedIds` is the Java list's text, such as "[123, 456]".
void nativeInvitedCallBack(const std::string& invitedIds);
void nativeInviteFailedCallBack();
void nativeInviteCancelledCallBack();
// App invites report two outcomes, success or failure, while friend invites and gifts also have a
// cancelled callback. Code waiting on an app invite has no cancel signal to listen for here.
void nativeAppInviteCallBack();
void nativeAppInviteFailedCallBack();
void nativePublishedCallBack();
void nativePublishedFailedCallBack();
void nativeCustomGraphAPICallSuccessCallBack();
void nativeCustomGraphAPICallFailedCallBack();
void nativeSendGiftCallBack();
void nativeSendGiftFailedCallBack();
void nativeSendGiftCancelledCallBack();
void nativeRequestGiftCallBack();
void nativeRequestGiftFailedCallBack();
void nativeRequestGiftCancelledCallBack();
void nativeAppRequestCallBack();
void nativeAppRequestFailedCallBack();
void nativeDeleteAppRequestCallBack();
void nativeDeleteAppRequestFailedCallBack();
// Takes the new state as a bool, so one callback serves both liking and unliking.
void nativeFBLikeButtonStatusChangedCallBack(bool liked);
void nativeFBShareButtonClickedCallBack();
void nativeTrackFBErrorMessage(const std::string& message);

/// The ids of an invite's list text: brackets and blanks dropped, split at commas, a last empty part left out.
std::vector<std::string> ParseInvitedIds(const std::string& invitedIds);

} // namespace tarnwick
