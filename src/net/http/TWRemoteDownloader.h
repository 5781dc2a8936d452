#pragma once

#include "engine/base/Weak.h"
#include "net/http/FileDownloader.h"

namespace tarnwick {

/// Hears, on the main loop, how a `TWRemoteDownloader` ended.
class TWRemoteDownloaderResponse : public virtual CallbackTarget {
public:
    virtual void DownloadCompleted(const std::string& filePath) = 0;
    virtual void DownloadFailed(const std::string& filePath) = 0;
};

/// Downloads one file and tells its owner on the main loop.
class TWRemoteDownloader : public net::FileDownloader {
public:
    explicit TWRemoteDownloader(TWRemoteDownloaderResponse* delegate);

    /// Detaches the delegate. The transfer goes on, and its file stays.
    void Flush() { setResponseDelegate(nullptr); }

    // The main loop's half of the delivery.
    void DownloadCompleted();
    void DownloadFailed();

    /// When set, the Java layer is asked on completion to move that download into the documents folder.
    const std::string& getAssetPath() const { return assetPath; }
    void setAssetPath(std::string path) { assetPath = std::move(path); }
    TWRemoteDownloaderResponse* getResponseDelegate() const;
    void setResponseDelegate(TWRemoteDownloaderResponse* newDelegate);

private:
    void Configure(net::Transfer& transfer) override;
    bool HasDelegate() const override { return getResponseDelegate() != nullptr; }
    void Report(bool completed) override;

    std::string assetPath;
    mutable std::mutex delegateMutex;
    Weak<TWRemoteDownloaderResponse> delegate;
};

} // namespace tarnwick
