#pragma once

#include "engine/base/Callback.h"

#include <cstdint>
#include <string>

namespace tarnwick {

class TWSocialLoginAdapterDelegate;

/// The state of the Apple, Google and social-network logins on this device.
class TWSocialLoginAdapter : public EngineObject {
public:
    static TWSocialLoginAdapter* GetInstance();

    bool GetAppleSignInStatus();
    bool GetGoogleSignInStatus();
    std::string GetFacebookId();
    std::string GetFacebookLoginEmail();
    std::string GetAppleId();
    std::string GetAppleLoginEmail();
    std::string GetGoogleLoginEmail();
    void setIsFBLoginExist(bool exists);
    void ShowAppleLogout();
    void ShowGoogleLogout();
    void ShowFBLogout();
    /// A social-network login that is linked on the server before the delegate, which may be null, hears of it. The
    /// first text is not read.
    void ShowFacebookLogin(const std::string& text, const std::string& source,
                           TWSocialLoginAdapterDelegate* updateDelegate);

    void DeleteFromKeyChain(const std::string& key);

    /// The popup that the manage-account popup opens as it goes; empty for none.
    const std::string& getAutoReloadPopupName() const { return autoReloadPopupName; }
    void setAutoReloadPopupName(const std::string& name) { autoReloadPopupName = name; }

private:
    std::string autoReloadPopupName;
};

} // namespace tarnwick
