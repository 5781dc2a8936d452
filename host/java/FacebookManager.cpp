#include "host/java/FacebookManager.h"

#include "host/DocumentsFolder.h"
#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "host/java/NetworkSignIns.h"
#include "host/java/SignInDialogs.h"
#include "host/views/AlertView.h"
#include "jni/TWFacebookManagerJni.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/SocialNetwork.h"

#include <memory>
#include <mutex>

namespace host {
namespace {

constexpr const char* kSessionFile = "social-session.txt";
constexpr const char* kAccountFile = "social-account.json";

// What the social network's SDK keeps for the player of this host: its session, which a phone's SDK keeps from one
// start of the app to the next until the player signs out, and so does this.
class SocialAccount {
public:
    explicit SocialAccount(DocumentsFolder folder) : folder(std::move(folder)) {
        const std::string saved = this->folder.Read(kSessionFile);
        loggedIn = saved.find("session") != std::string::npos;
        friendsGranted = loggedIn && saved.find("friends") != std::string::npos;
    }

    bool IsLoggedIn() const {
        const std::lock_guard lock(mutex);
        return loggedIn;
    }
    bool HasFriends() const {
        const std::lock_guard lock(mutex);
        return friendsGranted;
    }
    void SetLoggedIn(bool open) {
        const std::lock_guard lock(mutex);
        loggedIn = open;
        if (!open) friendsGranted = false;
        Save();
    }
    void GrantFriends() {
        const std::lock_guard lock(mutex);
        friendsGranted = true;
        Save();
    }

private:
    void Save() const {
        folder.Write(kSessionFile, std::string(loggedIn ? "session\n" : "") + (friendsGranted ? "friends\n" : ""));
    }

    const DocumentsFolder folder;
    mutable std::mutex mutex;
    bool loggedIn = false;
    bool friendsGranted = false;
};

constexpr const char* kFacebookClass = "com/velisto/vlsjavalib/TWFacebookManager";
/// The login type under which the app links the account.
constexpr const char* kNetwork = "facebook";

} // namespace

SocialSdk::SocialSdk(Host& host) : host(host) {
    const auto saved = server::ParseJson(DocumentsFolder(host.GetDeviceDirectory()).Read(kAccountFile));
    if (!saved || !saved->isObject()) return;
    const auto text = [&](const char* name, const std::string& otherwise) {
        const Json::Value& value = (*saved)[name];
        return value.isString() && !value.asString().empty() ? value.asString() : otherwise;
    };
    account = {text("id", account.id), text("firstName", account.firstName), text("lastName", account.lastName)};
}

SocialSdk::Account SocialSdk::Current() const {
    const std::lock_guard lock(mutex);
    return account;
}

std::string SocialSdk::FullName() const {
    const Account current = Current();
    return current.firstName + " " + current.lastName;
}

void SocialSdk::SetAccount(const std::string& id, const std::string& firstName, const std::string& lastName) {
    {
        const std::lock_guard lock(mutex);
        account = {id, firstName, lastName};
    }
    DocumentsFolder(host.GetDeviceDirectory())
        .Write(kAccountFile,
               server::WriteJson(server::MakeObject({{"id", id}, {"firstName", firstName}, {"lastName", lastName}})));
    host.GetServer().WithWorld([&](server::World& world) { server::social::SetAccount(world, id, FullName()); });
}

std::string SocialSdk::GetId() const { return Current().id; }

std::string SocialSdk::GetFirstName() const { return Current().firstName; }

std::string SocialSdk::GetLastName() const { return Current().lastName; }

void SocialSdk::Befriend(const std::string& id, const std::string& name) {
    host.GetServer().WithWorld([&](server::World& world) {
        server::social::Befriend(world, {GetId(), FullName()}, {id, name});
    });
}

std::vector<std::string> SocialSdk::FriendIds() const {
    std::vector<std::string> ids;
    host.GetServer().WithWorld([&](server::World& world) {
        for (const auto& known : server::social::FriendsOf(world, GetId())) ids.push_back(known.id);
    });
    return ids;
}

std::vector<std::string> SocialSdk::FriendNames() const {
    std::vector<std::string> names;
    host.GetServer().WithWorld([&](server::World& world) {
        for (const auto& known : server::social::FriendsOf(world, GetId())) names.push_back(known.name);
    });
    return names;
}

void SocialSdk::SendAppRequests(const std::vector<std::string>& to, const std::string& message,
                                const std::string& data) {
    host.GetServer().WithWorld(
        [&](server::World& world) { server::social::SendAppRequests(world, GetId(), to, message, data); });
}

void SocialSdk::LoadAppRequests() {
    Json::Value requests;
    host.GetServer().WithWorld(
        [&](server::World& world) { requests = server::social::AppRequestsFor(world, GetId()); });
    const std::lock_guard lock(mutex);
    loadedRequests = requests;
}

int SocialSdk::CountAppRequests() const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(loadedRequests.size());
}

std::string SocialSdk::AppRequestField(int index, const std::string& field) const {
    const std::lock_guard lock(mutex);
    if (index < 0 || index >= static_cast<int>(loadedRequests.size())) return {};
    const Json::Value& request = loadedRequests[index];
    if (field == "from") return server::WriteJson(request["from"]);
    return request[field].isString() ? request[field].asString() : std::string();
}

bool SocialSdk::DeleteAppRequest(const std::string& requestId) {
    bool deleted = false;
    host.GetServer().WithWorld(
        [&](server::World& world) { deleted = server::social::DeleteAppRequest(world, requestId, GetId()); });
    return deleted;
}

void DefineFacebookManager(Host& host) {
    SocialSdk& sdk = host.Add<SocialSdk>(host);
    const auto account = std::make_shared<SocialAccount>(DocumentsFolder(host.GetDeviceDirectory()));
    const auto isLoggedIn = [account] { return account->IsLoggedIn(); };
    // Asked through the layer, so that a script's `social login` or `social logout` holds for the profile too.
    const auto sessionOpen = [&host] {
        const auto answer = host.GetJava().CallStatic({kFacebookClass, "IsLoggedIn", "()Z"}, {});
        return answer && std::get_if<bool>(&*answer) && std::get<bool>(*answer);
    };
    const auto whenLoggedIn = [sessionOpen](std::function<std::string()> text) {
        return [sessionOpen, text] { return sessionOpen() ? text() : std::string(); };
    };
    const auto fixed = [](std::string text) { return [text] { return text; }; };
    const auto setLoggedIn = [account](bool loggedIn) { account->SetLoggedIn(loggedIn); };
    // An open session is renewed; without one the player is asked, as by the network's own login screen.
    const auto login = [&host, &sdk, sessionOpen, setLoggedIn] {
        if (sessionOpen()) return host.Post(&tarnwick::nativeLogInSuccessCallBack);
        host.Find<SignInDialogs>()->Ask(
            "Facebook", sdk.GetFirstName() + " " + sdk.GetLastName(),
            [&host, setLoggedIn] {
                setLoggedIn(true);
                host.Post(&tarnwick::nativeLogInSuccessCallBack);
            },
            [&host] { host.Post(&tarnwick::nativeLogInFailCallBack); });
    };
    const auto signIns = std::make_shared<NetworkSignIns>(host);
    // The id reaches the app with the session, as its token would; the server learns of both at once.
    const auto sessionId = [signIns, sessionOpen, &sdk] {
        return signIns->Hand(kNetwork, sessionOpen() ? sdk.GetId() : std::string());
    };
    const auto closeSession = [signIns, setLoggedIn] {
        setLoggedIn(false);
        signIns->Hand(kNetwork, {});
    };
    const auto logout = [&host, closeSession] {
        closeSession();
        host.Post(&tarnwick::nativeLogOutSuccessCallBack);
    };
    const auto populateUser = [&host, sessionOpen] {
        host.Post(sessionOpen() ? &tarnwick::nativeUserDetailsCallBack
                                : &tarnwick::nativeUserDetailsFetchFailedCallBack);
    };
    const auto populateFriends = [&host, account, sessionOpen](const engine::java::Arguments& arguments) {
        if (arguments.Bool(0) && sessionOpen()) account->GrantFriends();
        host.Post(&tarnwick::nativeFriendsReceivedCallBack);
    };
    const auto friendsGranted = [account, sessionOpen] { return sessionOpen() && account->HasFriends(); };
    // The network's invite sheet: the player sends the invitation, to nobody the app can name, or backs out of it.
    const auto invite = [&host](const engine::java::Arguments& arguments) {
        host.Find<AlertView>()->Show(
            {"Invite friends",
             arguments.Text(arguments.values.size() == 1 ? 0 : 2),
             {{"Cancel", [&host] { host.Post(&tarnwick::nativeInviteCancelledCallBack); }},
              {"Invite", [&host] { host.Post([] { tarnwick::nativeInvitedCallBack(""); }); }}}});
    };
    // Arguments: action or data first, then title, message and the receivers last.
    const auto deliver = [&host, &sdk, sessionOpen](bool request, const engine::java::Arguments& arguments,
                                                    std::size_t data, std::size_t message, std::size_t receivers) {
        const bool delivered = sessionOpen() && !arguments.Texts(receivers).empty();
        if (delivered) sdk.SendAppRequests(arguments.Texts(receivers), arguments.Text(message), arguments.Text(data));
        if (request)
            host.Post(delivered ? &tarnwick::nativeRequestGiftCallBack : &tarnwick::nativeRequestGiftFailedCallBack);
        else
            host.Post(delivered ? &tarnwick::nativeSendGiftCallBack : &tarnwick::nativeSendGiftFailedCallBack);
    };
    const auto sendGift = [deliver](const engine::java::Arguments& arguments) { deliver(false, arguments, 0, 2, 4); };
    const auto requestGift = [deliver](const engine::java::Arguments& arguments) { deliver(true, arguments, 0, 2, 4); };
    const auto loadRequests = [&host, &sdk, sessionOpen] {
        if (!sessionOpen()) return host.Post(&tarnwick::nativeAppRequestFailedCallBack);
        sdk.LoadAppRequests();
        host.Post(&tarnwick::nativeAppRequestCallBack);
    };
    const auto deleteRequest = [&host, &sdk](const engine::java::Arguments& arguments) {
        host.Post(sdk.DeleteAppRequest(arguments.Text(0)) ? &tarnwick::nativeDeleteAppRequestCallBack
                                                          : &tarnwick::nativeDeleteAppRequestFailedCallBack);
    };
    const auto publish = [&host] { host.Post(&tarnwick::nativePublishedFailedCallBack); };
    const auto graphCall = [&host] { host.Post(&tarnwick::nativeCustomGraphAPICallFailedCallBack); };
    const auto appInvite = [&host] { host.Post(&tarnwick::nativeAppInviteFailedCallBack); };

    constexpr const char* kGift =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V";
    const std::vector<JavaLayer::Row> methods = {
        {"IsLoggedIn", "()Z", isLoggedIn},
        {"OpenSessionWithAllowLoginUI", "(Z)Z", sessionOpen},
        {"DoFBLoginWithPermissions", "()V", login},
        {"DoFBLogOut", "()V", logout},
        {"CloseSession", "()V", closeSession},
        {"SetReadPermissions", "([Ljava/lang/String;)V"},
        {"GetUserPermission", "(Ljava/lang/String;Z)V",
         [&host] { host.Post(&tarnwick::nativeGetUserPermisionSuccessCallBack); }},
        {"HasGranted", "(Ljava/lang/String;)Z", false},
        {"HasDeclined", "(Ljava/lang/String;)Z", false},
        {"HadFriendsPermissionGranted", "()Z", friendsGranted},
        {"RequestFBForReadPermission", "([Ljava/lang/String;)V"},
        {"RequestFBForPublishPermission", "([Ljava/lang/String;)V"},
        {"ForceFBRequestForReadPermission", "([Ljava/lang/String;)V"},
        {"ForceFBRequestForPublishPermission", "([Ljava/lang/String;)V"},
        {"PopulateUserDetails", "()V", populateUser},
        {"GetUserID", "()Ljava/lang/String;", sessionId},
        {"GetSessionUserId", "()Ljava/lang/String;", sessionId},
        {"GetFirstName", "()Ljava/lang/String;", whenLoggedIn([&sdk] { return sdk.GetFirstName(); })},
        {"GetLastName", "()Ljava/lang/String;", whenLoggedIn([&sdk] { return sdk.GetLastName(); })},
        {"GetUserName", "()Ljava/lang/String;",
         whenLoggedIn([&sdk] { return sdk.GetFirstName() + " " + sdk.GetLastName(); })},
        {"GetGender", "()Ljava/lang/String;", ""},
        {"GetEmail", "()Ljava/lang/String;", whenLoggedIn(fixed("sunny.tester@example.com"))},
        {"PopulateFriendsDetails", "(Z)V", populateFriends},
        {"GetFriendsData", "()[Ljava/lang/String;",
         [&sdk, sessionOpen] { return sessionOpen() ? sdk.FriendIds() : engine::java::StringArray{}; }},
        {"GetFriendsName", "()[Ljava/lang/String;",
         [&sdk, sessionOpen] { return sessionOpen() ? sdk.FriendNames() : engine::java::StringArray{}; }},
        {"GetFriendsCount", "()I",
         [&sdk, sessionOpen] { return static_cast<std::int32_t>(sessionOpen() ? sdk.FriendIds().size() : 0); }},
        {"GetPlayingFriendsList", "()Ljava/lang/String;", "[]"},
        {"GetNonPlayingFriendsCount", "()I", 0},
        {"GetNonPlayingFriendsName", "(I)Ljava/lang/String;", ""},
        {"GetNonPlayingFriendsID", "(I)Ljava/lang/String;", ""},
        {"GetInvitableFriends", "()Ljava/lang/String;", "[]"},
        {"TWSetFriendListLimits", "(IIII)V"},
        {"GetFBAccessToken", "()Ljava/lang/String;", whenLoggedIn(fixed("host-social-token"))},
        {"GetAttributionId", "()Ljava/lang/String;", ""},
        {"SetUserId", "(Ljava/lang/String;)V"},
        {"SendOrRequestGift", kGift,
         [deliver](const engine::java::Arguments& arguments) {
             deliver(arguments.Text(0) == "request", arguments, 1, 3, 4);
         }},
        {"SendGift", kGift, sendGift},
        {"RequestGift", kGift, requestGift},
        {"GetAppRequests", "()V", loadRequests},
        {"GetAppRequestArraySize", "()I", [&sdk] { return static_cast<std::int32_t>(sdk.CountAppRequests()); }},
        {"GetAppRequestsData", "(ILjava/lang/String;)Ljava/lang/String;",
         [&sdk](const engine::java::Arguments& arguments) {
             return sdk.AppRequestField(arguments.Int(0), arguments.Text(1));
         }},
        {"DeleteAppRequest", "(Ljava/lang/String;)V", deleteRequest},
        {"InviteFriends", "(Ljava/lang/String;)V", invite},
        {"InviteFriends", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V", invite},
        {"SendAppInviteNativeUIWithAppLinkURL", "(Ljava/lang/String;Ljava/lang/String;)V", appInvite},
        {"PublishToFeed", "([Ljava/lang/String;[Ljava/lang/String;)V", publish},
        {"PublishToFeedInBackground", "([Ljava/lang/String;[Ljava/lang/String;Z)V", publish},
        {"TWPublishOpenGraphStory", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", publish},
        {"TWPublishOpenGraphStoryExplicit",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", publish},
        {"TWCustomGraphAPICall", "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V",
         graphCall},
        {"FbLogEvent", "([Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;D)V"},
        {"FbLogPurchase", "(DLjava/lang/String;Ljava/lang/String;)V"},
        {"ShowFBLikeButton", "(Ljava/lang/String;III)V"},
        {"HideFBLikeButton", "()V"},
        {"ShowShareButtonWithURL", "(Ljava/lang/String;III)V"},
        {"HideShareButtonWithURL", "()V"},
    };
    host.GetJava().Define(kFacebookClass, methods);
}

} // namespace host
