#include "features/accounts/TWSocialLoginAdapter.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

TWSocialLoginAdapter* TWSocialLoginAdapter::GetInstance() {
    static auto* instance = new TWSocialLoginAdapter;
    return instance;
}

bool TWSocialLoginAdapter::GetAppleSignInStatus() {
    NOT_BUILT_YET("TWSocialLoginAdapter::GetAppleSignInStatus");
    return false;
}

bool TWSocialLoginAdapter::GetGoogleSignInStatus() {
    NOT_BUILT_YET("TWSocialLoginAdapter::GetGoogleSignInStatus");
    return false;
}

std::string TWSocialLoginAdapter::GetFacebookId() {
    NOT_BUILT_YET("TWSocialLoginAdapter::GetFacebookId");
    return {};
}

std::string TWSocialLoginAdapter::GetFacebookLoginEmail() {
    NOT_BUILT_YET("TWSocialLoginAdapter::GetFacebookLoginEmail");
    return {};
}

std::string TWSocialLoginAdapter::GetAppleId() {
    NOT_BUILT_YET("TWSocialLoginAdapter::GetAppleId");
    return {};
}

std::string TWSocialLoginAdapter::GetAppleLoginEmail() {
    NOT_BUILT_YET("TWSocialLoginAdapter::GetAppleLoginEmail");
    return {};
}

std::string TWSocialLoginAdapter::GetGoogleLoginEmail() {
    NOT_BUILT_YET("TWSocialLoginAdapter::GetGoogleLoginEmail");
    return {};
}

void TWSocialLoginAdapter::setIsFBLoginExist(bool) { NOT_BUILT_YET("TWSocialLoginAdapter::setIsFBLoginExist"); }

void TWSocialLoginAdapter::ShowAppleLogout() { NOT_BUILT_YET("TWSocialLoginAdapter::ShowAppleLogout"); }

void TWSocialLoginAdapter::ShowGoogleLogout() { NOT_BUILT_YET("TWSocialLoginAdapter::ShowGoogleLogout"); }

void TWSocialLoginAdapter::ShowFBLogout() { NOT_BUILT_YET("TWSocialLoginAdapter::ShowFBLogout"); }

void TWSocialLoginAdapter::ShowFacebookLogin(const std::string&, const std::string&, TWSocialLoginAdapterDelegate*) {
    NOT_BUILT_YET("TWSocialLoginAdapter::ShowFacebookLogin");
}

void TWSocialLoginAdapter::DeleteFromKeyChain(const std::string&) {
    NOT_BUILT_YET("TWSocialLoginAdapter::DeleteFromKeyChain");
}

} // namespace tarnwick
