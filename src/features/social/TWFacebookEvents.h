/*
 * Returns the name of each social-network notification from a static function, so that posting and
 * observing code can share one spelling. A notification is matched by its text, and a name that is
 * one letter off would simply reach nobody. Many names come in pairs of success and failure, and
 * invites and gifts add a third for cancelling. There is no state, so the struct never needs an
 * object.
 */
#pragma once

namespace tarnwick {

/// The notifications of the social network: the one place where their names are spelled.
struct TWFacebookEvents {
    // The returned pointers refer to string literals, which live as long as the program, so they
    // may be kept and must not be freed. Compare them by text, because equal literals need not
    // share an address.
    static const char* FBSessionLoginSuccess() { return "FBSessionLoginSuccess"; }
    static const char* FBSessionLoginFail() { return "FBSessionLoginFail"; }
    static const char* FBSessionLogoutSuccess() { return "FBSessionLogoutSuccess"; }
    static const char* FBSessionLogoutFail() { return "FBSessionLogoutFail"; }
    /// Nothing posts it; the game still observes it.
    static const char* FBSessionExpired() { return "FBSessionExpired"; }
    // "Recieved" is spelled this way in the name itself. The friends' notification below uses
    // "Received", so a name typed by hand from one pattern would miss the other.
    static const char* FBUserDataRecievedNotification() { return "FBUserDataRecievedNotification"; }
    static const char* FBUserDataFetchFailedNotification() { return "FBUserDataFetchFailedNotification"; }
    static const char* FBFriendsDataReceivedNotification() { return "FBFriendsDataReceivedNotification"; }
    static const char* FBFriendsDataFailedNotification() { return "FBFriendsDataFailedNotification"; }
    static const char* FBNonPlayingFriendsDataReceivedNotification() {
        return "FBNonPlayingFriendsDataReceivedNotification";
    }
    static const char* FBNonPlayingFriendsDataFailedNotification() {
        return "FBNonPlayingFriendsDataFailedNotification";
    }
    // Both permission names have "Permision" with one s, in the accessor and in the text alike.
    static const char* FBUserPermisionFetchedNotification() { return "FBUserPermisionFetchedNotification"; }
    static const char* FBUserPermisionFailedNotification() { return "FBUserPermisionFailedNotification"; }
    /// Carries the invited ids.
    static const char* FBInviteSuccessNotification() { return "FBInviteSuccessNotification"; }
    static const char* FBInviteFailedNotification() { return "FBInviteFailedNotification"; }
    // Cancelling has its own name apart from failure, so code that waits for an invite to end has
    // to observe all three outcomes.
    static const char* FBInviteCancelledNotification() { return "FBInviteCancelledNotification"; }
    // App invites have names separate from the invites above, and no cancelled one among them.
    static const char* FBAppInviteSuccessNotification() { return "FBAppInviteSuccessNotification"; }
    static const char* FBAppInviteFailedNotification() { return "FBAppInviteFailedNotification"; }
    static const char* FBFeedPublishSuccessNotification() { return "FBFeedPublishSuccessNotification"; }
    static const char* FBFeedPublishFailedNotification() { return "FBFeedPublishFailedNotification"; }
    static const char* FBCustomGraphAPISuccessNotification() { return "FBCustomGraphAPISuccessNotification"; }
    static const char* FBCustomGraphAPIFailedNotification() { return "FBCustomGraphAPIFailedNotification"; }
    // Sending and requesting a gift have separate sets of three, so an observer of one hears
    // nothing of the other.
    static const char* FBSendGiftSuccessNotification() { return "FBSendGiftSuccessNotification"; }
    static const char* FBSendGiftFailedNotification() { return "FBSendGiftFailedNotification"; }
    static const char* FBSendGiftCancelledNotification() { return "FBSendGiftCancelledNotification"; }
    static const char* FBRequestGiftSuccessNotification() { return "FBRequestGiftSuccessNotification"; }
    static const char* FBRequestGiftFailedNotification() { return "FBRequestGiftFailedNotification"; }
    static const char* FBRequestGiftCancelledNotification() { return "FBRequestGiftCancelledNotification"; }
    static const char* FBAppRequestsLoadedNotification() { return "FBAppRequestsLoadedNotification"; }
    static const char* FBAppRequestsFailedNotification() { return "FBAppRequestsFailedNotification"; }
    static const char* FBDeleteAppRequestSuccessNotification() { return "FBDeleteAppRequestSuccessNotification"; }
    static const char* FBDeleteAppRequestFailedNotification() { return "FBDeleteAppRequestFailedNotification"; }
    /// Carries "true" or "false".
    static const char* FBLikeButtonStatusChangedNotification() { return "FBLikeButtonStatusChangedNotification"; }
    /// The name on the wire differs from the accessor's.
    static const char* FBShareButtonClickedNotification() { return "FBShareButtonStatusClickedNotification"; }
};

} // namespace tarnwick
