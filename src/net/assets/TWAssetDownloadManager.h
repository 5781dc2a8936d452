#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "net/assets/AssetsVO.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

class TWDownloadObject;
class TWDownloadQueue;

struct TWAssetDownloadEvents {
    /// Carries the asset's id.
    static constexpr const char* SingleAssetDownloadCompleted = "TWAssetDownloadEvents::SingleAssetDownloadCompleted";
    /// Carries the finished queue.
    static constexpr const char* BatchAssetDownloadCompleted = "TWAssetDownloadEvents::BatchAssetDownloadCompleted";
    static constexpr const char* SaveAssetLocalData = "TWAssetDownloadEvents::SaveAssetLocalData";
};

/// Is told about a queue, or a set of assets, by `NotifyStatus`.
class TWAssetDownloadNotificationDelegate : public virtual CallbackTarget {
public:
    /// `status` is an `AssetStatus`.
    virtual void Status(const std::string& queueId, int status) = 0;
    /// From 0 to 100.
    virtual void UpdateProgression(const std::string& queueId, float progress) = 0;
    virtual void DownloadCompleted(const std::string& queueId) = 0;
};

/// Knows every remote asset: the machines' packs, fetched on demand, and the platform's event assets, fetched at once.
/// It downloads, checks and installs them, remembers that across restarts, and tells screens where the files are.
class TWAssetDownloadManager : public EngineObject {
public:
    static inline std::string _downloadFolder = "Download/AssetDownloader/";
    static inline std::string _autoQueueName = "auto";
    static inline int _autoQueueLength = 4;

    static TWAssetDownloadManager* GetInstance();
    /// The next `GetInstance` starts again from the saved files.
    static void Purge();

    TWAssetDownloadManager();
    ~TWAssetDownloadManager() override;

    /// Reads the machines' packs from the machine configuration.
    void InitAssetDownloadManager();

    // The two loading steps that fetch the platform's list.
    void FetchAssetWithoutUserID();
    void FetchAssetWithUserID();
    void CheckAndAddAssetToQueue(const EngineDictionary* reply);

    void AddToAutoDownloadQueue(AssetsVO* record);
    void StartAutoDownload();
    /// Gives the automatic queue its next record.
    void ProcessAutoDownloadQueue();

    /// Starts all the records at once, in place of an earlier queue of that name.
    void Download(const std::string& queueName, const EngineArray* records);
    /// Downloads or installs whatever these assets still need. Unknown ids are skipped.
    void Extract(const std::string& queueName, const EngineArray* ids);
    /// Checks and installs a finished download on a worker thread, so that unpacking and writing its files holds up
    /// no frame; the finished folder takes the place of the installed one on the main thread, so that nothing reads
    /// a half-written one. Every queue then hears `InstallFinished` on the main thread; false means it has to be
    /// fetched again.
    void InstallDownload(const std::string& id);
    /// Reports on the queue or, without one, on the assets. A finished queue is forgotten once it has been reported.
    void NotifyStatus(const std::string& queueName, const EngineArray* ids,
                      TWAssetDownloadNotificationDelegate* delegate);
    bool IsTransferring(const std::string& id) const;
    /// Whether a transfer of the asset into that file has to wait: another download of the asset runs or is being
    /// installed, or an install reads the file. `path` is a full path.
    bool IsDownloadBusy(const std::string& id, const std::string& path, const TWDownloadObject* except) const;
    /// Whether a download of the asset waits for its turn.
    bool IsDownloadAwaited(const std::string& id) const;
    /// Starts the transfers whose turn may have come.
    void StartWaitingDownloads();

    /// Holds back new transfers; running ones go on.
    void PauseDownload() { pauseDownload = true; }
    void ResumeDownload();

    void SaveToLocal();
    void SaveLocalAsset(const std::string& folder, const std::string& localId);
    void RemoveLocalAsset(const std::string& localId);
    void RemoveAllLocalAsset();

    /// Whether the local id is installed, and the full path of its folder, ending in "/".
    std::pair<bool, std::string> GetLocaAsset(const std::string& localId) const;
    bool IsAssetAvailableInPath(const std::string& localId, const std::string& relativePath) const;
    // These two give the installed file, or else the name unchanged, which then means the packaged one.
    std::string GetFilePath(const std::string& localId, const std::string& relativePath) const;
    std::string GetLayoutFileName(const std::string& localId, const std::string& layoutName) const;
    /// Relative to the documents folder; empty for an unknown id.
    std::string GetAssetDestinationForId(const std::string& id) const;
    /// Null for an unknown id.
    AssetsVO* GetRecord(const std::string& id) const;

    static bool CheckAndCreateFolder(const std::string& path);

    EngineDictionary* getCasinoAssetData() const { return casinoAssetData; }
    void setCasinoAssetData(EngineDictionary* records) { casinoAssetData = records; }
    EngineDictionary* getAssetLocalData() const { return assetLocalData; }
    void setAssetLocalData(EngineDictionary* entries) { assetLocalData = entries; }
    EngineDictionary* getLocalAssets() const { return localAssets; }
    void setLocalAssets(EngineDictionary* folders) { localAssets = folders; }
    bool getPauseDownload() const { return pauseDownload; }
    void setPauseDownload(bool pause) { pauseDownload = pause; }
    bool getIsDownloadPaused() const { return isDownloadPaused; }
    void setIsDownloadPaused(bool heldBack) { isDownloadPaused = heldBack; }
    bool getInitialiseAssetManager() const { return initialiseAssetManager; }
    void setInitialiseAssetManager(bool initialised) { initialiseAssetManager = initialised; }

private:
    void FetchAssetWithoutUserIDSuccess(EngineDictionary* reply);
    void FetchAssetWithoutUserIDFailed(EngineDictionary* reply);
    void FetchAssetWithUserIDSuccess(EngineDictionary* reply);
    void FetchAssetWithUserIDFailed(EngineDictionary* reply);
    void TakeAssetList(const EngineDictionary* reply, const char* step);
    void SaveToLocalFromNotification() { SaveToLocal(); }

    void AddRecord(EngineDictionary* row);
    std::vector<AssetsVO*> FindRecords(const EngineArray* ids) const;
    TWDownloadQueue* FindQueue(const std::string& name) const;
    /// The stored queues and those that were replaced while they still had transfers.
    std::vector<Ref<TWDownloadQueue>> AllQueues() const;
    void StoreQueue(TWDownloadQueue* queue);
    /// At once, on this thread.
    bool Install(AssetsVO& record);
    void FinishInstall(EngineDictionary* outcome);
    void StartWaitingInstalls();
    static void MarkInstalled(AssetsVO& record);

    std::map<std::string, Ref<TWDownloadQueue>> downloadQueues;
    /// Queues that have lost their name to a newer one, kept while their transfers run.
    std::vector<Ref<TWDownloadQueue>> replacedQueues;
    std::vector<Ref<AssetsVO>> autoQueueRecords;
    bool IsInstallingInto(const std::string& folder) const;

    /// Its number among the managers of this process.
    int generation = 0;
    /// Ids whose download is being checked and installed on a worker, with the full path of their folder.
    std::map<std::string, std::string> installing;
    /// Ids whose download waits for another install into the same folder.
    std::vector<std::string> waitingInstalls;
    /// Records by id.
    Ref<EngineDictionary> casinoAssetData;
    /// What has been saved about each record, by id.
    Ref<EngineDictionary> assetLocalData;
    /// Install folders by local id.
    Ref<EngineDictionary> localAssets;
    bool pauseDownload = false;
    /// A transfer has been held back by the pause.
    bool isDownloadPaused = false;
    bool initialiseAssetManager = false;
};

} // namespace tarnwick
