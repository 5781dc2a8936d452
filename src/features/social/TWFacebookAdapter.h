#pragma once

#include "engine/base/EngineObject.h"

#include <string>

class EngineDictionary;

namespace tarnwick {

/// The native side of the social network: session, profile and app events. It keeps nothing; the Java layer does.
class TWFacebookAdapter : public EngineObject {
public:
    static TWFacebookAdapter* GetInstance();

    bool IsLoggedIn();
    std::string GetUserID();
    std::string GetFirstName();
    std::string GetGender();
    std::string GetUserName();
    std::string GetLastName();
    std::string GetEmail();
    /// The player's friends on the network who play too.
    int GetFriendsCount();
    /// The same friends as a JSON array.
    std::string GetPlayingFriendsList();
    void SetUserId(const std::string& playerId);

    /// The social SDK logs activation by itself on this platform.
    void FbLogActivateApp() {}
    void FbLogEvent(const std::string& name, double valueToSum, const EngineDictionary* parameters);
    void FbLogPurchase(double value, const std::string& currency, const std::string& content);

    std::string GetSessionUserId();
    std::string GetFBAccessToken();
    void LogIntoFBWithPresetPermissions();
    void PopulateUserDetails();
    void PopulateFriendsDetails(bool force);
    void InviteFriends(const std::string& message);
};

} // namespace tarnwick
