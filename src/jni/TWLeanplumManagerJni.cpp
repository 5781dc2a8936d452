/*
 * Forwards analytics calls to static-style methods of one Java class, each native function making
 * one bridge call with a method name, a JNI descriptor and the arguments in the descriptor's
 * order. Nothing is cached, checked or queued here, so a value reaches the bridge just as the
 * caller gave it. The one conversion is of event parameters, which LPparseConfigDictionary turns
 * into a map of texts before the call. LPInitializeJni hands over the app id and keys; no function
 * here tests whether it has run, so that order is up to the caller.
 */
#include "jni/TWLeanplumManagerJni.h"

#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"

namespace tarnwick {
namespace {

// The class name uses slashes, the form JNI looks classes up by, not the dots of Java source.
// Being constexpr, the object needs no start-up code and can be used by other static initialisers.
// Moving or renaming the Java class means changing this text too, since the C++ compiler can't
// check it.
constexpr engine::java::JavaClass kLeanplumJava("com/velisto/vlsjavalib/TWLeanplumManager");

} // namespace

engine::java::Value LPparseConfigDictionary(const EngineDictionary* dictionary) {
    // A null dictionary and an empty one stay distinct: the first gives a null reference, the
    // second a map with no entries. The Java method that receives the result therefore has to
    // accept null.
    if (!dictionary) return {};
    engine::java::StringMap map;
    // Numbers are not formatted. With {"room": "gold", "bet": 50} the map gets room = "gold" and
    // bet = "", because 50 is no string, so a caller has to store numbers as text beforehand.
    for (const auto& [key, value] : *dictionary) map.emplace_back(key, tree::Text(value));
    return map;
}

void LPInitializeJni(bool developmentFlag, const std::string& appId, const std::string& developmentKey,
                     const std::string& productionKey) {
    engine::Log("Inititalizing leanplum jni");
    // Z stands for the boolean and each Ljava/lang/String; for one text. Java methods are found by
    // name and descriptor together, so changing a parameter on one side alone means the method is
    // no longer found. The three texts share a type, so swapping them would still match the
    // descriptor.
    kLeanplumJava.Call("Initialize", "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", developmentFlag,
                       appId, developmentKey, productionKey);
}

void LPSetUserIdentifierJni(const std::string& id) {
    kLeanplumJava.Call("SetUserIdentifier", "(Ljava/lang/String;)V", id);
}

void LPLogCustomEventJni(const std::string& name) {
    kLeanplumJava.Call("LogCustomEvent", "(Ljava/lang/String;)V", name);
}

void LPLogCustomEventWithParamsJni(const std::string& name, const EngineDictionary* parameters) {
    // The descriptor names HashMap itself: a Java method declared with the Map interface would
    // have another descriptor and not match. The converted map is a temporary that lives until the
    // call returns.
    kLeanplumJava.Call("LogCustomEventWithParams", "(Ljava/lang/String;Ljava/util/HashMap;)V", name,
                       LPparseConfigDictionary(parameters));
}

void LPSetUserAttributesCoinAndXPJni(std::int64_t coins, std::int64_t xp, std::int64_t level) {
    // J is Java's 64-bit long. The parameters are std::int64_t because a C++ long has only 32 bits
    // on 32-bit Android.
    kLeanplumJava.Call("SetUserAttributesCoinAndXP", "(JJJ)V", coins, xp, level);
}

void LPSetUserAttributeEnergyJni(std::int64_t energy) { kLeanplumJava.Call("SetUserAttributeEnergy", "(J)V", energy); }

void LPSetUserAttributePowerUpJni(std::int64_t count) { kLeanplumJava.Call("SetUserAttributePowerUp", "(J)V", count); }

void LPSetUserAttributesJni(bool spender, bool whaleSpender, std::int32_t vipTier) {
    // Here the last letter is I, Java's 32-bit int, which is why the tier is std::int32_t while
    // the counts elsewhere are 64-bit.
    kLeanplumJava.Call("SetUserAttributes", "(ZZI)V", spender, whaleSpender, vipTier);
}

void LPSetUserAttributePushPermissionRequestedJni(bool flag) {
    kLeanplumJava.Call("SetIsPushPermissionRequested", "(Z)V", flag);
}

void LPSetUserAttributeLowOnCoinsJni(bool flag) { kLeanplumJava.Call("SetUserAttributeLowOnCoins", "(Z)V", flag); }

void LPSetUserAttributeLowOnEnergyJni(bool flag) { kLeanplumJava.Call("SetUserAttributeLowOnEnergy", "(Z)V", flag); }

// F is a 32-bit float with about seven significant digits. Whole amounts are exact up to 16777216;
// 16777217 would arrive as 16777216.
void LPSetUserAttributeSpendJni(float amount) { kLeanplumJava.Call("SetUserAttributeSpend", "(F)V", amount); }

void LPSetUserFirstNameJni(const std::string& name) {
    kLeanplumJava.Call("SetUserFirstName", "(Ljava/lang/String;)V", name);
}

void LPSetFacebookIDJni(const std::string& id) { kLeanplumJava.Call("SetFacebookID", "(Ljava/lang/String;)V", id); }

void LPSetUserEmailJni(const std::string& address) {
    kLeanplumJava.Call("SetUserEmail", "(Ljava/lang/String;)V", address);
}

// The number is passed on without conversion, so the caller and the Java side have to agree on its
// unit and starting point.
void LPSetUserJoiningDateJni(std::int64_t time) { kLeanplumJava.Call("SetUserJoiningDate", "(J)V", time); }

void LPSetUserLastLoginDateJni(std::int64_t time) { kLeanplumJava.Call("SetUserLastLoginDate", "(J)V", time); }

void LPSetUserGroupJni(const std::string& group) { kLeanplumJava.Call("SetUserGroup", "(Ljava/lang/String;)V", group); }

void LPSetLastPurchaseAmountJni(float amount) { kLeanplumJava.Call("SetLastPurchaseAmount", "(F)V", amount); }

void LPSetLastCancelledPurchaseInfoJni(const std::string& product, float amount) {
    kLeanplumJava.Call("SetLastCancelledPurchaseInfo", "(Ljava/lang/String;F)V", product, amount);
}

void LPSetTournamentPlayedStatusJni(bool flag) { kLeanplumJava.Call("SetTournamentPlayedStatus", "(Z)V", flag); }

// The Java name is shorter than the C++ one, here and in many of the setters below. The quoted
// text decides which method runs, so search for that when following a call into Java.
void LPSetUserAttributeNPSBoughtJni(bool flag) { kLeanplumJava.Call("SetNPSBought", "(Z)V", flag); }

void LPSetUserAttributeNPSActiveJni(bool flag) { kLeanplumJava.Call("SetNPSActive", "(Z)V", flag); }

void LPSetUserAttributeLastGamePlayedJni(const std::string& machine) {
    kLeanplumJava.Call("SetLastGamePlayed", "(Ljava/lang/String;)V", machine);
}

void LPSetUserAttributeHourlyBonusReadyJni(bool flag) { kLeanplumJava.Call("SetHourlyBonusReady", "(Z)V", flag); }

void LPSetUserAttributeIsPlayingLatestVersionJni(bool flag) {
    kLeanplumJava.Call("SetIsPlayingLatestVersion", "(Z)V", flag);
}

void LPSetUserAttributeLastSlotUnlockedJni(const std::string& machine) {
    kLeanplumJava.Call("SetLastSlotUnlocked", "(Ljava/lang/String;)V", machine);
}

void LPSetUserAttributeNextSlotToBeUnlockedJni(const std::string& machine) {
    kLeanplumJava.Call("SetNextSlotToBeUnlocked", "(Ljava/lang/String;)V", machine);
}

void LPSetUserAttributeMostPlayedGameJni(const std::string& machine) {
    kLeanplumJava.Call("SetMostPlayedGame", "(Ljava/lang/String;)V", machine);
}

void LPSetUserAttributeGameWithLastBigWinJni(const std::string& machine) {
    kLeanplumJava.Call("SetGameWithLastBigWin", "(Ljava/lang/String;)V", machine);
}

void LPSetUserAttributeLastRoomUnlockedJni(const std::string& room) {
    kLeanplumJava.Call("SetLastRoomUnlocked", "(Ljava/lang/String;)V", room);
}

void LPSetUserAttributeNextQuestRoomToBeUnlockedJni(const std::string& room) {
    kLeanplumJava.Call("SetNextQuestRoomToBeUnlocked", "(Ljava/lang/String;)V", room);
}

void LPSetUserAttributeNextLvlRoomToBeUnlockedJni(const std::string& room) {
    kLeanplumJava.Call("SetNextLvlRoomToBeUnlocked", "(Ljava/lang/String;)V", room);
}

void LPSetUserAttributeLeaderboardRankJni(std::int64_t rank) {
    kLeanplumJava.Call("SetUserAttributeLeaderboardRank", "(J)V", rank);
}

// The attribute is named at run time, so a new one needs no new function here. Booleans and texts
// go to differently named Java methods, and the caller picks by the type of the value.
void LPSetCustomBooleanUserAttributeJni(const std::string& attributeName, bool flag) {
    kLeanplumJava.Call("SetCustomBoolAttribute", "(Ljava/lang/String;Z)V", attributeName, flag);
}

void LPSetCustomStringUserAttributeGameJni(const std::string& attributeName, const std::string& value) {
    kLeanplumJava.Call("SetCustomStringAttribute", "(Ljava/lang/String;Ljava/lang/String;)V", attributeName, value);
}

void LPLogPurchaseJni(const std::string& product, float amount) {
    kLeanplumJava.Call("LogPurchase", "(Ljava/lang/String;F)V", product, amount);
}

// The template argument and the letter after the parentheses describe the same result and have to
// change together: int with I, std::string with Ljava/lang/String;.
int LPGetUnreadMessageCountJni() { return kLeanplumJava.Call<int>("GetUnreadMessageCount", "()I"); }

void LPReadMessageJni(const std::string& messageId) {
    kLeanplumJava.Call("ReadMessage", "(Ljava/lang/String;)V", messageId);
}

// The messages come as one text, which is handed on unparsed.
std::string LPGetInboxMessagesJni() {
    return kLeanplumJava.Call<std::string>("GetInboxMessages", "()Ljava/lang/String;");
}

void RemoveInboxMessageJni(const std::string& messageId) {
    kLeanplumJava.Call("RemoveInboxMessage", "(Ljava/lang/String;)V", messageId);
}

void ForceContentUpdateJni() { kLeanplumJava.Call("ForceContentUpdate", "()V"); }

} // namespace tarnwick
