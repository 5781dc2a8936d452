#pragma once

#include "engine/base/EngineArray.h"
#include "net/assets/AssetTransfer.h"

#include <string>

class EngineString;

namespace tarnwick {

/// One file waiting in a `SerialDownloadQueue`.
class TWDownloadHolder : public EngineObject {
public:
    TWDownloadHolder(std::string url, std::string downloadPath)
        : fileURL(std::move(url)), destinationPath(std::move(downloadPath)) {}

    void StartDownload(TWRemoteDownloaderResponse* response) { transfer.Start(response, fileURL, destinationPath); }

    TWRemoteDownloader* getDownloader() const { return transfer.GetDownloader(); }
    void setDownloader(TWRemoteDownloader* downloader) { transfer.SetDownloader(downloader); }

private:
    AssetTransfer transfer;
    std::string fileURL;
    std::string destinationPath;
};

/// Downloads a list of files one at a time. Failures are counted across files, and a success does not reset the count:
/// whichever file meets the third is dropped.
class SerialDownloadQueue : public EngineObject, public TWRemoteDownloaderResponse {
public:
    /// Starts the queue unless it is running.
    void InitDownLoad();
    /// Starts the first file.
    void StartDownload();
    /// The running transfer goes on; the next one waits.
    void PauseDownload() { isPaused = true; }
    void ResumeDownload();

    void DownloadCompleted(const std::string& path) override;
    void DownloadFailed(const std::string& path) override;

protected:
    struct Notifications {
        // These two bring the end of a transfer to the queue itself.
        const char* transferCompleted;
        const char* transferFailed;
        // These two are for everybody.
        const char* attemptFailed;
        const char* queueEmpty;
    };

    explicit SerialDownloadQueue(const Notifications& names);

    virtual void StartFile(TWDownloadHolder& first) = 0;
    /// The first file has been moved to `path`, under "Assets". Ends with `StartDownload`, `StartNext` or
    /// `FailAttempt`.
    virtual void OnFileArrived(TWDownloadHolder& first, const std::string& path) = 0;

    void StartNext();
    void FailAttempt(EngineString* path);

    Ref<EngineArray> holders = MakeRef<EngineArray>();

private:
    void OnTransferCompleted(EngineString* downloadPath);
    Ref<TWDownloadHolder> First() const { return dynamic_cast<TWDownloadHolder*>(holders->At(0)); }

    const Notifications names;
    int failedAttempts = 0;
    bool isPaused = false;
    bool startPending = false;
    bool isDownloadRunning = false;
};

} // namespace tarnwick
