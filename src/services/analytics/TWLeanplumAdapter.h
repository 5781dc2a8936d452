/*
 * Declares a process-wide adapter that game code uses to report events and player attributes to
 * Leanplum and to read its inbox. It has no data members: what a setter receives goes straight to
 * the SDK and can't be read back here. Call `Initialize` on the shared instance before the rest.
 */
#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class EngineArray;
class EngineDictionary;

namespace tarnwick {

/// The native side of the marketing-automation SDK: events, user attributes and the app inbox. Features reach it
/// through `TWPlatformSDKManager`, which holds everything back until the SDK is switched on.
class TWLeanplumAdapter : public EngineObject {
public:
    // Never null. The adapter lives until the process ends, so callers must not release it.
    static TWLeanplumAdapter* GetInstance();

    // Both keys are passed along with the flag; the choice between them is not made in this class.
    // Also removes expired inbox messages.
    void Initialize(bool developmentFlag, const std::string& appId, const std::string& developmentKey,
                    const std::string& productionKey);

    int GetUnreadMessageCount();
    /// The `LPInboxMessageVO` records that have not expired.
    Ref<EngineArray> GetInboxMessages();
    // Takes the `messageId` of a record from `GetInboxMessages`.
    void ReadMessage(const std::string& messageId);
    // `GetInboxMessages` does this itself, so a separate call is needed only when the records
    // aren't wanted.
    void RemoveExpiredMessages();

    void SetUserIdentifier(const std::string& id);
    void LogCustomEvent(const std::string& name);
    // `parameters` is only read and stays the caller's.
    void LogCustomEvent(const std::string& name, const EngineDictionary* parameters);
    // Sets all three at once; there is no setter for one of them alone.
    void SetUserAttributesCoinAndXP(std::int64_t coins, std::int64_t xp, std::int64_t level);
    void SetUserAttributeEnergy(std::int64_t energy);
    void SetUserAttributePowerUp(std::int64_t count);
    void SetUserAttributes(bool spender, bool whaleSpender, std::int32_t vipTier);
    void SetUserAttributePushPermissionRequested(bool flag);
    void SetUserAttributeLowOnCoins(bool flag);
    void SetUserAttributeLowOnEnergy(bool flag);
    void SetUserAttributeSpend(float amount);
    void SetUserFirstName(const std::string& name);
    void SetFacebookId(const std::string& id);
    void SetUserEmail(const std::string& address);
    void SetUserJoiningDate(std::int64_t time);
    void SetUserLastLoginDate(std::int64_t time);
    void SetUserGroup(const std::string& group);
    void SetLastPurchaseAmount(float amount);
    void SetLastCancelledPurchaseInfo(const std::string& product, float amount);
    void SetTournamentPlayedStatus(bool flag);
    void SetUserAttributeNPSBought(bool flag);
    void SetUserAttributeNPSActive(bool flag);
    void SetUserAttributeLastGamePlayed(const std::string& machine);
    void SetUserAttributeHourlyBonusReady(bool flag);
    void SetUserAttributeIsPlayingLatestVersion(bool flag);
    void SetUserAttributeLastSlotUnlocked(const std::string& machine);
    void SetUserAttributeNextSlotToBeUnlocked(const std::string& machine);
    void SetUserAttributeMostPlayedGame(const std::string& machine);
    void SetUserAttributeGameWithLastBigWin(const std::string& machine);
    void SetUserAttributeLastRoomUnlocked(const std::string& room);
    void SetUserAttributeNextQuestRoomToBeUnlocked(const std::string& room);
    void SetUserAttributeNextLvlRoomToBeUnlocked(const std::string& room);
    void SetUserAttributeLeaderboardRank(std::int64_t rank);
    // For flags without a setter of their own; the string variant below does the same for text.
    void SetCustomBooleanUserAttribute(const std::string& attributeName, bool flag);
    void SetCustomStringUserAttributeGame(const std::string& attributeName, const std::string& value);
    void ForceContentUpdate();
};

} // namespace tarnwick
