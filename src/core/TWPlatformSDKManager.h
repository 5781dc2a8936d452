#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

class EngineArray;
class EngineDictionary;

namespace tarnwick {

class TWLeanplumAdapter;

/// The game's one door to the marketing SDK: events, player attributes and the inbox. Until the SDK is initialised
/// every call is dropped and every reader gives zero or null, so callers need not ask whether marketing is on.
class TWPlatformSDKManager : public EngineObject {
public:
    static TWPlatformSDKManager* GetInstance();
    /// Switches the SDK off again, as a new run finds it: every call is dropped until it is initialised once more.
    static void Purge();

    /// Only the first call counts.
    void InitializeLeanplum(bool development, const std::string& appId, const std::string& developmentKey,
                            const std::string& productionKey);
    /// Purchases are not reported to this SDK.
    void LogPurchase(const std::string& /*pack*/, float /*amount*/) {}
    void SetUserIdentifier(const std::string& userId);
    void LogCustomEvent(const std::string& name);
    void LogCustomEvent(const std::string& name, EngineDictionary* parameters);

    void SetUserAttributesCoinAndXP(std::int64_t coins, std::int64_t xp, long level);
    void SetUserAttributes(bool spender, bool whale, int vipTier);
    void SetUserAttributeSpend(float total);
    void SetUserAttributeLowOnCoins(bool low);
    void SetUserFirstName(const std::string& name);
    void SetFacebookId(const std::string& id);
    void SetUserEmail(const std::string& email);
    void SetLastPurchaseAmount(float amount);
    void SetLastCancelledPurchaseInfo(const std::string& pack, float amount);
    void SetUserAttributeNPSBought(bool bought);
    void SetUserAttributeNPSActive(bool active);
    void SetUserAttributeLastGamePlayed(const std::string& machine);
    void SetUserAttributeHourlyBonusReady(bool ready);
    void SetUserAttributeLastSlotUnlocked(const std::string& machine);
    void SetUserAttributeNextSlotToBeUnlocked(const std::string& machine);
    void SetUserAttributeMostPlayedGame(const std::string& machine);
    void SetUserAttributeGameWithLastBigWin(const std::string& machine);
    void SetUserAttributeLeaderboardRank(long rank);
    void SetUserAttributeEnergy(long energy);
    void SetUserAttributePowerUp(long count);
    void SetUserAttributePushPermissionRequested(bool requested);
    void SetUserAttributeLowOnEnergy(bool low);
    void SetUserJoiningDate(std::int64_t date);
    void SetUserLastLoginDate(std::int64_t date);
    void SetTournamentPlayedStatus(bool played);
    void SetUserAttributeIsPlayingLatestVersion(bool latest);
    void SetUserAttributeLastRoomUnlocked(const std::string& room);
    void SetUserAttributeNextQuestRoomToBeUnlocked(const std::string& room);
    void SetUserAttributeNextLvlRoomToBeUnlocked(const std::string& room);
    void SetCustomBooleanUserAttribute(const std::string& name, bool value);
    void SetCustomStringUserAttribute(const std::string& name, const std::string& value);

    void ReadMessage(const std::string& messageId);
    void LeanplumForceContentUpdate();
    void ShowAppInbox();
    int GetInboxUnreadMessageCount();
    /// Of `LPInboxMessageVO`.
    EngineArray* GetInboxMessages();

private:
    TWLeanplumAdapter* adapter = nullptr;
};

} // namespace tarnwick
