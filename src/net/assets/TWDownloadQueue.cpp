#include "net/assets/TWDownloadQueue.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/assets/TWAssetDownloadManager.h"

#include <utility>

namespace tarnwick {
namespace {

constexpr int kMaxRestarts = 3;

} // namespace

void TWDownloadObject::StartDownload(const std::string& url, const std::string& path) {
    downloadURL = url;
    destinationPath = path;
    TWAssetDownloadManager* manager = TWAssetDownloadManager::GetInstance();
    heldBack = manager->getPauseDownload();
    if (heldBack) return manager->setIsDownloadPaused(true);
    Transfer();
}

void TWDownloadObject::RestartDownload(bool force) {
    if (restartCount >= kMaxRestarts && !force) return;
    ++restartCount;
    Transfer();
}

void TWDownloadObject::Transfer() {
    transferring = true;
    // A transfer empties its file first, and a finished one is known only by its asset: an asset has one download
    // at a time, from its transfer to the end of its install.
    waiting = installing || TWAssetDownloadManager::GetInstance()->IsDownloadBusy(assetID, destinationPath, this);
    if (!waiting) transfer.Start(this, downloadURL, destinationPath);
}

void TWDownloadObject::DownloadCompleted(const std::string& /*path*/) {
    velisto::Post(TWAssetDownloadEvents::SingleAssetDownloadCompleted, velisto::VLSString::createWithString(assetID));
}

void TWDownloadObject::DownloadFailed(const std::string& /*path*/) {
    transferring = false;
    TWAssetDownloadManager::GetInstance()->StartWaitingDownloads();
}

TWDownloadQueue::TWDownloadQueue(std::string name, int maxLength)
    : maxQueueLength(maxLength), queueID(std::move(name)) {
    velisto::Observe(TWAssetDownloadEvents::SingleAssetDownloadCompleted, this,
                     &TWDownloadQueue::SingleFileDownloadCompleted);
}

TWDownloadQueue::TWDownloadQueue(std::string name, const EngineArray* records)
    : TWDownloadQueue(std::move(name), tree::Count(records)) {
    for (AssetsVO* record : tree::Each<AssetsVO>(records)) AddAssetToQueue(record);
}

int TWDownloadQueue::AddAssetToQueue(AssetsVO* record) {
    if (currentQueueLength < maxQueueLength) {
        downloadObjects.emplace_back(record->id).StartDownload(record->GetDownloadURL(), record->GetDownloadPath());
        ++currentQueueLength;
        record->assetStatus = AssetStatus::kDownloading;
    }
    return record->assetStatus;
}

void TWDownloadQueue::SingleFileDownloadCompleted(EngineString* assetID) {
    const std::string id = tree::Text(assetID);
    for (TWDownloadObject& download : downloadObjects) {
        // One that is installed already, or has given up, has no part in another queue's transfer of the same asset.
        if (download.assetID != id || !download.transferring || download.installing || download.waiting) continue;
        download.installing = true;
        return TWAssetDownloadManager::GetInstance()->InstallDownload(id);
    }
}

void TWDownloadQueue::InstallFinished(const std::string& assetID, bool installed) {
    for (auto download = downloadObjects.begin(); download != downloadObjects.end(); ++download) {
        if (download->assetID != assetID || !download->installing) continue;
        // A restart asked for during the install is the one below, or is not needed.
        download->installing = download->waiting = false;
        download->transferring = false;
        if (installed) return OnInstalled(download);
        // The download of the asset that waits for this one fetches it anyway. Most often it is the newer file,
        // which this older one has just been checked against.
        if (TWAssetDownloadManager::GetInstance()->IsDownloadAwaited(assetID)) return;
        return download->RestartDownload(false);
    }
}

void TWDownloadQueue::OnInstalled(Downloads::iterator download) {
    --currentQueueLength;
    if (queueID == TWAssetDownloadManager::_autoQueueName) {
        downloadObjects.erase(download);
        TWAssetDownloadManager::GetInstance()->ProcessAutoDownloadQueue();
    } else if (currentQueueLength <= 0) {
        velisto::Post(TWAssetDownloadEvents::BatchAssetDownloadCompleted, this);
        velisto::StopObserving(TWAssetDownloadEvents::SingleAssetDownloadCompleted, this);
    }
}

float TWDownloadQueue::GetProgression() const {
    float sum = 0;
    for (const TWDownloadObject& download : downloadObjects) sum += download.transfer.GetProgress();
    return downloadObjects.empty() ? 0 : sum / static_cast<float>(downloadObjects.size());
}

int TWDownloadQueue::GetStatus() const {
    return currentQueueLength <= 0 ? AssetStatus::kDownloaded : AssetStatus::kDownloading;
}

bool TWDownloadQueue::HasTransfers() const {
    return std::any_of(downloadObjects.begin(), downloadObjects.end(),
                       [](const TWDownloadObject& download) { return download.transferring; });
}

bool TWDownloadQueue::IsTransferring(const std::string& assetID) const {
    return std::any_of(downloadObjects.begin(), downloadObjects.end(), [&](const TWDownloadObject& download) {
        return download.transferring && download.assetID == assetID;
    });
}

bool TWDownloadQueue::IsRunning(const std::string& assetID, const TWDownloadObject* except) const {
    return std::any_of(downloadObjects.begin(), downloadObjects.end(), [&](const TWDownloadObject& download) {
        const bool running = download.installing || (download.transferring && !download.waiting);
        return &download != except && running && download.assetID == assetID;
    });
}

bool TWDownloadQueue::IsWaiting(const std::string& assetID) const {
    return std::any_of(downloadObjects.begin(), downloadObjects.end(), [&](const TWDownloadObject& download) {
        return download.waiting && !download.installing && download.assetID == assetID;
    });
}

void TWDownloadQueue::StartWaitingDownloads() {
    for (TWDownloadObject& download : downloadObjects) {
        if (download.waiting) download.Transfer();
    }
}

void TWDownloadQueue::PauseDownload() {
    for (const TWDownloadObject& download : downloadObjects) {
        if (TWRemoteDownloader* downloader = download.getRemoteDownloader()) downloader->PauseDownload();
    }
}

void TWDownloadQueue::ResumeDownload() {
    // Only what the pause held back starts now: a transfer that was already under way goes on, and one that has
    // finished is not fetched again.
    for (TWDownloadObject& download : downloadObjects) {
        if (std::exchange(download.heldBack, false)) download.RestartDownload(true);
    }
}

} // namespace tarnwick
