#pragma once

#include "engine/base/Ref.h"
#include "features/vip/VIPStatus.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

class EngineDictionary;

namespace tarnwick {

class VIPGameDataVO;

/// The player's VIP tier and points. Points earned are added here at once and reported to the server, which alone
/// decides the tier.
class TWVIPManager : public virtual CallbackTarget {
public:
    /// Posted with the new tier as an int `NumberBox`, only when the tier rises.
    static constexpr const char* kTierUpdated = "TW_VIP_TIER_UPDATED";
    /// Posted once the player has closed the card that announces a new tier, or the tier has been told otherwise.
    static constexpr const char* kTierTold = "TWVIPManager::TierTold";
    // One of these two follows every fetch of the status.
    static const char* GetVIPStatusSuccess() { return "TWVIPManager::GetVIPStatusSuccess"; }
    static const char* GetVIPStatusFailed() { return "TWVIPManager::GetVIPStatusFailed"; }

    static TWVIPManager* GetInstance();
    /// Drops the tiers and the player's status; the next `GetInstance` knows neither until it is initialised.
    static void Purge();

    /// Takes the rows of "vipData" and "vipPurchaseBenefits", either of which may be null, and fetches the status.
    void InitializeVIPManager(const EngineObject* tierRows, const EngineObject* purchaseBenefitRows);
    bool getVipManagerInitialized() const { return initialized; }

    int GetCurrentVIPTier() const { return status.tier; }
    VIPStatus GetVIPStatus() const { return status; }
    VIPStatus GetVIPUserData() const { return status; }

    /// The `VIPGameDataVO` records by tier number; null when there are none.
    EngineDictionary* getVIPGameDataVO() const { return tiers; }
    /// Null for an unknown tier.
    VIPGameDataVO* GetTier(int tier) const;
    /// Null at the top.
    VIPGameDataVO* GetNextTier() const;
    /// The player's status points over those of the next tier, from 0 to 1; 1 at the top tier.
    float GetProgressToNextTier() const;

    // Each also credits the points and has the status fetched again. An unknown tier or pack gives zeros.
    VIPBonusData GetBonusDataForLevelUp(long level, std::int64_t reward, int levelsGained);
    VIPBonusData GetBonusDataForEvent(const std::string& event, std::int64_t value, int count);
    VIPBonusData GetBonusDataForPurchaseOf(const std::string& packId, std::int64_t coins, bool firstPurchase);
    /// For a purchase whose points were credited before: only fetches the status.
    VIPBonusData GetBonusDataForRevalidationPurchaseOf(const std::string& packId, std::int64_t coins,
                                                       bool firstPurchase);

    /// Whether points that the player earned have not been booked by the server yet, or a fetch of the status that
    /// may tell a new tier is on its way: until neither, the tier may be short of the one the points reach. One of
    /// the status notifications follows every change.
    bool HasPointsOnTheirWay() const;
    /// Whether a fetch of the status is on its way: once none is, the latest has been answered or has failed.
    bool IsFetchingStatus() const { return fetching; }
    /// Sends the player's reports that failed on every resend of this run once more, as they were.
    void SendKeptReportsAgain();

    /// The pack's status points and reward points, without the tier's share.
    std::pair<int, int> GetPurchaseRewardsForPack(const std::string& packId, bool firstPurchase) const;

private:
    void AddPoints(const VIPBonusData& bonus);
    void ReportPoints(const std::string& method, EngineDictionary* details);
    void SendReport(int report);
    void ReportFailed(int report);
    void SendKeptReports();
    void WriteKeptReports() const;
    void GetVIPStatusFromServer();
    void GetVIPStatusFromServerSuccess(EngineObject* reply);
    void UpdateUserVIPStatus(const VIPStatus& newStatus);
    void EndFetch(const char* notification);
    std::string NextMethodKey(const std::string& method);

    /// A report of points on its way: sent again as it was, signed alike, after a failure.
    struct PendingReport {
        std::string player;
        std::string method;
        std::string details;
        std::int64_t time = 0;
        int attempts = 0;
    };

    Ref<EngineDictionary> tiers;
    std::map<int, PendingReport> pendingReports;
    int reportCount = 0;
    Ref<EngineDictionary> purchaseBenefits;
    VIPStatus status;
    int callCount = 0;
    int newestFetch = 0;
    bool fetching = false;
    bool initialized = false;
};

} // namespace tarnwick
