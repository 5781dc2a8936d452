#pragma once

#include "engine/base/EngineObject.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

namespace net {

class Transfer;

/// What the two downloaders share: one GET into a file on a worker, with progress, pause and resuming of a partial
/// file. An object serves one transfer and keeps itself alive until that ends.
class FileDownloader : public EngineObject {
public:
    /// `addTime` appends "?t=" and the Unix time to the address, to get past caches.
    void StartDownload(const std::string& url, const std::string& path, bool addTime);
    /// Both do nothing unless a transfer is running.
    void PauseDownload() { paused = running.load(); }
    void ResumeDownload() { paused = false; }

    /// The bytes that were already on disk when a resumed download started.
    std::int64_t getFileSize() const { return fileSize; }
    void setFileSize(std::int64_t bytes) { fileSize = bytes; }
    /// From 0 to 100.
    float getProgress() const { return progress; }
    void setProgress(float percentage) { progress = percentage; }

    // These must not change once the download has started.
    bool getResumeDownload() const { return resume; }
    void setResumeDownload(bool shouldResume) { resume = shouldResume; }
    const std::string& getFilePath() const { return filePath; }
    void setFilePath(std::string path) { filePath = std::move(path); }
    const std::string& getFileURL() const { return fileURL; }
    void setFileURL(std::string url) { fileURL = std::move(url); }

protected:
    /// `endNotification` is posted, with the downloader, when the worker is done.
    explicit FileDownloader(const char* endNotification) : endNotification(endNotification) {}

    // All four run on the worker.
    virtual void Configure(Transfer& /*transfer*/) {}
    /// A finished transfer that is refused here fails, and its file goes even when resuming.
    virtual bool Accepts(const Transfer& /*transfer*/) const { return true; }
    virtual bool HasDelegate() const = 0;
    virtual void Report(bool completed) = 0;

    /// Any thread. False when the file was not open or its last bytes could not be written.
    bool CloseFile();

private:
    void DownloadAssetFromURL();
    bool OpenFile();
    bool Fetch();
    bool IsFileOpen();
    bool Write(std::string_view bytes);
    void UpdateProgress(std::int64_t expected, std::int64_t received);
    void Conclude(bool fetched);

    const char* endNotification;
    std::string filePath;
    std::string fileURL;
    bool resume = false;
    std::atomic<std::int64_t> fileSize = 0;
    std::atomic<float> progress = 0;
    std::atomic<bool> running = false;
    std::atomic<bool> paused = false;

    std::mutex fileMutex;
    std::FILE* file = nullptr;
};

} // namespace net
