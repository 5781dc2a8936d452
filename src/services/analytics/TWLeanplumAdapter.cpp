/*
 * Forwards calls to the Leanplum SDK through the JNI functions and keeps no state of its own.
 * Events and user attributes are passed on unchanged, one bridge call each. The inbox takes more
 * work: it arrives as JSON text, is parsed into dictionaries, cleared of expired messages and
 * turned into `LPInboxMessageVO` records. `Initialize` has to come first, because it is what
 * starts the SDK behind the other calls.
 */
#include "services/analytics/TWLeanplumAdapter.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "jni/TWLeanplumManagerJni.h"
#include "services/analytics/LPInboxMessageVO.h"

#include <cmath>

namespace tarnwick {
namespace {

// Parses the inbox anew on each call, so the result is a snapshot. The vector holds references,
// which keep the messages alive after the parsed array is gone.
std::vector<Ref<EngineDictionary>> FetchInbox() {
    return tree::Each<EngineDictionary>(tree::Array(velisto::VLSJSONParser::ParseData(LPGetInboxMessagesJni())));
}

bool HasExpired(const EngineDictionary* message) {
    return tree::Has(message, "expiryDate") &&
           static_cast<double>(engine::Clock::Seconds()) >= std::trunc(tree::Real(message, "expiryDatetime"));
}

// Copies the fields into a record that no longer depends on the parsed message. The expiry is not
// carried over, so a caller can't check it on the record.
Ref<LPInboxMessageVO> ReadRecord(const EngineDictionary* message) {
    auto record = MakeRef<LPInboxMessageVO>();
    record->messageId = tree::Text(message, "messageId");
    record->title = tree::Text(message, "title");
    record->subtitle = tree::Text(message, "subtitle");
    record->imageFilePath = tree::Text(message, "imageFilePath");
    record->isRead = tree::Bool(message, "isRead");
    return record;
}

} // namespace

TWLeanplumAdapter* TWLeanplumAdapter::GetInstance() {
    // Created on the first call and never deleted. C++ guarantees that a function-local static is
    // initialised once, even with several threads calling.
    static auto* const instance = new TWLeanplumAdapter;
    return instance;
}

void TWLeanplumAdapter::Initialize(bool developmentFlag, const std::string& appId, const std::string& developmentKey,
                                   const std::string& productionKey) {
    engine::Log("In Leanplum Initialize");
    // The SDK has to be started before the clean-up below, which reads and changes its inbox.
    LPInitializeJni(developmentFlag, appId, developmentKey, productionKey);
    RemoveExpiredMessages();
}

// Asks the SDK directly, without the clean-up that `GetInboxMessages` does first.
int TWLeanplumAdapter::GetUnreadMessageCount() { return LPGetUnreadMessageCountJni(); }

// Fetches the inbox twice: once to remove what has expired and once to read what is left. With
// five messages of which two have expired, that makes two removals and three records.
Ref<EngineArray> TWLeanplumAdapter::GetInboxMessages() {
    RemoveExpiredMessages();
    auto records = MakeRef<EngineArray>();
    for (EngineDictionary* message : FetchInbox()) records->Add(ReadRecord(message));
    return records;
}

// Records handed out earlier keep their old `isRead`; fetch the messages again to see the change.
void TWLeanplumAdapter::ReadMessage(const std::string& messageId) { LPReadMessageJni(messageId); }

void TWLeanplumAdapter::RemoveExpiredMessages() {
    // The loop runs over a parsed snapshot, so removing a message from the SDK's inbox does not
    // disturb it.
    for (EngineDictionary* message : FetchInbox()) {
        if (HasExpired(message)) RemoveInboxMessageJni(tree::Text(message, "messageId"));
    }
}

void TWLeanplumAdapter::SetUserIdentifier(const std::string& id) { LPSetUserIdentifierJni(id); }

void TWLeanplumAdapter::LogCustomEvent(const std::string& name) { LPLogCustomEventJni(name); }

void TWLeanplumAdapter::LogCustomEvent(const std::string& name, const EngineDictionary* parameters) {
    LPLogCustomEventWithParamsJni(name, parameters);
}

// The three values go over in one call, so a caller must have all of them at hand, even if just
// one has changed.
void TWLeanplumAdapter::SetUserAttributesCoinAndXP(std::int64_t coins, std::int64_t xp, std::int64_t level) {
    LPSetUserAttributesCoinAndXPJni(coins, xp, level);
}

void TWLeanplumAdapter::SetUserAttributeEnergy(std::int64_t energy) { LPSetUserAttributeEnergyJni(energy); }

void TWLeanplumAdapter::SetUserAttributePowerUp(std::int64_t count) { LPSetUserAttributePowerUpJni(count); }

// Like the coin and XP call, this replaces the whole group: pass the current value of each flag
// and the tier.
void TWLeanplumAdapter::SetUserAttributes(bool spender, bool whaleSpender, std::int32_t vipTier) {
    LPSetUserAttributesJni(spender, whaleSpender, vipTier);
}

void TWLeanplumAdapter::SetUserAttributePushPermissionRequested(bool flag) {
    LPSetUserAttributePushPermissionRequestedJni(flag);
}

void TWLeanplumAdapter::SetUserAttributeLowOnCoins(bool flag) { LPSetUserAttributeLowOnCoinsJni(flag); }

void TWLeanplumAdapter::SetUserAttributeLowOnEnergy(bool flag) { LPSetUserAttributeLowOnEnergyJni(flag); }

// A `float` holds whole numbers exactly up to 16,777,216; an amount of 16,777,217 would arrive as
// 16,777,216.
void TWLeanplumAdapter::SetUserAttributeSpend(float amount) { LPSetUserAttributeSpendJni(amount); }

void TWLeanplumAdapter::SetUserFirstName(const std::string& name) { LPSetUserFirstNameJni(name); }

void TWLeanplumAdapter::SetFacebookId(const std::string& id) { LPSetFacebookIDJni(id); }

void TWLeanplumAdapter::SetUserEmail(const std::string& address) { LPSetUserEmailJni(address); }

// The number is passed on without conversion, so the caller must supply the unit that the Java
// side expects. The same goes for the last login date.
void TWLeanplumAdapter::SetUserJoiningDate(std::int64_t time) { LPSetUserJoiningDateJni(time); }

void TWLeanplumAdapter::SetUserLastLoginDate(std::int64_t time) { LPSetUserLastLoginDateJni(time); }

void TWLeanplumAdapter::SetUserGroup(const std::string& group) { LPSetUserGroupJni(group); }

void TWLeanplumAdapter::SetLastPurchaseAmount(float amount) { LPSetLastPurchaseAmountJni(amount); }

// Product and amount travel together, so they describe the same purchase.
void TWLeanplumAdapter::SetLastCancelledPurchaseInfo(const std::string& product, float amount) {
    LPSetLastCancelledPurchaseInfoJni(product, amount);
}

void TWLeanplumAdapter::SetTournamentPlayedStatus(bool flag) { LPSetTournamentPlayedStatusJni(flag); }

void TWLeanplumAdapter::SetUserAttributeNPSBought(bool flag) { LPSetUserAttributeNPSBoughtJni(flag); }

void TWLeanplumAdapter::SetUserAttributeNPSActive(bool flag) { LPSetUserAttributeNPSActiveJni(flag); }

void TWLeanplumAdapter::SetUserAttributeLastGamePlayed(const std::string& machine) {
    LPSetUserAttributeLastGamePlayedJni(machine);
}

void TWLeanplumAdapter::SetUserAttributeHourlyBonusReady(bool flag) { LPSetUserAttributeHourlyBonusReadyJni(flag); }

void TWLeanplumAdapter::SetUserAttributeIsPlayingLatestVersion(bool flag) {
    LPSetUserAttributeIsPlayingLatestVersionJni(flag);
}

// Independent of the next slot to be unlocked: a caller that reports an unlock has to set both
// attributes.
void TWLeanplumAdapter::SetUserAttributeLastSlotUnlocked(const std::string& machine) {
    LPSetUserAttributeLastSlotUnlockedJni(machine);
}

void TWLeanplumAdapter::SetUserAttributeNextSlotToBeUnlocked(const std::string& machine) {
    LPSetUserAttributeNextSlotToBeUnlockedJni(machine);
}

void TWLeanplumAdapter::SetUserAttributeMostPlayedGame(const std::string& machine) {
    LPSetUserAttributeMostPlayedGameJni(machine);
}

void TWLeanplumAdapter::SetUserAttributeGameWithLastBigWin(const std::string& machine) {
    LPSetUserAttributeGameWithLastBigWinJni(machine);
}

void TWLeanplumAdapter::SetUserAttributeLastRoomUnlocked(const std::string& room) {
    LPSetUserAttributeLastRoomUnlockedJni(room);
}

void TWLeanplumAdapter::SetUserAttributeNextQuestRoomToBeUnlocked(const std::string& room) {
    LPSetUserAttributeNextQuestRoomToBeUnlockedJni(room);
}

void TWLeanplumAdapter::SetUserAttributeNextLvlRoomToBeUnlocked(const std::string& room) {
    LPSetUserAttributeNextLvlRoomToBeUnlockedJni(room);
}

void TWLeanplumAdapter::SetUserAttributeLeaderboardRank(std::int64_t rank) {
    LPSetUserAttributeLeaderboardRankJni(rank);
}

// The caller chooses the attribute's name, so a new flag needs no method here. The name is not
// checked, and a misspelt one is passed on as it is.
void TWLeanplumAdapter::SetCustomBooleanUserAttribute(const std::string& attributeName, bool flag) {
    LPSetCustomBooleanUserAttributeJni(attributeName, flag);
}

void TWLeanplumAdapter::SetCustomStringUserAttributeGame(const std::string& attributeName, const std::string& value) {
    LPSetCustomStringUserAttributeGameJni(attributeName, value);
}

void TWLeanplumAdapter::ForceContentUpdate() { ForceContentUpdateJni(); }

} // namespace tarnwick
