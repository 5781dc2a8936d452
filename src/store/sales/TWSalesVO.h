#pragma once

#include "data/config/SalePackVO.h"
#include "data/config/TWBasicVO.h"
#include "net/http/TWRemoteDownloader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

/// Told when a sale's time has run out while a screen asks for it.
class TWSaleTimeOutDelegate : public virtual CallbackTarget {
public:
    ~TWSaleTimeOutDelegate() override = default;
    virtual void SaleTimeOut() = 0;
};

/// One timed sale, or one purchase cart, as the sales service describes it: its packs for the player's category, its
/// time and purchase limits, and its asset pack, which it checks or downloads as soon as it is read.
class TWSalesVO : public TWBasicVO, public TWRemoteDownloaderResponse {
public:
    /// The moments that a sale can be tagged for.
    struct Tag {
        static constexpr const char* NPS_OT = "nps_ot";
        static constexpr const char* NPS = "nps";
        static constexpr const char* SUBSCRIPTION = "subscription";
        static constexpr const char* SALE = "sale";
        static constexpr const char* OOC = "ooc";
        static constexpr const char* OOE = "ooe";
        static constexpr const char* OOC_CAROUSEL = "ooc_carousel";
        static constexpr const char* LOC_CAROUSEL = "loc_carousel";
        static constexpr const char* LOC = "loc";
        static constexpr const char* LOE = "loe";
    };

    static constexpr const char* kDownloadCompleted = "TWSaleManager::SaleDownloadCompleted";
    /// Limits on purchases, in `userPurchasableType`.
    static constexpr int kLimitPerSale = 0;
    static constexpr int kLimitPerPack = 1;
    static constexpr int kNoLimit = 2;

    ~TWSalesVO() override;

    void SetVOVariables() override;

    /// Seconds left, never negative; a sale whose time ran out says so again at every call.
    std::int64_t GetRemainingTime(TWSaleTimeOutDelegate* delegate);
    /// Starts a tag timer at the sale's first opening.
    void SetOpenTimer();
    bool CheckForAvailablity();
    int GetUserPurchaseableType() const { return userPurchasableType; }
    /// Whether the pack at the index was bought up to the limit.
    bool PurchaseStatus(int index, const std::string& category);

    /// The raw pack dictionary for the player's category, else for "all"; null when there is none.
    EngineDictionary* GetPackData(int index) const;
    /// The last pack with that offer id.
    EngineDictionary* GetPackData(const std::string& offerId) const;
    /// The store product of each pack, in order.
    std::vector<std::string> GetPackIds() const;
    const VOVector<SalePackVO>& GetPackVOs() const { return packVOs; }

    void StartDownload(const std::string& path);
    /// Whether an unpacked folder holds the sale's files and nothing broken.
    bool ValidateFile(const std::string& folder) const;
    void DownloadCompleted(const std::string& path) override;
    void DownloadFailed(const std::string& path) override;

    /// The base name of the sale's main layout; empty when it is not there.
    std::string GetResourcePath() const;
    std::string GetResourcePathForFile(const std::string& file, const std::string& suffix) const;
    /// The downloaded layout of one of the sale's asset groups; empty when it has none.
    std::string GetResourcePathForFileGroup(const std::string& group) const;
    std::string GetResourcePathForCustomFile(const std::string& name) const;

    /// Queues the sale's "request" event once per sale event and installation.
    void TrackRequest();

    TWRemoteDownloader* getRemoteDownloader() const { return remoteDownloader; }
    void setRemoteDownloader(TWRemoteDownloader* downloader);
    bool getIsShowingOOCPurchaseCart() const { return isShowingOOCPurchaseCart; }
    void setIsShowingOOCPurchaseCart(bool value) { isShowingOOCPurchaseCart = value; }

    /// The documents path of the downloaded archive; empty without an asset link.
    const std::string& GetArchivePath() const { return archivePath; }
    std::string GetArchiveName() const;
    /// Whether the server's names may stand in the paths of the sale's files.
    bool HasSafeNames() const;

    std::string saleId;
    std::string eventId;
    std::string saleName;
    std::string analyticsName;
    Ref<EngineArray> assets;
    Ref<EngineArray> packs;
    std::int64_t remainingTime = 0;
    bool timer = false;
    bool showSweepstakeInfo = false;
    std::string monetizationCategory;
    int userPurchasableType = kLimitPerSale;
    int userPurchasableCount = 0;
    bool disableLocalSaving = false;
    std::string type;
    std::string tag;
    std::string saleType;
    std::string saleVersion = "v1";
    std::int64_t tagTimer = 0;
    std::string pushToCart;

    std::string assetLink;
    std::string checksum;
    bool hasCategoryPacks = true;
    std::int64_t receivedAt = 0;
    std::int64_t openedAt = 0;
    bool isDownloading = false;
    int downloadRetryCount = 0;
    /// Unpacks that failed although the archive was sound.
    int unpackRetryCount = 0;
    bool isAssetReady = false;

protected:
    void MapFields(VOFields& fields) override;

private:
    void SetUpPacks();
    void CheckAssets();
    void FinishDownload();
    /// The purchase counts of this sale event; null when there are none.
    EngineDictionary* PurchaseCounts();

    VOVector<SalePackVO> packVOs;
    std::string archivePath;
    Ref<TWRemoteDownloader> remoteDownloader;
    /// Holds the record while its transfer runs, even when the manager drops it.
    Ref<TWSalesVO> downloadKeepAlive;
    bool isShowingOOCPurchaseCart = false;
};

} // namespace tarnwick
