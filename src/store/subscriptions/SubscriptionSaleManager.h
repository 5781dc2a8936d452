#pragma once

#include "engine/base/Ref.h"
#include "net/http/RemoteDownloader.h"
#include "store/subscriptions/SubscriptionSaleVO.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tarnwick {

/// The daily-reward subscriptions: their records, the art of their collect popup and the daily collect.
class SubscriptionSaleManager : public EngineObject, public RemoteDownloaderResponse {
public:
    static constexpr const char* kGetActiveSuccess = "SSM_GET_ACTIVE_SUB_SUCCESS";
    static constexpr const char* kGetActiveFailed = "SSM_GET_ACTIVE_SUB_FAILED";
    static constexpr const char* kCollectSuccess = "SSM_COLLECT_SUB_SUCCESS";
    static constexpr const char* kCollectFailed = "SSM_COLLECT_SUB_FAILED";
    static constexpr const char* kDownloadCompleted = "SSM_DOWNLOAD_COMPLETED";
    static constexpr const char* kSubscriptionActivated = "SSM_SUBSCRIPTION_ACTIVATED";
    static constexpr const char* SSM_RES_FOLDER = "SSM_RES_FOLDER";
    static constexpr const char* SSM_RES_FOLDER_LTEM = "LTEM";
    static constexpr const char* SSM_ASSET_VERSION_DATA = "Assets/SSM_ASSET_VERSION.json";
    static constexpr int SSM_DOWNLOAD_RETRY = 5;

    SubscriptionSaleManager();
    ~SubscriptionSaleManager() override;

    static SubscriptionSaleManager* GetInstance();
    /// Drops the manager; the next `GetInstance` builds a fresh one.
    static void Purge();
    void InitManager();
    void GetActiveSubscriptionSale();
    /// Merges one subscription record of a reply into the active ones. A record that is behind the kept one of its pack
    /// (an earlier period or day, fewer days collected) changes nothing; a renewal replaces it.
    void SetActiveSubscriptionPacksFromData(EngineObject* record);
    /// The subscription of this pack; null when there is none.
    SubscriptionSaleVO* getSaleVOFromPackName(const std::string& packName) const;
    /// The subscription that the collect popup is about: the first active one, and with `claimableOnly` the first
    /// whose reward may be collected now. The search stops at a completed, ended or status-less record.
    SubscriptionSaleVO* GetActiveSubscriptionSaleVO(bool claimableOnly) const;
    bool ClaimableSubscriptionAvailable() const { return GetActiveSubscriptionSaleVO(true) != nullptr; }
    void ShowSubscriptionCollectPopup(bool claimableOnly);
    void CollectSubscriptionSale(const SubscriptionSaleVO& record);
    /// Moves the claimable record past a day that the calendar has collected. The calendar's replies carry no record,
    /// and a copy left saying the day is available would have the collect popup ask for it again.
    void MarkDayCollected(int day);

    // The pack art.
    void CreateRequiredFolders(const SubscriptionSaleVO* record);
    /// The layout path prefix of the installed art, or empty after starting its download.
    std::string GetOrHandlePopupTexture(SubscriptionSaleVO* record);
    static bool IsLayoutFilesAvailable(const std::string& folder, const std::string& name);
    void DownloadResource(SubscriptionSaleVO* record);
    void DownloadAllAssetsFromGD();
    // On the transfer's worker.
    void DownloadCompleted(const std::string& path) override;
    void DownloadFailed(const std::string& path) override;
    void ProcessDownloadCompleted(EngineObject* path);
    /// The pack's art folder, absolute.
    static std::string PackFolder(const std::string& packName);
    int InstalledVersion(const std::string& packName) const;
    bool IsDownloading(const std::string& fileName) const;

    const std::string& getUserID() const { return userID; }
    const std::string& getPlatform() const { return platform; }
    const std::string& getVersion() const { return version; }
    const std::vector<Ref<SubscriptionSaleVO>>& getActiveSubscriptionPacks() const { return activeSubscriptionPacks; }
    int getDownloadRetryCount() const;

private:
    void ActiveSubscriptionSuccess(EngineObject* reply);
    void CollectSuccess(EngineObject* reply, const std::string& packName);
    /// Credits a collected day's coins and reports where they came from, once for each day of each period.
    void CreditCollectedDay(const EngineObject* reply, const std::string& packName);
    void HandleDownloadFailure(const std::string& path);
    void SaveVersionData() const;

    std::string userID;
    std::string platform;
    std::string version;
    std::vector<Ref<SubscriptionSaleVO>> activeSubscriptionPacks;
    /// The days credited in this run, by pack and the end of their period.
    std::set<std::tuple<std::string, std::int64_t, int>> creditedDays;
    std::map<std::string, Ref<SubscriptionSaleVO>> downloadList;
    std::map<std::string, int> versionData;
    int downloadRetryCount = 0;
    std::vector<Ref<RemoteDownloader>> downloaders;
};

} // namespace tarnwick
