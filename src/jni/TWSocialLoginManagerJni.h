#pragma once

#include <string>

/// The app's Java sign-in manager for Apple and Google. Features use `TWSocialLoginAdapter` rather than these. Without
/// the class or a method they answer "" or false, and do nothing.
namespace tarnwick {

void ShowAppleLoginJni();
void ShowAppleLogoutJni();
void ShowGoogleLoginJni();
void ShowGoogleLogoutJni();
std::string GetAppleLoginEmailJni();
std::string GetGoogleLoginEmailJni();
std::string GetAppleIdJni();
std::string GetGoogleIdJni();
std::string GetGoogleLoginProfilePicUrlJni();
bool GetGoogleSignInStatusJni();
bool GetAppleSignInStatusJni();
bool IsHideEmailJni();

// What the Java class calls, from its own thread: each posts the outcome for the main loop.
void nativeAppleLoginSuccessCallback();
void nativeAppleLoginFailedCallback();
void nativeGoogleLoginSuccessCallback();
void nativeGoogleLoginFailedCallback();
void nativeGoogleLoginWithOneTapSuccessCallback();
void nativeGoogleLoginWithOneTapFailedCallback();

} // namespace tarnwick
