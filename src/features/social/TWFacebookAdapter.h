#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class EngineArray;
class EngineDictionary;

namespace tarnwick {

/// The native side of the social network. It keeps nothing: every answer is asked of the Java layer when it is
/// needed, and work that takes time is only started here; its outcome arrives as a `TWFacebookEvents` notification.
/// Without the Java layer the player is a guest: false, 0 and empty texts throughout.
class TWFacebookAdapter : public EngineObject {
public:
    /// Made on first use, on the main loop, and never destroyed.
    static TWFacebookAdapter* GetInstance();

    // Session and login.
    bool IsLoggedIn();
    bool IsCachedTokenLoaded() { return IsLoggedIn(); }
    bool OpenSessionWithAllowLoginUI(bool allowLoginUI);
    bool DoSingleSignOn() { return OpenSessionWithAllowLoginUI(false); }
    void LogIntoFBWithPresetPermissions();
    void LogoutFB();
    void CloseSession();

    // Permissions.
    void SetReadPermissions(const EngineArray* permissions);
    void SetPermissions(const EngineArray* permissions) { SetReadPermissions(permissions); }
    void GetUserPermission(const std::string& permission, bool flag);
    bool HasGranted(const std::string& permission);
    bool HasDeclined(const std::string& permission);
    bool IsUserFriendsPermissionGranted();

    // Profile.
    void PopulateUserDetails();
    std::string GetUserID();
    std::string GetSessionUserId();
    std::string GetUserName();
    std::string GetFirstName();
    std::string GetLastName();
    std::string GetEmail();
    std::string GetGender();
    void SaveUserProfilePicture(const std::string&) {}
    void SaveFriendsProfilePicture() {}

    // Friends who play, and those who do not.
    void PopulateFriendsDetails(bool flag);
    void PopulatePlayingFriendsDetails() { PopulateFriendsDetails(false); }
    void PopulateNonPlayingFriendsDetails() { PopulateFriendsDetails(false); }
    /// Ids and names of the same friends, in the same order.
    std::vector<std::string> GetFriendsData();
    std::vector<std::string> GetFriendsName();
    int GetFriendsCount();
    /// A JSON array.
    std::string GetPlayingFriendsList();
    int GetNonPlayingFriendsCount();
    std::string GetNonPlayingFriendsName(int index);
    std::string GetNonPlayingFriendsID(int index);
    void SaveNonPlayingFriendsData() {}
    /// The parsed tree, autoreleased; null when the Java text does not parse.
    EngineObject* GetInvitableFriendsData();
    void SetFriendListLimits(int first, int second, int third, int fourth);

    // Identity and token. The token is opaque: it is neither kept nor logged here.
    std::string GetFBAccessToken();
    std::string GetAttributionId();
    void SetUserId(const std::string& playerId);

    // Gift app requests. The five-argument forms escape the gift text into the request's data; the six-argument
    // forms take a text that needs no escaping.
    void SendGift(const std::string& gift, const std::string& title, const std::string& message,
                  const EngineArray* recipients, std::int64_t requestTime);
    void RequestGift(const std::string& gift, const std::string& title, const std::string& message,
                     const EngineArray* recipients, std::int64_t requestTime);
    void SendOrRequestGift(const std::string& actionType, const std::string& gift, const std::string& title,
                           const std::string& message, const EngineArray* recipients, std::int64_t requestTime);
    void SendGift(const std::string& gift, const std::string& title, const std::string& message,
                  const EngineArray* recipients, const std::string& further, std::int64_t requestTime);
    void RequestGift(const std::string& gift, const std::string& title, const std::string& message,
                     const EngineArray* recipients, const std::string& further, std::int64_t requestTime);

    // Received app requests.
    void GetAllRequests();
    /// One dictionary per loaded request: "request_id", "message", "data" and the sender's "id" and "name".
    /// A request without a readable sender is left out.
    Ref<EngineArray> GetAppRequestsData();
    void DeleteAppRequest(const std::string& requestId);
    int GetAppRequestCount() { return 0; }
    void GetAllAppRequests() {}
    void ClearApprequest(const std::string&, const std::string&) {}

    // Invites.
    void InviteFriends(const std::string& message);
    void InviteFriends(const std::string& first, const std::string& second, const EngineArray* recipients,
                       std::int64_t requestTime);
    void SendAppInvite(const std::string& appLinkUrl);
    void SendAppInviteWithCustomImage(const std::string& appLinkUrl, const std::string& imageUrl);
    void SendRequest(const char*) {}
    void SendRequestToSelectedFriends(const char*, const EngineArray*) {}
    void SendGiftRequest(const std::string&, const std::string&, const EngineArray*) {}
    void SendGiftRequestTo(const std::string&, const std::string&, const std::string&) {}
    void SendGiftRequestToSelectedFriends(const EngineArray*, const std::string&, const std::string&) {}
    void SendGiftTo(const std::string&, const std::string&, const std::string&) {}
    void SendGiftToSelectedFriends(const EngineArray*, const std::string&, const std::string&) {}

    // Feed, stories and graph calls.
    void PublishToFeed(const EngineDictionary* fields);
    void PublishToFeedInBackground(const EngineDictionary* fields, bool flag);
    void PostOpenGraphStoryBoardInFB(const std::string& nameSpace, const std::string& baseUrl,
                                     const std::string& object, const std::string& action, const std::string& suffix,
                                     const std::string& imageUrl);
    void PostCustomOpenGraphStoryBoardInFB(const std::string& unused, const std::string& object,
                                           const std::string& action, const std::string& url);
    void PostOpenGraphStoryExplicit(const std::string& unused, const std::string& second, const std::string& action,
                                    const std::string& fourth, const std::string& fifth, bool flag);
    void CreateCustomGraphAPICall(const std::string& graphPath, const EngineDictionary* parameters,
                                  const std::string& method = "GET");

    // Event logging. The social SDK logs activation by itself on this platform.
    void FbLogActivateApp() {}
    void FbLogEvent(const std::string& name, double valueToSum, const EngineDictionary* parameters);
    void FbLogPurchase(double value, const std::string& currency, const std::string& content);

    // The native like and share buttons, at a point in design units.
    void ShowFBLikeButton(const std::string& pageUrl, float x, float y);
    void HideFBLikeButton();
    void ShowFBShareButton(const std::string& url, float x, float y);
    void HideFBShareButton();
    void GetUserPageLikes() {}
    bool GetUserPageLikeStatus(const std::string&) { return false; }

    /// Where a native button goes and how big it is, in frame pixels.
    struct ButtonPlace {
        int x = 0;
        int y = 0;
        int size = 0;
    };
    static ButtonPlace PlaceNativeButton(float x, float y);
};

} // namespace tarnwick
