#pragma once

#include "engine/base/Callback.h"

namespace tarnwick {

/// The social network's share of loading: linking the profile of a player who has just logged in, and renewing the
/// login of one who already was.
class SocialLoadingSteps : public virtual CallbackTarget {
public:
    /// Hands the session's user to the player's manager; false when nobody is logged in.
    static bool AdoptSessionUser();
    /// Reports a sync that a screen started, once.
    static void TrackSync();

    /// A loading step: asks for the profile until one arrives.
    void FetchingFBUserData();
    /// After loading, for a player who is logged in.
    void RenewLogin();

private:
    void FetchProfile(Callback onReceived, Callback onFailed);
    void StopObservingProfile();
    void StopObservingLogin();

    void FBUserDataFetchSucess();
    void FBUserDataFetchFailed();
    void FBLoginSuccess();
    void FBUserDataRecievedOnSkip();
};

} // namespace tarnwick
