#include "host/Host.h"
#include "host/java/AdNetwork.h"
#include "host/java/FacebookManager.h"
#include "host/java/InAppHelper.h"
#include "host/java/SignInDialogs.h"
#include "host/script/Player.h"
#include "host/script/Script.h"
#include "host/script/Words.h"
#include "jni/TWGenericUtilsJni.h"

#include <cstddef>
#include <string>
#include <utility>

namespace host::script {

namespace {

/// Sets the next outcome of the device's component `Service` from the script's next word, one of `outcomes`.
template <class Service, std::size_t N>
void SetNextOutcome(Player& player, Words& words,
                    const std::pair<const char*, typename Service::Outcome> (&outcomes)[N], const char* usage) {
    const std::string outcome = words.Word();
    Service* service = player.GetHost().Find<Service>();
    for (const auto& [name, value] : outcomes) {
        if (outcome == name && service) return service->SetNextOutcome(value);
    }
    throw ScriptError(usage);
}

} // namespace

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
    SetNextOutcome<BillingStore>(player, words, kOutcomes, "store takes succeed, cancel, fail or pending");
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
    SetNextOutcome<AdNetwork>(player, words, kOutcomes, "ads takes watch, close, hold or fail");
}

/// `login accept|cancel|fail`: how the next sign-in of the social network, Apple or Google ends, without its dialog.
void SetLoginOutcome(Player& player, Words& words) {
    static const std::pair<const char*, SignInDialogs::Outcome> kOutcomes[] = {
        {"accept", SignInDialogs::Outcome::Accept},
        {"cancel", SignInDialogs::Outcome::Cancel},
        {"fail", SignInDialogs::Outcome::Fail},
    };
    SetNextOutcome<SignInDialogs>(player, words, kOutcomes, "login takes accept, cancel or fail");
}

} // namespace host::script
