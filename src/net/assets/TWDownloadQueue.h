#pragma once

#include "net/assets/AssetTransfer.h"

#include <list>
#include <string>

class EngineArray;
class EngineString;

namespace tarnwick {

class AssetsVO;

/// The download of one asset inside a queue.
class TWDownloadObject : public TWRemoteDownloaderResponse {
public:
    explicit TWDownloadObject(std::string assetID) : assetID(std::move(assetID)) {}

    /// Starts no transfer while the manager is paused.
    void StartDownload(const std::string& url, const std::string& path);
    /// Without `force`, at most three times.
    void RestartDownload(bool force);

    void DownloadCompleted(const std::string& path) override;
    /// A failed transfer is not tried again in this run.
    void DownloadFailed(const std::string& path) override;

    const std::string& getAssetID() const { return assetID; }
    void setAssetID(const std::string& id) { assetID = id; }
    TWRemoteDownloader* getRemoteDownloader() const { return transfer.GetDownloader(); }
    void setRemoteDownloader(TWRemoteDownloader* downloader) { transfer.SetDownloader(downloader); }

private:
    friend class TWDownloadQueue;

    void Transfer();

    std::string downloadURL;
    std::string destinationPath;
    int restartCount = 0;
    std::string assetID;
    AssetTransfer transfer;
    /// From the start of a transfer until it has failed or the queue has dealt with its file.
    bool transferring = false;
    /// While its file is being checked and installed.
    bool installing = false;
    /// A transfer has been asked for, and counts as one, but waits until no other download of the asset runs or is
    /// being installed, and no worker reads its file.
    bool waiting = false;
    /// Started while the manager was paused, so that no transfer has been asked for yet.
    bool heldBack = false;
};

/// A named group of asset downloads that run side by side. It has the manager install each finished file, and fetches
/// again one that could not be installed. The automatic queue is refilled; any other announces its end.
class TWDownloadQueue : public EngineObject {
public:
    TWDownloadQueue(std::string name, int maxLength);
    /// Starts every record at once.
    TWDownloadQueue(std::string name, const EngineArray* records);

    /// Starts the record unless the queue is full, and returns its status.
    int AddAssetToQueue(AssetsVO* record);
    /// Told by the manager once a finished download has been checked and, unless it was damaged, installed.
    void InstallFinished(const std::string& assetID, bool installed);
    /// From 0 to 100.
    float GetProgression() const;
    int GetStatus() const;
    bool HasTransfers() const;
    bool IsTransferring(const std::string& assetID) const;
    /// Whether a download of the asset other than `except` is transferring, or being checked and installed.
    bool IsRunning(const std::string& assetID, const TWDownloadObject* except) const;
    /// Whether a download of the asset waits for its turn.
    bool IsWaiting(const std::string& assetID) const;
    /// Starts the downloads that wait for their turn, unless it has not come yet.
    void StartWaitingDownloads();

    void PauseDownload();
    void ResumeDownload();

    const std::string& getQueueID() const { return queueID; }
    void setQueueID(const std::string& name) { queueID = name; }
    int getCurrentQueueLength() const { return currentQueueLength; }
    void setCurrentQueueLength(int length) { currentQueueLength = length; }

private:
    using Downloads = std::list<TWDownloadObject>;

    void SingleFileDownloadCompleted(EngineString* assetID);
    void OnInstalled(Downloads::iterator download);

    int maxQueueLength;
    Downloads downloadObjects;
    std::string queueID;
    /// Downloads started and not yet installed.
    int currentQueueLength = 0;
};

} // namespace tarnwick
