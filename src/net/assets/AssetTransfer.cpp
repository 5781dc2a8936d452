/*
 * Keeps one download attempt current, silencing the previous one whenever another takes its place.
 */
#include "net/assets/AssetTransfer.h"

namespace tarnwick {

void AssetTransfer::Start(TWRemoteDownloaderResponse* response, const std::string& url, const std::string& path,
                          const std::string& assetPath) {
    SetDownloader(MakeRef<TWRemoteDownloader>(response));
    downloader->setAssetPath(assetPath);
    downloader->StartDownload(url, path, false);
}

void AssetTransfer::SetDownloader(TWRemoteDownloader* replacement) {
    // Flushing comes before the assignment, which may drop the last reference; setting the same
    // downloader again leaves it reporting.
    if (downloader && downloader != replacement) downloader->Flush();
    downloader = replacement;
}

} // namespace tarnwick
