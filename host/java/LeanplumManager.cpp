/*
 * Defines the messaging class, most of whose rows are a bare name and signature, so that calls to
 * them are only recorded. The inbox is the part that acts: GetInboxMessages returns a fixed JSON
 * list, and ReadMessage looks up the link of the given message id, stores it in LaunchLinks and
 * posts the native launch callback. The ids in the sample inbox and in the link table must
 * therefore agree, or opening a message does nothing.
 */
#include "foundation/Base64.h"
#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "host/java/LaunchLinks.h"
#include "jni/TWGenericUtilsJni.h"

#include <string_view>
#include <utility>

namespace host {

namespace {

// What the marketing SDK would have delivered to a player; the pictures are in the package. Each tells of something
// that the game itself gives, and opening it takes the player there, as the link of a message does.
constexpr const char* kSampleInbox = R"([
  {"messageId": "welcome-hourly", "title": "Welcome to the Cove", "subtitle": "The hourly bonus pays free coins every hour",
   "imageFilePath": "InboxMessageGift.png", "isRead": false},
  {"messageId": "daily-wheel", "title": "Spin the daily wheel", "subtitle": "Come back each day for a free spin",
   "imageFilePath": "InboxMessageWheel.png", "isRead": false},
  {"messageId": "new-slot", "title": "A new slot has washed ashore", "subtitle": "Be the first to give it a spin",
   "imageFilePath": "InboxMessageSlots.png", "isRead": true}
])";

/// The in-app link that opening each message follows: the game's own, as a link from outside the app opens.
constexpr std::pair<std::string_view, const char*> kMessageLinks[] = {
    {"welcome-hourly", R"({"type": "navigate", "trackingId": "main_lobby"})"},
    {"daily-wheel", R"({"type": "navigate", "trackingId": "DailyBonus"})"},
    {"new-slot", R"({"type": "navigate", "trackingId": "slots_lobby"})"},
};

} // namespace

void DefineLeanplumManager(Host& host) {
    // Follows the link of one message: "daily-wheel", for example, stores the link whose
    // trackingId is "DailyBonus". An id that is not in the table stores and posts nothing. The ids
    // there are distinct, so a call follows one link at most. The inbox text is constant, so
    // reading a message does not change its "isRead".
    const auto readMessage = [&host](const engine::java::Arguments& call) {
        for (const auto& [id, link] : kMessageLinks) {
            if (id != call.Text(0)) continue;
            // The link is set before the callback is posted, so that it is in place when the
            // callback runs. LaunchLinks is looked up at the time of the call: it may join the
            // host after this table is defined, but must be there before a message is opened.
            host.Find<LaunchLinks>()->SetEncoded(velisto::base64_encode(link));
            host.Post(&velisto::nativeAppLaunchWithURLScheme);
        }
    };
    // Signatures are in JNI notation: "(JJJ)V" takes three longs and returns nothing, "(ZZI)V" two
    // booleans and an int. A third entry gives the row a handler, as for ReadMessage, or a fixed
    // result, as for the last two rows.
    const std::vector<JavaLayer::Row> methods = {
        {"Initialize", "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"SetUserIdentifier", "(Ljava/lang/String;)V"},
        {"LogCustomEvent", "(Ljava/lang/String;)V"},
        {"LogCustomEventWithParams", "(Ljava/lang/String;Ljava/util/HashMap;)V"},
        {"SetUserAttributesCoinAndXP", "(JJJ)V"},
        {"SetUserAttributeEnergy", "(J)V"},
        {"SetUserAttributePowerUp", "(J)V"},
        {"SetUserAttributes", "(ZZI)V"},
        {"SetIsPushPermissionRequested", "(Z)V"},
        {"SetUserAttributeLowOnCoins", "(Z)V"},
        {"SetUserAttributeLowOnEnergy", "(Z)V"},
        {"SetUserAttributeSpend", "(F)V"},
        {"SetUserFirstName", "(Ljava/lang/String;)V"},
        {"SetFacebookID", "(Ljava/lang/String;)V"},
        {"SetUserEmail", "(Ljava/lang/String;)V"},
        {"SetUserJoiningDate", "(J)V"},
        {"SetUserLastLoginDate", "(J)V"},
        {"SetUserGroup", "(Ljava/lang/String;)V"},
        {"SetLastPurchaseAmount", "(F)V"},
        {"SetLastCancelledPurchaseInfo", "(Ljava/lang/String;F)V"},
        {"SetTournamentPlayedStatus", "(Z)V"},
        {"SetNPSBought", "(Z)V"},
        {"SetNPSActive", "(Z)V"},
        {"SetLastGamePlayed", "(Ljava/lang/String;)V"},
        {"SetHourlyBonusReady", "(Z)V"},
        {"SetIsPlayingLatestVersion", "(Z)V"},
        {"SetLastSlotUnlocked", "(Ljava/lang/String;)V"},
        {"SetNextSlotToBeUnlocked", "(Ljava/lang/String;)V"},
        {"SetMostPlayedGame", "(Ljava/lang/String;)V"},
        {"SetGameWithLastBigWin", "(Ljava/lang/String;)V"},
        {"SetLastRoomUnlocked", "(Ljava/lang/String;)V"},
        {"SetNextQuestRoomToBeUnlocked", "(Ljava/lang/String;)V"},
        {"SetNextLvlRoomToBeUnlocked", "(Ljava/lang/String;)V"},
        {"SetUserAttributeLeaderboardRank", "(J)V"},
        {"SetCustomBoolAttribute", "(Ljava/lang/String;Z)V"},
        {"SetCustomStringAttribute", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"LogPurchase", "(Ljava/lang/String;F)V"},
        {"ReadMessage", "(Ljava/lang/String;)V", readMessage},
        {"RemoveInboxMessage", "(Ljava/lang/String;)V"},
        {"ForceContentUpdate", "()V"},
        {"GetUnreadMessageCount", "()I", 0},
        {"GetInboxMessages", "()Ljava/lang/String;", kSampleInbox},
    };
    // The class name here carries a prefix that this function's name lacks; the string is the name
    // the table is registered under.
    host.GetJava().Define("com/velisto/vlsjavalib/TWLeanplumManager", methods);
}

} // namespace host
