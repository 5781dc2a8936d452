#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "host/java/SignInDialogs.h"
#include "jni/TWFacebookManagerJni.h"

#include <memory>

namespace host {
namespace {

// What the social network's SDK keeps for the player of this host.
struct SocialAccount {
    std::mutex mutex;
    bool loggedIn = false;
    bool friendsGranted = false;
};

constexpr const char* kClass = "com/velisto/vlsjavalib/TWFacebookManager";
constexpr const char* kUserId = "100001";
constexpr const char* kFirstName = "Sunny";
constexpr const char* kLastName = "Tester";

} // namespace

void DefineFacebookManager(Host& host) {
    const auto account = std::make_shared<SocialAccount>();
    const auto isLoggedIn = [account] {
        const std::lock_guard lock(account->mutex);
        return account->loggedIn;
    };
    // Asked through the layer, so that a script's `social login` or `social logout` holds for the profile too.
    const auto sessionOpen = [&host] {
        const auto answer = host.GetJava().CallStatic({kClass, "IsLoggedIn", "()Z"}, {});
        return answer && std::get_if<bool>(&*answer) && std::get<bool>(*answer);
    };
    const auto whenLoggedIn = [sessionOpen](std::string text) {
        return [sessionOpen, text] { return sessionOpen() ? text : std::string(); };
    };
    const auto setLoggedIn = [account](bool loggedIn) {
        const std::lock_guard lock(account->mutex);
        account->loggedIn = loggedIn;
        if (!loggedIn) account->friendsGranted = false;
    };
    // An open session is renewed; without one the player is asked, as by the network's own login screen.
    const auto login = [&host, sessionOpen, setLoggedIn] {
        if (sessionOpen()) return host.Post(&tarnwick::nativeLogInSuccessCallBack);
        host.Find<SignInDialogs>()->Ask(
            "Facebook", std::string(kFirstName) + " " + kLastName,
            [&host, setLoggedIn] {
                setLoggedIn(true);
                host.Post(&tarnwick::nativeLogInSuccessCallBack);
            },
            [&host] { host.Post(&tarnwick::nativeLogInFailCallBack); });
    };
    const auto logout = [&host, setLoggedIn] {
        setLoggedIn(false);
        host.Post(&tarnwick::nativeLogOutSuccessCallBack);
    };
    const auto populateUser = [&host, sessionOpen] {
        host.Post(sessionOpen() ? &tarnwick::nativeUserDetailsCallBack
                                : &tarnwick::nativeUserDetailsFetchFailedCallBack);
    };
    const auto populateFriends = [&host, account, sessionOpen](const engine::java::Arguments& arguments) {
        if (arguments.Bool(0) && sessionOpen()) {
            const std::lock_guard lock(account->mutex);
            account->friendsGranted = true;
        }
        host.Post(&tarnwick::nativeFriendsReceivedCallBack);
    };
    const auto friendsGranted = [account, sessionOpen] {
        if (!sessionOpen()) return false;
        const std::lock_guard lock(account->mutex);
        return account->friendsGranted;
    };
    const auto invite = [&host] { host.Post(&tarnwick::nativeInviteCancelledCallBack); };
    const auto sendGift = [&host] { host.Post(&tarnwick::nativeSendGiftFailedCallBack); };
    const auto requestGift = [&host] { host.Post(&tarnwick::nativeRequestGiftFailedCallBack); };
    const auto loadRequests = [&host] { host.Post(&tarnwick::nativeAppRequestCallBack); };
    const auto deleteRequest = [&host] { host.Post(&tarnwick::nativeDeleteAppRequestFailedCallBack); };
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
        {"CloseSession", "()V", [setLoggedIn] { setLoggedIn(false); }},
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
        {"GetUserID", "()Ljava/lang/String;", whenLoggedIn(kUserId)},
        {"GetSessionUserId", "()Ljava/lang/String;", whenLoggedIn(kUserId)},
        {"GetFirstName", "()Ljava/lang/String;", whenLoggedIn(kFirstName)},
        {"GetLastName", "()Ljava/lang/String;", whenLoggedIn(kLastName)},
        {"GetUserName", "()Ljava/lang/String;", whenLoggedIn(std::string(kFirstName) + " " + kLastName)},
        {"GetGender", "()Ljava/lang/String;", ""},
        {"GetEmail", "()Ljava/lang/String;", whenLoggedIn("sunny.tester@example.com")},
        {"PopulateFriendsDetails", "(Z)V", populateFriends},
        {"GetFriendsData", "()[Ljava/lang/String;", engine::java::StringArray{}},
        {"GetFriendsName", "()[Ljava/lang/String;", engine::java::StringArray{}},
        {"GetFriendsCount", "()I", 0},
        {"GetPlayingFriendsList", "()Ljava/lang/String;", "[]"},
        {"GetNonPlayingFriendsCount", "()I", 0},
        {"GetNonPlayingFriendsName", "(I)Ljava/lang/String;", ""},
        {"GetNonPlayingFriendsID", "(I)Ljava/lang/String;", ""},
        {"GetInvitableFriends", "()Ljava/lang/String;", "[]"},
        {"TWSetFriendListLimits", "(IIII)V"},
        {"GetFBAccessToken", "()Ljava/lang/String;", whenLoggedIn("host-social-token")},
        {"GetAttributionId", "()Ljava/lang/String;", ""},
        {"SetUserId", "(Ljava/lang/String;)V"},
        {"SendOrRequestGift", kGift,
         [sendGift, requestGift](const engine::java::Arguments& arguments) {
             arguments.Text(0) == "request" ? requestGift() : sendGift();
         }},
        {"SendGift", kGift, sendGift},
        {"RequestGift", kGift, requestGift},
        {"GetAppRequests", "()V", loadRequests},
        {"GetAppRequestArraySize", "()I", 0},
        {"GetAppRequestsData", "(ILjava/lang/String;)Ljava/lang/String;", ""},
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
    host.GetJava().Define(kClass, methods);
}

} // namespace host
