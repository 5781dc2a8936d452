package com.velisto.vlsjavalib;

import java.util.HashMap;

/** The app's side of TWLeanplumManager as the core calls it: every method does nothing and gives its type's default. */
final class TWLeanplumManager {
    private TWLeanplumManager() {}

    static void ForceContentUpdate() {}
    static String GetInboxMessages() { return null; }
    static int GetUnreadMessageCount() { return 0; }
    static void Initialize(boolean developmentFlag, String appId, String developmentKey, String productionKey) {}
    static void LogCustomEvent(String name) {}
    static void LogCustomEventWithParams(String name, HashMap<String, String> parameters) {}
    static void LogPurchase(String product, float amount) {}
    static void ReadMessage(String messageId) {}
    static void RemoveInboxMessage(String messageId) {}
    static void SetCustomBoolAttribute(String attributeName, boolean flag) {}
    static void SetCustomStringAttribute(String attributeName, String value) {}
    static void SetFacebookID(String id) {}
    static void SetGameWithLastBigWin(String machine) {}
    static void SetHourlyBonusReady(boolean flag) {}
    static void SetIsPlayingLatestVersion(boolean flag) {}
    static void SetIsPushPermissionRequested(boolean flag) {}
    static void SetLastCancelledPurchaseInfo(String product, float amount) {}
    static void SetLastGamePlayed(String machine) {}
    static void SetLastPurchaseAmount(float amount) {}
    static void SetLastRoomUnlocked(String room) {}
    static void SetLastSlotUnlocked(String machine) {}
    static void SetMostPlayedGame(String machine) {}
    static void SetNPSActive(boolean flag) {}
    static void SetNPSBought(boolean flag) {}
    static void SetNextLvlRoomToBeUnlocked(String room) {}
    static void SetNextQuestRoomToBeUnlocked(String room) {}
    static void SetNextSlotToBeUnlocked(String machine) {}
    static void SetTournamentPlayedStatus(boolean flag) {}
    static void SetUserAttributeEnergy(long energy) {}
    static void SetUserAttributeLeaderboardRank(long rank) {}
    static void SetUserAttributeLowOnCoins(boolean flag) {}
    static void SetUserAttributeLowOnEnergy(boolean flag) {}
    static void SetUserAttributePowerUp(long count) {}
    static void SetUserAttributeSpend(float amount) {}
    static void SetUserAttributes(boolean spender, boolean whaleSpender, int vipTier) {}
    static void SetUserAttributesCoinAndXP(long coins, long xp, long level) {}
    static void SetUserEmail(String address) {}
    static void SetUserFirstName(String name) {}
    static void SetUserGroup(String group) {}
    static void SetUserIdentifier(String id) {}
    static void SetUserJoiningDate(long time) {}
    static void SetUserLastLoginDate(long time) {}
}
