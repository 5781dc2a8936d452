#include "features/social/TWFacebookAdapter.h"

#include "foundation/NotBuiltYet.h"
#include "foundation/TreeReaders.h"
#include "jni/TWFacebookManagerJni.h"

namespace tarnwick {

TWFacebookAdapter* TWFacebookAdapter::GetInstance() {
    static auto* const instance = new TWFacebookAdapter;
    return instance;
}

bool TWFacebookAdapter::IsLoggedIn() { return TWIsLoggedInJni(); }

std::string TWFacebookAdapter::GetUserID() { return TWGetUserIDJni(); }

std::string TWFacebookAdapter::GetFirstName() { return TWGetFirstNameJni(); }

std::string TWFacebookAdapter::GetEmail() { return TWGetEmailJni(); }

int TWFacebookAdapter::GetFriendsCount() { return TWGetFriendsCountJni(); }

void TWFacebookAdapter::FbLogEvent(const std::string& name, double valueToSum, const EngineDictionary* parameters) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (const auto& [key, value] : tree::Entries(parameters)) {
        keys.push_back(key);
        values.push_back(tree::Text(value));
    }
    FbLogEventJni(keys, values, name, valueToSum);
}

void TWFacebookAdapter::FbLogPurchase(double value, const std::string& currency, const std::string& content) {
    FbLogPurchaseJni(value, currency, content);
}

std::string TWFacebookAdapter::GetPlayingFriendsList() {
    NOT_BUILT_YET("TWFacebookAdapter::GetPlayingFriendsList");
    return "[]";
}

std::string TWFacebookAdapter::GetSessionUserId() {
    NOT_BUILT_YET("TWFacebookAdapter::GetSessionUserId");
    return {};
}

std::string TWFacebookAdapter::GetFBAccessToken() {
    NOT_BUILT_YET("TWFacebookAdapter::GetFBAccessToken");
    return {};
}

void TWFacebookAdapter::LogIntoFBWithPresetPermissions() {
    NOT_BUILT_YET("TWFacebookAdapter::LogIntoFBWithPresetPermissions");
}

void TWFacebookAdapter::PopulateUserDetails() { NOT_BUILT_YET("TWFacebookAdapter::PopulateUserDetails"); }

void TWFacebookAdapter::PopulateFriendsDetails(bool) { NOT_BUILT_YET("TWFacebookAdapter::PopulateFriendsDetails"); }

std::string TWFacebookAdapter::GetLastName() { return TWGetLastNameJni(); }

std::string TWFacebookAdapter::GetUserName() { return TWGetUserNameJni(); }

std::string TWFacebookAdapter::GetGender() { return TWGetGenderJni(); }

void TWFacebookAdapter::SetUserId(const std::string& playerId) { SetUserIdJni(playerId); }

void TWFacebookAdapter::InviteFriends(const std::string&) { NOT_BUILT_YET("TWFacebookAdapter::InviteFriends"); }

} // namespace tarnwick
