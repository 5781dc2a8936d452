#pragma once

#include "engine/base/Ref.h"
#include "net/http/TWRemoteDownloader.h"

namespace tarnwick {

/// The current attempt at a download. An attempt that is replaced or destroyed runs on, but reports to nobody.
class AssetTransfer {
public:
    AssetTransfer() = default;
    AssetTransfer(const AssetTransfer&) = delete;
    AssetTransfer& operator=(const AssetTransfer&) = delete;
    ~AssetTransfer() { SetDownloader(nullptr); }

    /// With an `assetPath`, the finished file is moved from "Download" to that place under "Assets".
    void Start(TWRemoteDownloaderResponse* response, const std::string& url, const std::string& path,
               const std::string& assetPath = {});
    /// From 0 to 100; 0 before the first attempt.
    float GetProgress() const { return downloader ? downloader->getProgress() : 0; }

    TWRemoteDownloader* GetDownloader() const { return downloader; }
    void SetDownloader(TWRemoteDownloader* replacement);

private:
    Ref<TWRemoteDownloader> downloader;
};

} // namespace tarnwick
