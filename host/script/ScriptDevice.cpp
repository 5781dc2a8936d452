#include "host/Host.h"
#include "host/java/AdNetwork.h"
#include "host/java/FacebookManager.h"
#include "host/java/InAppHelper.h"
#include "host/java/SignInDialogs.h"
#include "host/script/Player.h"
#include "host/script/Script.h"
#include "host/script/Words.h"
#include "jni/TWGenericUtilsJni.h"

#include <utility>

namespace host::script {

/// `social login`, `social logout` or `social friends N`: what the social network's SDK answers from now on.
/// `social account ID FIRST LAST`: this device's account; `social friend ID NAME`: a friend of it, on the server's
/// social network, where the other device finds this one among its friends.
void SetSocialAccount(Player& player, Words& words) {
    JavaLayer& java = player.GetHost().GetJava();
    const std::string what = words.Word();
    if (what == "login" || what == "logout") {
        // The app's login asks for the friends too, and a phone's SDK keeps both from one start to the next.
        java.Answer("HadFriendsPermissionGranted", engine::java::Handler(what == "login"));
        return java.Answer("IsLoggedIn", engine::java::Handler(what == "login"));
    }
    SocialSdk* sdk = player.GetHost().Find<SocialSdk>();
    if (what == "account" && sdk) {
        const std::string id = words.Word();
        const std::string first = words.Word();
        return sdk->SetAccount(id, first, words.Rest());
    }
    if (what == "friend" && sdk) {
        const std::string id = words.Word();
        return sdk->Befriend(id, words.Rest());
    }
    if (what != "friends")
        throw ScriptError("social takes login, logout, account ID FIRST LAST, friend ID NAME or friends N");
    java.Answer("GetFriendsCount", engine::java::Handler(static_cast<std::int32_t>(words.Number())));
}

/// `share succeed` or `share cancel`: how every later share sheet ends.
void SetShareOutcome(Player& player, Words& words) {
    const std::string outcome = words.Word();
    if (outcome != "succeed" && outcome != "cancel") throw ScriptError("share takes succeed or cancel");
    Host& host = player.GetHost();
    const auto finish = [&host, succeed = outcome == "succeed"] {
        host.Post([succeed] {
            succeed ? velisto::nativeActionSheetShareSuccess("") : velisto::nativeActionSheetShareCancel();
        });
    };
    for (const char* method : {"ShowShareActionSheet", "ShowShareActionSheetWithImage"})
        host.GetJava().Answer(method, engine::java::Handler(finish));
}

/// `store succeed|cancel|fail|pending`: how the device's store ends the next purchase.
void SetStoreOutcome(Player& player, Words& words) {
    static const std::pair<const char*, BillingStore::Outcome> kOutcomes[] = {
        {"succeed", BillingStore::Outcome::Succeed},
        {"cancel", BillingStore::Outcome::Cancel},
        {"fail", BillingStore::Outcome::Fail},
        {"pending", BillingStore::Outcome::Pending},
    };
    const std::string outcome = words.Word();
    BillingStore* store = player.GetHost().Find<BillingStore>();
    for (const auto& [name, value] : kOutcomes) {
        if (outcome == name && store) return store->SetNextOutcome(value);
    }
    throw ScriptError("store takes succeed, cancel, fail or pending");
}

/// `ads watch|close|fail`: how the device's ad network ends the next ad: watched to its end, closed early, or never
/// loaded. Those after it are watched again.
void SetAdOutcome(Player& player, Words& words) {
    static const std::pair<const char*, AdNetwork::Outcome> kOutcomes[] = {
        {"watch", AdNetwork::Outcome::Watch},
        {"close", AdNetwork::Outcome::Close},
        {"hold", AdNetwork::Outcome::Hold},
        {"fail", AdNetwork::Outcome::Fail},
    };
    const std::string outcome = words.Word();
    AdNetwork* ads = player.GetHost().Find<AdNetwork>();
    for (const auto& [name, value] : kOutcomes) {
        if (outcome == name && ads) return ads->SetNextOutcome(value);
    }
    throw ScriptError("ads takes watch, close, hold or fail");
}

/// `login accept|cancel|fail`: how the next sign-in of the social network, Apple or Google ends, without its dialog.
void SetLoginOutcome(Player& player, Words& words) {
    static const std::pair<const char*, SignInDialogs::Outcome> kOutcomes[] = {
        {"accept", SignInDialogs::Outcome::Accept},
        {"cancel", SignInDialogs::Outcome::Cancel},
        {"fail", SignInDialogs::Outcome::Fail},
    };
    const std::string outcome = words.Word();
    SignInDialogs* dialogs = player.GetHost().Find<SignInDialogs>();
    for (const auto& [name, value] : kOutcomes) {
        if (outcome == name && dialogs) return dialogs->SetNextOutcome(value);
    }
    throw ScriptError("login takes accept, cancel or fail");
}

} // namespace host::script
