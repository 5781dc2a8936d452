#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Weak.h"
#include "features/accounts/TWSocialLoginAdapterDelegate.h"

#include <string>

class EngineDictionary;
class EngineString;

namespace tarnwick {

/// Where every screen starts a Facebook, Apple or Google sign-in and hears how it ended. Apple and Google sign in
/// through the app's Java sign-in manager, Facebook through the social network. One delegate waits at a time, and is
/// not held: a delegate that goes away before it is told calls `RemoveDelegate`. A sign-in that nobody waits for is
/// undone. Nothing secret is kept: the key-store calls do nothing on this platform. Main loop only.
class TWSocialLoginAdapter : public EngineObject, public TWUserDataUIRefreshDelegate {
public:
    static TWSocialLoginAdapter* GetInstance();

    virtual bool getAutoConnectFB() const { return autoConnectFB; }
    virtual void setAutoConnectFB(bool value) { autoConnectFB = value; }
    virtual bool getHandleUpdateSocialLogin() const { return handleUpdateSocialLogin; }
    virtual void setHandleUpdateSocialLogin(bool value) { handleUpdateSocialLogin = value; }
    virtual const std::string& getAutoReloadPopupName() const { return autoReloadPopupName; }
    virtual void setAutoReloadPopupName(const std::string& value) { autoReloadPopupName = value; }
    virtual bool getIsFBLoginExist() const { return isFBLoginExist; }
    virtual void setIsFBLoginExist(bool exists) { isFBLoginExist = exists; }
    /// The reply to linking a Facebook login on the server, for the three-argument `ShowFacebookLogin`.
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    void ShowAppleLogin(TWSocialLoginAdapterDelegate* delegate);
    void ShowGoogleLogin(TWSocialLoginAdapterDelegate* delegate);
    /// `source` names the screen in the report of a failed login that nobody waits for.
    void ShowFacebookLogin(TWSocialLoginAdapterDelegate* delegate, const std::string& source);
    /// A social-network login that is linked on the server before the delegate, which may be null, hears of it. The
    /// first text is not read.
    void ShowFacebookLogin(const std::string& text, const std::string& source,
                           TWSocialLoginAdapterDelegate* updateDelegate);
    void ShowAppleLogout();
    void ShowGoogleLogout();
    void ShowFBLogout();
    /// The waiting delegate will not be told.
    void RemoveDelegate() { loginDelegate = nullptr; }

    bool GetAppleSignInStatus();
    bool GetGoogleSignInStatus();
    bool IsHideEmail();
    std::string GetAppleLoginEmail();
    std::string GetGoogleLoginEmail();
    std::string GetAppleId();
    /// Also the token that the server checks after a one-tap sign-in.
    std::string GetGoogleId();
    std::string GetGoogleLoginProfilePicUrl();
    std::string GetFacebookLoginEmail();
    std::string GetFacebookId();

    /// Asks the player service to confirm the Google sign-in.
    void VerifyToken();

    void SetToKeyItem(const std::string& key, const std::string& value);
    void DeleteFromKeyChain(const std::string& key);
    /// Always empty.
    std::string GetFromKeyItem(const std::string& key);

private:
    TWSocialLoginAdapter() = default;

    void AppleLoggedIn(EngineString* status);
    void GoogleLoggedIn(EngineString* status);
    void GoogleLoggedInWithOneTap(EngineString* status);
    void VerifyTokenSuccess(EngineDictionary* reply);
    void VerifyTokenFailed();
    void StartFacebookLogin(const std::string& source);
    void FBLoggedIn(EngineString* status);
    void FBUserDataRecieved();
    void FBUserDataFetchFailed();
    void LinkFacebookLogin();
    /// Tells the waiting delegate and forgets it; false when none waits.
    bool TellDelegate(const std::string& loginType, bool success);
    void ReportFailedFacebookLogin();
    void StopObservingGoogle();
    void StopObservingFacebookLogin();
    void StopObservingFacebookProfile();

    bool autoConnectFB = false;
    bool handleUpdateSocialLogin = false;
    std::string autoReloadPopupName;
    bool isFBLoginExist = false;
    Weak<TWSocialLoginAdapterDelegate> loginDelegate;
    Weak<TWSocialLoginAdapterDelegate> updateDelegate;
    std::string linkSource;
};

} // namespace tarnwick
