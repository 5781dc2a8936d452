#pragma once

#include "engine/base/Weak.h"
#include "net/http/FileDownloader.h"

namespace tarnwick {

/// Hears, on the worker, how a `RemoteDownloader` ended. It must keep itself alive until then.
class RemoteDownloaderResponse : public virtual CallbackTarget {
public:
    virtual void DownloadCompleted(const std::string& filePath) = 0;
    virtual void DownloadFailed(const std::string& filePath) = 0;
};

/// Downloads one file and tells its owner on the worker. A reply without a content type counts as failed.
class RemoteDownloader : public net::FileDownloader {
public:
    explicit RemoteDownloader(RemoteDownloaderResponse* delegate);

    /// Closes the file, so that a running transfer fails. The delegate is still told: owners let go of themselves then.
    void Flush() { CloseFile(); }

    RemoteDownloaderResponse* getResponseDelegate() const;
    void setResponseDelegate(RemoteDownloaderResponse* newDelegate);

private:
    bool Accepts(const net::Transfer& transfer) const override;
    bool HasDelegate() const override { return getResponseDelegate() != nullptr; }
    void Report(bool completed) override;

    mutable std::mutex delegateMutex;
    Weak<RemoteDownloaderResponse> delegate;
};

} // namespace tarnwick
