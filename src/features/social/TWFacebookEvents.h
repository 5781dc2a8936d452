#pragma once

namespace tarnwick {

/// The notifications of the social network.
struct TWFacebookEvents {
    static const char* FBSessionLoginSuccess() { return "FBSessionLoginSuccess"; }
    static const char* FBSessionLoginFail() { return "FBSessionLoginFail"; }
    static const char* FBUserDataRecievedNotification() { return "FBUserDataRecievedNotification"; }
    static const char* FBUserDataFetchFailedNotification() { return "FBUserDataFetchFailedNotification"; }
};

} // namespace tarnwick
