/*
 * Feeds single files into the serial queue and supplies the two steps that differ here: how a file
 * starts and what happens when it has arrived. Adding a file only queues it; `StartDownload` sets
 * the queue going.
 */
#include "net/assets/TWDownloadManager.h"

#include "core/TWNetworkManager.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSTimer.h"
#include "net/assets/AssetPaths.h"

namespace tarnwick {
namespace {

constexpr double kOfflineRetrySeconds = 15;

Ref<TWDownloadManager>& DownloadManagerInstance() {
    static auto* instance = new Ref<TWDownloadManager>;
    return *instance;
}

} // namespace

TWDownloadManager* TWDownloadManager::GetInstance() {
    // The constructor is private, so the object is created here with `new` and not through
    // `MakeRef`.
    if (!DownloadManagerInstance()) DownloadManagerInstance() = Ref<TWDownloadManager>::Adopt(new TWDownloadManager);
    return DownloadManagerInstance();
}

void TWDownloadManager::Purge() { DownloadManagerInstance() = nullptr; }

TWDownloadManager::TWDownloadManager()
    : SerialDownloadQueue({"TWDownloadManager::DownloadCompleted", "TWDownloadManager::DownloadFailed",
                           TWDownloadManagerEvent::TWDownloadFailed(),
                           TWDownloadManagerEvent::TWNoMoreFilesToDownload()}) {
    asset_paths::CreateTopFolders();
}

void TWDownloadManager::AddFilesToDownload(const std::string& url, const std::string& path, bool force) {
    if (!force && velisto::VLSFileSaverAdapter::FileExistAtPath(path)) return;
    // The transfer writes to a separate download path. If none can be prepared, the file is not
    // queued and nobody is told.
    const std::string downloadPath = asset_paths::PrepareDownload(path);
    if (!downloadPath.empty()) holders->Add(MakeRef<TWDownloadHolder>(url, downloadPath));
}

void TWDownloadManager::StartFile(TWDownloadHolder& first) {
    if (TWNetworkManager::IsConnected()) return first.StartDownload(this);
    // The file keeps its place while offline, and the queue is started again after 15 seconds.
    velisto::VLSTimer::setTimerWithDurationInMainThread(kOfflineRetrySeconds, {this, &TWDownloadManager::StartDownload},
                                                        false);
}

void TWDownloadManager::OnFileArrived(TWDownloadHolder& /*first*/, const std::string& path) {
    // Listeners are told of this file before the queue moves on.
    velisto::Post(TWDownloadManagerEvent::TWDownloadCompleted(), velisto::VLSString::createWithString(path));
    StartNext();
}

} // namespace tarnwick
