#pragma once

#include "net/assets/SerialDownloadQueue.h"

namespace tarnwick {

struct TWDownloadManagerEvent {
    /// Carries the file's path under "Assets".
    static const char* TWDownloadCompleted() { return "TWDownloadManagerEvent::DownloadCompleted"; }
    /// Carries the download path of the attempt.
    static const char* TWDownloadFailed() { return "TWDownloadManagerEvent::DownloadFailed"; }
    static const char* TWNoMoreFilesToDownload() { return "TWDownloadManagerEvent::NoMoreFilesToDownload"; }
};

/// The queue of single files, such as profile pictures. It waits while the device is offline.
class TWDownloadManager : public SerialDownloadQueue {
public:
    static TWDownloadManager* GetInstance();
    /// The next `GetInstance` starts with an empty queue. A transfer still under way runs on and reports to nobody.
    static void Purge();

    /// `path` is a full path under "Assets". A file that is there already is queued only with `force`.
    void AddFilesToDownload(const std::string& url, const std::string& path, bool force);

    EngineArray* getFilesToDownload() const { return holders; }
    void setFilesToDownload(EngineArray* files) { holders = files; }

private:
    TWDownloadManager();

    void StartFile(TWDownloadHolder& first) override;
    void OnFileArrived(TWDownloadHolder& first, const std::string& path) override;
};

} // namespace tarnwick
