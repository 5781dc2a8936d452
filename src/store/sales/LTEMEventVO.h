#pragma once

#include "data/config/TWBasicVO.h"
#include "net/http/RemoteDownloader.h"

#include <cstdint>
#include <string>

namespace velisto {
class VLSTimer;
}

namespace tarnwick {

class LTAbstractEventVO;
class LTInfoVO;

/// The envelope of one limited-time event as the player service sends it: its use counts, its lifetime, its asset
/// pack and the record made from its "data". It registers itself with the event manager, gets its assets in place,
/// ends itself when its time is over and links to the event that follows it.
class LTEMEventVO : public TWBasicVO, public RemoteDownloaderResponse {
public:
    static constexpr const char* kInfoType = "infoPopup";
    static constexpr const char* kOfferType = "multiProductPopup";
    static constexpr const char* kResourceFolder = "NewLtemResources";
    static constexpr const char* kDownloadCompleted = "LTEMEvents::LTEMResourceDownloadCompleted";
    static constexpr const char* kDownloadFailed = "LTEMEvents::LTEMResourceDownloadFailed";
    static constexpr const char* kStatusUpdated = "LTEMEvents::LTEMStatusUpdated";
    static constexpr const char* kSaveEvent = "LTEventManagerEvents::SaveEvent";
    /// Seconds between two questions about the uses of a limited event.
    static constexpr int kStatusInterval = 30;

    ~LTEMEventVO() override;

    void SetVOVariables() override;
    void SetVODictionary() override;
    /// Merges the changes into the parameters and reads them again.
    void UpdateLTEMVO(const EngineDictionary* changes);
    void UpdateVODictionary() { SetVODictionary(); }

    void SetReminingTimer();
    std::int64_t GetReminingTimer() const;
    void DisableEvent();

    void StartDownload();
    // On the transfer's worker.
    void DownloadCompleted(const std::string& path) override;
    void DownloadFailed(const std::string& path) override;
    /// Checks and unpacks what was downloaded; on the main loop.
    void DownloadCompleted();
    void EnableDownloadedEvent();

    void UpdateStatus();
    void UpdateStatusCallSucess(EngineDictionary* reply);
    void UpdateStatusCallFailed(EngineObject* failure);
    /// One use of the event by this player.
    void EventUsed();
    void UpdateUsedCount();
    void UpdateUsedCountCallSucess(EngineDictionary* reply);
    void UpdateUsedCountCallFailed(EngineObject* /*failure*/) {}
    int RemainingCount() const;

    void InitLTEventsWithParents();
    void SetParent(LTEMEventVO* event);
    LTEMEventVO* GetChild() const { return child.Get(); }
    LTEMEventVO* GetParent() const { return parent.Get(); }
    void EnableChildEvent();
    void EventOnBackground();
    /// Used up, for all players or for this one.
    bool IsUsedUp() const;

    bool IsEventDisabled() const { return isEventDisabled; }
    bool IsLocalData() const { return isLocalData; }
    void SetIsLocalData(bool local) { isLocalData = local; }

    velisto::VLSTimer* getUpdateStatusTimer() const { return updateStatusTimer; }
    velisto::VLSTimer* getExpiryGMCTime() const { return expiryGMCTime; }
    RemoteDownloader* getDownloader() const { return downloader; }
    void setDownloader(RemoteDownloader* value);
    LTAbstractEventVO* getLTMEventVO() const { return LTMEventVO; }
    void setLTMEventVO(LTAbstractEventVO* record);
    LTInfoVO* getLTInfoVO() const { return LTInfoVO; }
    void setLTInfoVO(tarnwick::LTInfoVO* record);
    bool getCanUseEvent() const { return canUseEvent; }
    bool getCanEnableSuccessiveEvent() const { return canEnableSuccessiveEvent; }
    void setCanEnableSuccessiveEvent(bool value) { canEnableSuccessiveEvent = value; }
    const std::string& getFileLocalPath() const { return fileLocalPath; }
    /// The documents-relative folder of the unpacked assets.
    std::string ResourceFolder() const;
    /// Whether the server's names may stand in the paths of the event's files.
    bool HasSafeNames() const;

    std::string assetUrl;
    std::string checksum;
    Ref<EngineDictionary> data;
    std::int64_t remainingTime = 0;
    /// Server time at which an information event of the server-end kind ends.
    std::int64_t infoEndTime = 0;
    std::string eventId;
    std::string type;
    std::string userType;
    std::string tags;
    std::string parentId;
    int availability = 0;
    int userCount = 0;
    int usedCount = 0;
    int localUserEventUsedCount = 0;
    std::int64_t eventLocalTime = 0;
    /// Downloads that failed or were damaged, counted by the manager.
    int downloadRetryCount = 0;

protected:
    void MapFields(VOFields& fields) override;

private:
    void MakeRecord();
    void ScheduleStatus();
    void MergeStatus(EngineDictionary* reply);
    void EndIfUsedUpByAll();
    std::string DownloadName() const;

    Ref<velisto::VLSTimer> updateStatusTimer;
    Ref<velisto::VLSTimer> expiryGMCTime;
    Ref<RemoteDownloader> downloader;
    Ref<LTAbstractEventVO> LTMEventVO;
    Ref<tarnwick::LTInfoVO> LTInfoVO;
    bool canUseEvent = false;
    bool canEnableSuccessiveEvent = false;
    std::string fileLocalPath;
    Weak<LTEMEventVO> parent;
    Weak<LTEMEventVO> child;
    bool isEventDisabled = false;
    bool isLocalData = false;
};

} // namespace tarnwick
