/*
 * Declares the outgoing calls that report a player's events, attributes and purchases to the Java
 * marketing class, and that read and clear its inbox. Apart from the two inbox queries and the
 * dictionary conversion, the functions return nothing, so a caller can't tell from them whether a
 * value was taken. The bridge header is included because LPparseConfigDictionary returns its Value
 * by value; other arguments are standard types.
 */
#pragma once

#include "engine/java/JavaBridge.h"

#include <cstdint>
#include <string>

// Declared rather than included, as only pointers to it appear here. It stands outside the
// namespace because the class is a global one.
class EngineDictionary;

/// Calls to the Java class that wraps the marketing-automation SDK.
namespace tarnwick {

/// A map of texts, or a null reference for a null dictionary. A value that is no string becomes the empty text.
engine::java::Value LPparseConfigDictionary(const EngineDictionary* dictionary);

// Both keys are passed whatever the flag says; the native side doesn't choose between them.
void LPInitializeJni(bool developmentFlag, const std::string& appId, const std::string& developmentKey,
                     const std::string& productionKey);
void LPSetUserIdentifierJni(const std::string& id);
void LPLogCustomEventJni(const std::string& name);
// The parameters may be null, in which case Java receives a null map, and they are only read
// during the call.
void LPLogCustomEventWithParamsJni(const std::string& name, const EngineDictionary* parameters);
// The three values go in one call, so a caller has to supply the current value of each even when
// just one has changed.
void LPSetUserAttributesCoinAndXPJni(std::int64_t coins, std::int64_t xp, std::int64_t level);
void LPSetUserAttributeEnergyJni(std::int64_t energy);
void LPSetUserAttributePowerUpJni(std::int64_t count);
// Also sets its values together; there is no separate setter here for the tier alone.
void LPSetUserAttributesJni(bool spender, bool whaleSpender, std::int32_t vipTier);
void LPSetUserAttributePushPermissionRequestedJni(bool flag);
void LPSetUserAttributeLowOnCoinsJni(bool flag);
void LPSetUserAttributeLowOnEnergyJni(bool flag);
void LPSetUserAttributeSpendJni(float amount);
void LPSetUserFirstNameJni(const std::string& name);
void LPSetFacebookIDJni(const std::string& id);
void LPSetUserEmailJni(const std::string& address);
void LPSetUserJoiningDateJni(std::int64_t time);
void LPSetUserLastLoginDateJni(std::int64_t time);
void LPSetUserGroupJni(const std::string& group);
void LPSetLastPurchaseAmountJni(float amount);
void LPSetLastCancelledPurchaseInfoJni(const std::string& product, float amount);
void LPSetTournamentPlayedStatusJni(bool flag);
void LPSetUserAttributeNPSBoughtJni(bool flag);
void LPSetUserAttributeNPSActiveJni(bool flag);
void LPSetUserAttributeLastGamePlayedJni(const std::string& machine);
void LPSetUserAttributeHourlyBonusReadyJni(bool flag);
void LPSetUserAttributeIsPlayingLatestVersionJni(bool flag);
void LPSetUserAttributeLastSlotUnlockedJni(const std::string& machine);
void LPSetUserAttributeNextSlotToBeUnlockedJni(const std::string& machine);
void LPSetUserAttributeMostPlayedGameJni(const std::string& machine);
void LPSetUserAttributeGameWithLastBigWinJni(const std::string& machine);
void LPSetUserAttributeLastRoomUnlockedJni(const std::string& room);
void LPSetUserAttributeNextQuestRoomToBeUnlockedJni(const std::string& room);
void LPSetUserAttributeNextLvlRoomToBeUnlockedJni(const std::string& room);
void LPSetUserAttributeLeaderboardRankJni(std::int64_t rank);
void LPSetCustomBooleanUserAttributeJni(const std::string& attributeName, bool flag);
void LPSetCustomStringUserAttributeGameJni(const std::string& attributeName, const std::string& value);
void LPLogPurchaseJni(const std::string& product, float amount);
int LPGetUnreadMessageCountJni();
void LPReadMessageJni(const std::string& messageId);
std::string LPGetInboxMessagesJni();
// Works on the same Java class as the LP functions although it lacks their prefix, as does
// ForceContentUpdateJni.
void RemoveInboxMessageJni(const std::string& messageId);
void ForceContentUpdateJni();

} // namespace tarnwick
