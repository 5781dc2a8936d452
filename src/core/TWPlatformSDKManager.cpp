/*
 * Stands between the game and the Leanplum adapter, so that callers need not know whether
 * analytics is running. Until `InitializeLeanplum` has set the adapter, and again after `Purge`,
 * each report is dropped without a trace, and the queries answer 0 or null. Nothing is queued for
 * later, so attributes that matter have to be sent after the initialisation. Values pass through
 * as given, with no check or conversion on the way.
 */
#include "core/TWPlatformSDKManager.h"

#include "engine/base/EngineArray.h"
#include "services/analytics/TWLeanplumAdapter.h"
#include "ui/popups/AppInboxPopup.h"
#include "ui/popups/TWPopupManager.h"

namespace tarnwick {

TWPlatformSDKManager* TWPlatformSDKManager::GetInstance() {
    static auto* instance = new TWPlatformSDKManager;
    return instance;
}

// Only the adapter pointer is cleared. The manager itself lives on, and a later
// `InitializeLeanplum` starts from the beginning.
void TWPlatformSDKManager::Purge() { GetInstance()->adapter = nullptr; }

void TWPlatformSDKManager::InitializeLeanplum(bool development, const std::string& appId,
                                              const std::string& developmentKey, const std::string& productionKey) {
    // The first call wins: while an adapter is set, another call with different keys or another
    // mode changes nothing.
    if (adapter) return;
    // The pointer is set before `Initialize` runs, so a report made through this manager during
    // that call already reaches the adapter.
    adapter = TWLeanplumAdapter::GetInstance();
    adapter->Initialize(development, appId, developmentKey, productionKey);
}

// An identifier given before the initialisation is lost, so the caller has to give it again
// afterwards.
void TWPlatformSDKManager::SetUserIdentifier(const std::string& userId) {
    if (adapter) adapter->SetUserIdentifier(userId);
}

void TWPlatformSDKManager::LogCustomEvent(const std::string& name) {
    if (adapter) adapter->LogCustomEvent(name);
}

void TWPlatformSDKManager::LogCustomEvent(const std::string& name, EngineDictionary* parameters) {
    // The dictionary is handed on unchecked, a null one included.
    if (adapter) adapter->LogCustomEvent(name, parameters);
}

// Coins and XP take 64 bits because a balance can outgrow a 32-bit integer: 3,000,000,000 coins is
// already past its limit of 2,147,483,647.
void TWPlatformSDKManager::SetUserAttributesCoinAndXP(std::int64_t coins, std::int64_t xp, long level) {
    if (adapter) adapter->SetUserAttributesCoinAndXP(coins, xp, level);
}

void TWPlatformSDKManager::SetUserAttributes(bool spender, bool whale, int vipTier) {
    if (adapter) adapter->SetUserAttributes(spender, whale, vipTier);
}

// A float keeps about seven significant digits: a total of 123456.78 arrives as 123456.78125.
void TWPlatformSDKManager::SetUserAttributeSpend(float total) {
    if (adapter) adapter->SetUserAttributeSpend(total);
}

void TWPlatformSDKManager::SetUserAttributeLowOnCoins(bool low) {
    if (adapter) adapter->SetUserAttributeLowOnCoins(low);
}

void TWPlatformSDKManager::SetUserFirstName(const std::string& name) {
    if (adapter) adapter->SetUserFirstName(name);
}

void TWPlatformSDKManager::SetFacebookId(const std::string& id) {
    if (adapter) adapter->SetFacebookId(id);
}

void TWPlatformSDKManager::SetUserEmail(const std::string& email) {
    if (adapter) adapter->SetUserEmail(email);
}

void TWPlatformSDKManager::SetLastPurchaseAmount(float amount) {
    if (adapter) adapter->SetLastPurchaseAmount(amount);
}

// The pack and its price go in one call, so the two cannot come from different purchases.
void TWPlatformSDKManager::SetLastCancelledPurchaseInfo(const std::string& pack, float amount) {
    if (adapter) adapter->SetLastCancelledPurchaseInfo(pack, amount);
}

void TWPlatformSDKManager::SetUserAttributeNPSBought(bool bought) {
    if (adapter) adapter->SetUserAttributeNPSBought(bought);
}

void TWPlatformSDKManager::SetUserAttributeNPSActive(bool active) {
    if (adapter) adapter->SetUserAttributeNPSActive(active);
}

void TWPlatformSDKManager::SetUserAttributeLastGamePlayed(const std::string& machine) {
    if (adapter) adapter->SetUserAttributeLastGamePlayed(machine);
}

void TWPlatformSDKManager::SetUserAttributeHourlyBonusReady(bool ready) {
    if (adapter) adapter->SetUserAttributeHourlyBonusReady(ready);
}

void TWPlatformSDKManager::SetUserAttributeLastSlotUnlocked(const std::string& machine) {
    if (adapter) adapter->SetUserAttributeLastSlotUnlocked(machine);
}

// Separate from the last unlocked slot: an unlock that changes both needs a call for each.
void TWPlatformSDKManager::SetUserAttributeNextSlotToBeUnlocked(const std::string& machine) {
    if (adapter) adapter->SetUserAttributeNextSlotToBeUnlocked(machine);
}

void TWPlatformSDKManager::SetUserAttributeMostPlayedGame(const std::string& machine) {
    if (adapter) adapter->SetUserAttributeMostPlayedGame(machine);
}

void TWPlatformSDKManager::SetUserAttributeGameWithLastBigWin(const std::string& machine) {
    if (adapter) adapter->SetUserAttributeGameWithLastBigWin(machine);
}

void TWPlatformSDKManager::SetUserAttributeLeaderboardRank(long rank) {
    if (adapter) adapter->SetUserAttributeLeaderboardRank(rank);
}

void TWPlatformSDKManager::SetUserAttributeEnergy(long energy) {
    if (adapter) adapter->SetUserAttributeEnergy(energy);
}

void TWPlatformSDKManager::SetUserAttributePowerUp(long count) {
    if (adapter) adapter->SetUserAttributePowerUp(count);
}

void TWPlatformSDKManager::SetUserAttributePushPermissionRequested(bool requested) {
    if (adapter) adapter->SetUserAttributePushPermissionRequested(requested);
}

void TWPlatformSDKManager::SetUserAttributeLowOnEnergy(bool low) {
    if (adapter) adapter->SetUserAttributeLowOnEnergy(low);
}

// The date is not converted here, so it must already be in the unit that the adapter expects.
void TWPlatformSDKManager::SetUserJoiningDate(std::int64_t date) {
    if (adapter) adapter->SetUserJoiningDate(date);
}

void TWPlatformSDKManager::SetUserLastLoginDate(std::int64_t date) {
    if (adapter) adapter->SetUserLastLoginDate(date);
}

void TWPlatformSDKManager::SetTournamentPlayedStatus(bool played) {
    if (adapter) adapter->SetTournamentPlayedStatus(played);
}

void TWPlatformSDKManager::SetUserAttributeIsPlayingLatestVersion(bool latest) {
    if (adapter) adapter->SetUserAttributeIsPlayingLatestVersion(latest);
}

void TWPlatformSDKManager::SetUserAttributeLastRoomUnlocked(const std::string& room) {
    if (adapter) adapter->SetUserAttributeLastRoomUnlocked(room);
}

void TWPlatformSDKManager::SetUserAttributeNextQuestRoomToBeUnlocked(const std::string& room) {
    if (adapter) adapter->SetUserAttributeNextQuestRoomToBeUnlocked(room);
}

// The next room by level and the next room by quest are reported separately, and neither call
// updates the other.
void TWPlatformSDKManager::SetUserAttributeNextLvlRoomToBeUnlocked(const std::string& room) {
    if (adapter) adapter->SetUserAttributeNextLvlRoomToBeUnlocked(room);
}

void TWPlatformSDKManager::SetCustomBooleanUserAttribute(const std::string& name, bool value) {
    if (adapter) adapter->SetCustomBooleanUserAttribute(name, value);
}

void TWPlatformSDKManager::SetCustomStringUserAttribute(const std::string& name, const std::string& value) {
    // The adapter's method has a slightly different name from this one, which matters when
    // searching for its callers.
    if (adapter) adapter->SetCustomStringUserAttributeGame(name, value);
}

void TWPlatformSDKManager::ReadMessage(const std::string& messageId) {
    if (adapter) adapter->ReadMessage(messageId);
}

void TWPlatformSDKManager::LeanplumForceContentUpdate() {
    if (adapter) adapter->ForceContentUpdate();
}

void TWPlatformSDKManager::ShowAppInbox() {
    // Without an adapter the popup is not even made. The temporary reference ends with this
    // statement, so the popup lives on only if the popup manager keeps its own. The false means
    // that it does not open as an overlay.
    if (adapter) TWPopupManager::GetInstance()->AddPopup(MakeRef<AppInboxPopup>().Get(), false);
}

// An answer of 0 means either that nothing is unread or that no adapter is set.
int TWPlatformSDKManager::GetInboxUnreadMessageCount() { return adapter ? adapter->GetUnreadMessageCount() : 0; }

EngineArray* TWPlatformSDKManager::GetInboxMessages() {
    // The adapter's reference becomes a plain pointer that the autorelease pool keeps alive for
    // the moment; a caller that stores the array must hold a reference. Null means that there is
    // no adapter, so test for it before looping.
    return adapter ? adapter->GetInboxMessages().Autoreleased() : nullptr;
}

} // namespace tarnwick
