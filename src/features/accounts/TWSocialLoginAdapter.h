#pragma once

#include "engine/base/Callback.h"

#include <cstdint>
#include <string>

namespace tarnwick {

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

    void DeleteFromKeyChain(const std::string& key);
};

} // namespace tarnwick
