#pragma once

#include <string>
#include <vector>

/// The Java class that wraps the social network's SDK.
namespace tarnwick {

bool TWIsLoggedInJni();
std::string TWGetUserIDJni();
std::string TWGetFirstNameJni();
std::string TWGetGenderJni();
std::string TWGetUserNameJni();
std::string TWGetLastNameJni();
std::string TWGetEmailJni();
int TWGetFriendsCountJni();
void SetUserIdJni(const std::string& playerId);

void FbLogEventJni(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                   const std::string& name, double valueToSum);
void FbLogPurchaseJni(double value, const std::string& currency, const std::string& content);

} // namespace tarnwick
