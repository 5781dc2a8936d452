package com.velisto.vlsjavalib;

/** The app's side of TWFacebookManager as the core calls it: every method does nothing and gives its type's default. */
final class TWFacebookManager {
    private TWFacebookManager() {}

    static void CloseSession() {}
    static void DeleteAppRequest(String text) {}
    static void DoFBLogOut() {}
    static void DoFBLoginWithPermissions() {}
    static void FbLogEvent(String[] texts1, String[] texts2, String text, double amount) {}
    static void FbLogPurchase(double amount, String text1, String text2) {}
    static void ForceFBRequestForPublishPermission(String[] texts) {}
    static void ForceFBRequestForReadPermission(String[] texts) {}
    static int GetAppRequestArraySize() { return 0; }
    static void GetAppRequests() {}
    static String GetAppRequestsData(int number, String text) { return null; }
    static String GetAttributionId() { return null; }
    static String GetEmail() { return null; }
    static String GetFBAccessToken() { return null; }
    static String GetFirstName() { return null; }
    static int GetFriendsCount() { return 0; }
    static String[] GetFriendsData() { return null; }
    static String[] GetFriendsName() { return null; }
    static String GetGender() { return null; }
    static String GetInvitableFriends() { return null; }
    static String GetLastName() { return null; }
    static int GetNonPlayingFriendsCount() { return 0; }
    static String GetNonPlayingFriendsID(int number) { return null; }
    static String GetNonPlayingFriendsName(int number) { return null; }
    static String GetPlayingFriendsList() { return null; }
    static String GetSessionUserId() { return null; }
    static String GetUserID() { return null; }
    static String GetUserName() { return null; }
    static void GetUserPermission(String text, boolean flag) {}
    static boolean HadFriendsPermissionGranted() { return false; }
    static boolean HasDeclined(String text) { return false; }
    static boolean HasGranted(String text) { return false; }
    static void HideFBLikeButton() {}
    static void HideShareButtonWithURL() {}
    static void InviteFriends(String text) {}
    static void InviteFriends(String text1, String text2, String text3, String[] texts) {}
    static boolean IsLoggedIn() { return false; }
    static boolean OpenSessionWithAllowLoginUI(boolean flag) { return false; }
    static void PopulateFriendsDetails(boolean flag) {}
    static void PopulateUserDetails() {}
    static void PublishToFeed(String[] texts1, String[] texts2) {}
    static void PublishToFeedInBackground(String[] texts1, String[] texts2, boolean flag) {}
    static void RequestFBForPublishPermission(String[] texts) {}
    static void RequestFBForReadPermission(String[] texts) {}
    static void RequestGift(String text1, String text2, String text3, String text4, String[] texts) {}
    static void SendAppInviteNativeUIWithAppLinkURL(String text1, String text2) {}
    static void SendGift(String text1, String text2, String text3, String text4, String[] texts) {}
    static void SendOrRequestGift(String text1, String text2, String text3, String text4, String[] texts) {}
    static void SetReadPermissions(String[] texts) {}
    static void SetUserId(String text) {}
    static void ShowFBLikeButton(String text, int number1, int number2, int number3) {}
    static void ShowShareButtonWithURL(String text, int number1, int number2, int number3) {}
    static void TWCustomGraphAPICall(String text1, String text2, String[] texts1, String[] texts2) {}
    static void TWPublishOpenGraphStory(String text1, String text2, String text3) {}
    static void TWPublishOpenGraphStoryExplicit(String text1, String text2, String text3, String text4, boolean flag) {}
    static void TWSetFriendListLimits(int number1, int number2, int number3, int number4) {}

    static native void nativeLogInSuccessCallBack();
    static native void nativeSessionStateOpenedCallBack();
    static native void nativeLogInFailCallBack();
    static native void nativeLogOutSuccessCallBack();
    static native void nativeLogOutFailedCallBack();
    static native void nativeUserDetailsCallBack();
    static native void nativeUserDetailsFetchFailedCallBack();
    static native void nativeFriendsReceivedCallBack();
    static native void nativeFriendsFailedCallBack();
    static native void nativeNonPlayingFriendsCallBack();
    static native void nativeNonPlayingFriendsFailedCallBack();
    static native void nativeGetUserPermisionSuccessCallBack();
    static native void nativeGetUserPermisionFailedCallBack();
    static native void nativeInviteFailedCallBack();
    static native void nativeInviteCancelledCallBack();
    static native void nativeAppInviteCallBack();
    static native void nativeAppInviteFailedCallBack();
    static native void nativePublishedCallBack();
    static native void nativePublishedFailedCallBack();
    static native void nativeSendGiftFailedCallBack();
    static native void nativeSendGiftCancelledCallBack();
    static native void nativeRequestGiftFailedCallBack();
    static native void nativeRequestGiftCancelledCallBack();
    static native void nativeDeleteAppRequestCallBack();
    static native void nativeDeleteAppRequestFailedCallBack();
    static native void nativeFBShareButtonClickedCallBack();
    static native void nativeCustomGraphAPICallSuccessCallBack(Object value);
    static native void nativeCustomGraphAPICallFailedCallBack(Object value);
    static native void nativeSendGiftCallBack(Object value);
    static native void nativeRequestGiftCallBack(Object value);
    static native void nativeAppRequestCallBack(Object value);
    static native void nativeAppRequestFailedCallBack(Object value);
    static native void nativeInvitedCallBack(String invitedIds);
    static native void nativeFBLikeButtonStatusChangedCallBack(boolean liked);
    static native void nativeTrackFBErrorMessage(String message);
}
