/*
 * Carries the game's social-network calls to Java through the Jni functions. Engine arrays and
 * dictionaries are turned into plain string lists on the way out, and JSON replies into engine
 * objects on the way back. Many methods are a single forwarding call; the real work lies in the
 * request data, the app-request records, the Graph paths and the placing of native buttons.
 * Methods without a return value hand nothing back here, so a caller must not take their return as
 * a sign of success.
 */
#include "features/social/TWFacebookAdapter.h"

#include "display/EngineUtils.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Log.h"
#include "features/social/SocialNetworkAccess.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "jni/TWFacebookManagerJni.h"

namespace tarnwick {
namespace {

// Two parallel lists, the form in which the Jni calls here take a dictionary. Pairs are matched by
// position alone, so a name must never be added without its value.
struct Fields {
    std::vector<std::string> names;
    std::vector<std::string> values;
};

// Keys and texts of a dictionary of strings, element i of both from the same entry, in the dictionary's order.
Fields SplitFields(const EngineDictionary* fields) {
    Fields split;
    for (const auto& [key, value] : tree::Entries(fields)) {
        split.names.push_back(key);
        split.values.push_back(tree::Text(value));
    }
    return split;
}

// The data of an app request. The writer escapes nothing, so `gift` must already be safe inside quotes.
std::string RequestData(const std::string& actionType, const std::string* gift, std::int64_t requestTime) {
    EngineDictionary* data = tree::MakeDictionary({{"action_type", actionType}});
    // A null gift leaves the "gift_type" key out instead of setting it empty. The four-argument
    // InviteFriends relies on this: its data holds just "action_type" with "recommend" and
    // "request_time".
    if (gift) tree::Set(data, "gift_type", *gift);
    // std::int64_t is long on some platforms and long long on others; the cast gives tree::Set the
    // same type on both.
    tree::Set(data, "request_time", static_cast<long long>(requestTime));
    return velisto::VLSJSONParser::GetJsonString(data);
}

} // namespace

TWFacebookAdapter* TWFacebookAdapter::GetInstance() {
    // Made on the first call, which C++ guards against two threads arriving at once, and never
    // deleted, so the pointer stays valid even while other static objects are destroyed at exit.
    static auto* const instance = new TWFacebookAdapter;
    return instance;
}

TWFacebookAdapter& SocialNetwork() { return *TWFacebookAdapter::GetInstance(); }

bool TWFacebookAdapter::IsLoggedIn() { return TWIsLoggedInJni(); }

bool TWFacebookAdapter::OpenSessionWithAllowLoginUI(bool allowLoginUI) {
    return TWOpenSessionWithAllowLoginUIJni(allowLoginUI);
}

void TWFacebookAdapter::LogIntoFBWithPresetPermissions() { DoFBLoginWithPermissionsJni(); }

void TWFacebookAdapter::LogoutFB() { TWDoFBLogOutJni(); }

void TWFacebookAdapter::CloseSession() { TWCloseSessionJni(); }

// Java gets the permissions as a list of strings, in place of the engine array.
void TWFacebookAdapter::SetReadPermissions(const EngineArray* permissions) {
    TWSetReadPermissionsJni(tree::Texts(permissions));
}

// Returns nothing in spite of its name; the yes-or-no answers come from HasGranted and
// HasDeclined.
void TWFacebookAdapter::GetUserPermission(const std::string& permission, bool flag) {
    TWGetUserPermissionJni(permission, flag);
}

bool TWFacebookAdapter::HasGranted(const std::string& permission) { return TWHasGrantedJni(permission); }

bool TWFacebookAdapter::HasDeclined(const std::string& permission) { return TWHasDeclinedJni(permission); }

bool TWFacebookAdapter::IsUserFriendsPermissionGranted() { return IsUserFriendsPermissionGrantedJni(); }

// Returns nothing. The profile getters below ask Java anew on every call, as no value is kept on
// this side.
void TWFacebookAdapter::PopulateUserDetails() { TWPopulateUserDetailsJni(); }

std::string TWFacebookAdapter::GetUserID() { return TWGetUserIDJni(); }

std::string TWFacebookAdapter::GetSessionUserId() { return TWGetSessionUserIdJni(); }

std::string TWFacebookAdapter::GetUserName() { return TWGetUserNameJni(); }

std::string TWFacebookAdapter::GetFirstName() { return TWGetFirstNameJni(); }

std::string TWFacebookAdapter::GetLastName() { return TWGetLastNameJni(); }

std::string TWFacebookAdapter::GetEmail() { return TWGetEmailJni(); }

std::string TWFacebookAdapter::GetGender() { return TWGetGenderJni(); }

void TWFacebookAdapter::PopulateFriendsDetails(bool flag) { TWPopulateFriendsDetailsJni(flag); }

std::vector<std::string> TWFacebookAdapter::GetFriendsData() { return TWGetFriendsDataJni(); }

std::vector<std::string> TWFacebookAdapter::GetFriendsName() { return TWGetFriendsNameJni(); }

int TWFacebookAdapter::GetFriendsCount() { return TWGetFriendsCountJni(); }

std::string TWFacebookAdapter::GetPlayingFriendsList() { return GetPlayingFriendsListJni(); }

int TWFacebookAdapter::GetNonPlayingFriendsCount() { return TWGetNonPlayingFriendsCountJni(); }

// The index is passed on as it is, so the caller keeps it from 0 up to, but not including,
// GetNonPlayingFriendsCount(). The same range holds for GetNonPlayingFriendsID.
std::string TWFacebookAdapter::GetNonPlayingFriendsName(int index) { return TWGetNonPlayingFriendsNameJni(index); }

std::string TWFacebookAdapter::GetNonPlayingFriendsID(int index) { return TWGetNonPlayingFriendsIDJni(index); }

// Parses the text again on each call. The result is typed as a bare EngineObject, so a caller has
// to test what it got before using it, as GetAppRequestsData does with a sender.
EngineObject* TWFacebookAdapter::GetInvitableFriendsData() {
    return velisto::VLSJSONParser::ParseData(GetInvitableFriendsDataJni());
}

void TWFacebookAdapter::SetFriendListLimits(int first, int second, int third, int fourth) {
    TWSetFriendListLimitsJni(first, second, third, fourth);
}

std::string TWFacebookAdapter::GetFBAccessToken() { return TWGetFBAccessTokenJni(); }

std::string TWFacebookAdapter::GetAttributionId() { return GetAttributionIdJni(); }

void TWFacebookAdapter::SetUserId(const std::string& playerId) { SetUserIdJni(playerId); }

// This overload takes the gift as raw JSON text, since SendOrRequestGift escapes it. The overload
// with `further` does not, so the two expect different input for the same parameter name.
void TWFacebookAdapter::SendGift(const std::string& gift, const std::string& title, const std::string& message,
                                 const EngineArray* recipients, std::int64_t requestTime) {
    SendOrRequestGift("send", gift, title, message, recipients, requestTime);
}

void TWFacebookAdapter::RequestGift(const std::string& gift, const std::string& title, const std::string& message,
                                    const EngineArray* recipients, std::int64_t requestTime) {
    SendOrRequestGift("request", gift, title, message, recipients, requestTime);
}

// Shared path of the two gift calls without `further`. The action type is used twice, as the Jni
// call's first argument and inside the request data, so the two cannot disagree.
void TWFacebookAdapter::SendOrRequestGift(const std::string& actionType, const std::string& gift,
                                          const std::string& title, const std::string& message,
                                          const EngineArray* recipients, std::int64_t requestTime) {
    // The gift is a JSON text of its own: escaped once here, so the request's data stays one valid JSON object.
    const std::string escaped = velisto::EscapeJsonText(gift);
    // A gift of {"coins":5} goes in as {\"coins\":5}. Without the escape its first inner quote
    // would end the "gift_type" string and the data could not be parsed.
    SendOrRequestGiftJni(actionType, RequestData(actionType, &escaped, requestTime), title, message,
                         tree::Texts(recipients));
}

// The gift enters the data exactly as given, so the caller must pass text that is already safe
// inside JSON quotes. Escaping it here as well would double the backslashes of text that was
// escaped before.
void TWFacebookAdapter::SendGift(const std::string& gift, const std::string& title, const std::string& message,
                                 const EngineArray* recipients, const std::string& further, std::int64_t requestTime) {
    SendGiftJni(RequestData("send", &gift, requestTime), title, message, further, tree::Texts(recipients));
}

// Takes the gift under the same rule as the SendGift overload with `further`: ready for use inside
// quotes. It differs in its "request" action type and in the Jni call it ends in.
void TWFacebookAdapter::RequestGift(const std::string& gift, const std::string& title, const std::string& message,
                                    const EngineArray* recipients, const std::string& further,
                                    std::int64_t requestTime) {
    RequestGiftJni(RequestData("request", &gift, requestTime), title, message, further, tree::Texts(recipients));
}

void TWFacebookAdapter::GetAllRequests() { GetAppRequestsJni(); }

// Copies the app requests from Java into one dictionary each, in Java's order. The array is never
// null: it is empty when there are no requests, and it can be shorter than Java's count because of
// the skip in the loop.
Ref<EngineArray> TWFacebookAdapter::GetAppRequestsData() {
    const Ref<EngineArray> requests = MakeRef<EngineArray>();
    // The count is read once and each request then takes four calls by index, so the loop relies
    // on Java's list staying the same until it ends.
    const int count = GetAppRequestArraySizeJni();
    for (int i = 0; i < count; ++i) {
        const std::string id = GetAppRequestsDataJni(i, "id");
        const std::string message = GetAppRequestsDataJni(i, "message");
        const std::string data = GetAppRequestsDataJni(i, "data");
        const std::string from = GetAppRequestsDataJni(i, "from");
        const auto* sender = dynamic_cast<const EngineDictionary*>(velisto::VLSJSONParser::ParseData(from));
        // `from` is itself a JSON text. The cast gives null both when nothing was parsed and when
        // the result is no dictionary, and such a request is dropped: three requests with one
        // unreadable sender give two records.
        if (!sender) continue;
        // "request_id" names the request and is what DeleteAppRequest takes, while the "id" set
        // below names the sender. Mixing them up would address the wrong thing.
        EngineDictionary* record = tree::MakeDictionary({{"request_id", id}, {"message", message}, {"data", data}});
        // A sender without a name (or an id) still sent this request: the record keeps the members it has, and a
        // missing one is not set.
        record->Set("id", sender->Get("id"));
        record->Set("name", sender->Get("name"));
        requests->Add(record);
    }
    return requests;
}

void TWFacebookAdapter::DeleteAppRequest(const std::string& requestId) { DeleteAppRequestJni(requestId); }

void TWFacebookAdapter::InviteFriends(const std::string& message) { InviteFriendsJni(message); }

void TWFacebookAdapter::InviteFriends(const std::string& first, const std::string& second,
                                      const EngineArray* recipients, std::int64_t requestTime) {
    InviteFriendsJni(RequestData("recommend", nullptr, requestTime), first, second, tree::Texts(recipients));
}

void TWFacebookAdapter::SendAppInvite(const std::string& appLinkUrl) { SendAppInviteJni(appLinkUrl, ""); }

void TWFacebookAdapter::SendAppInviteWithCustomImage(const std::string& appLinkUrl, const std::string& imageUrl) {
    SendAppInviteJni(appLinkUrl, imageUrl);
}

void TWFacebookAdapter::PublishToFeed(const EngineDictionary* fields) {
    const Fields split = SplitFields(fields);
    PublishToFeedJni(split.names, split.values);
}

void TWFacebookAdapter::PublishToFeedInBackground(const EngineDictionary* fields, bool flag) {
    const Fields split = SplitFields(fields);
    PublishToFeedInBackgroundJni(split.names, split.values, flag);
}

// Publishes a story whose target page is built here from the base address, the player's name, the
// picture and the action. With name space "game", action "win" and suffix "big", the path is
// "me/game:win" and the page's actionType is "win_big".
void TWFacebookAdapter::PostOpenGraphStoryBoardInFB(const std::string& nameSpace, const std::string& baseUrl,
                                                    const std::string& object, const std::string& action,
                                                    const std::string& suffix, const std::string& imageUrl) {
    const std::string graphPath = "me/" + nameSpace + ":" + action;
    // The suffix changes the page's actionType alone; the Graph path keeps the plain action. An
    // empty suffix adds no underscore, so "win" stays "win".
    const std::string storyAction = suffix.empty() ? action : action + "_" + suffix;
    // baseUrl must end in a slash, because "action/action.php" is joined straight onto it.
    const std::string url = baseUrl + "action/action.php?playerName=" + GetUserName() + "&imageURL=" + imageUrl +
                            "&actionType=" + storyAction;
    TWPublishOpenGraphStoryJni(graphPath, object, url);
}

// The action must bring its own name space, as nothing is put before it but "/me/": "game:win"
// gives "/me/game:win". The page address is the caller's and is used unchanged.
void TWFacebookAdapter::PostCustomOpenGraphStoryBoardInFB(const std::string&, const std::string& object,
                                                          const std::string& action, const std::string& url) {
    TWPublishOpenGraphStoryJni("/me/" + action, object, url);
}

void TWFacebookAdapter::PostOpenGraphStoryExplicit(const std::string&, const std::string& second,
                                                   const std::string& action, const std::string& fourth,
                                                   const std::string& fifth, bool flag) {
    TWPublishOpenGraphStoryExplicitJni("/me/" + action, second, fourth, fifth, flag);
    // Written as soon as the Jni call returns, so the line in the log does not tell whether the
    // story was published.
    engine::Log("*********Inside jni publish Explicit");
}

// The Jni call takes the method before the parameters, unlike this signature, so keep the order in
// mind when changing either.
void TWFacebookAdapter::CreateCustomGraphAPICall(const std::string& graphPath, const EngineDictionary* parameters,
                                                 const std::string& method) {
    const Fields split = SplitFields(parameters);
    TWCustomGraphAPICallJni(graphPath, method, split.names, split.values);
}

// valueToSum travels beside the parameters as a number, while the dictionary's values arrive as
// texts.
void TWFacebookAdapter::FbLogEvent(const std::string& name, double valueToSum, const EngineDictionary* parameters) {
    const Fields split = SplitFields(parameters);
    FbLogEventJni(split.names, split.values, name, valueToSum);
}

void TWFacebookAdapter::FbLogPurchase(double value, const std::string& currency, const std::string& content) {
    FbLogPurchaseJni(value, currency, content);
}

// Turns a layout position into whole screen pixels for a button drawn by the platform, which does
// not go through the engine's own scaling. The like and share buttons both use it, so a change
// here moves and resizes both.
TWFacebookAdapter::ButtonPlace TWFacebookAdapter::PlaceNativeButton(float x, float y) {
    const velisto::EngineUtils* settings = velisto::EngineUtils::GetInstance();
    // The resolution factor also picks the base size below. Both limits are exclusive: exactly 1
    // takes 12, and exactly 2 takes 3.
    const float r = settings->getResolutionHandler();
    const float h = settings->getIsHDDisplay() ? 2.0f : 1.0f;
    // The largest screens take the smallest base, as the platform's button scales itself there.
    const float base = r < 1.0f ? 8.0f : (r < 2.0f ? 12.0f : 3.0f);
    // With r 1.5, an HD display, a width offset of 10 and the point (100, 50), x is 10 + 2 * 150 =
    // 310, y is 100 * 1.5 = 150 and the size is 24 * 1.5 = 36. Without HD, y becomes 75 and the
    // size 18, but x stays 310, since its factor of 2 is fixed. The casts drop any fraction.
    return {static_cast<int>(static_cast<float>(settings->getscreenWidthOffset()) + 2.0f * (r * x)),
            static_cast<int>((y * h) * r), static_cast<int>((base * h) * r)};
}

// The place is worked out at each showing, so a button already on screen does not follow a later
// change of the display settings.
void TWFacebookAdapter::ShowFBLikeButton(const std::string& pageUrl, float x, float y) {
    const ButtonPlace place = PlaceNativeButton(x, y);
    ShowFBLikeButtonJni(pageUrl, place.x, place.y, place.size);
}

void TWFacebookAdapter::HideFBLikeButton() { HideFBLikeButtonJni(); }

void TWFacebookAdapter::ShowFBShareButton(const std::string& url, float x, float y) {
    const ButtonPlace place = PlaceNativeButton(x, y);
    ShowShareButtonWithURLJni(url, place.x, place.y, place.size);
}

void TWFacebookAdapter::HideFBShareButton() { HideShareButtonWithURLJni(); }

} // namespace tarnwick
