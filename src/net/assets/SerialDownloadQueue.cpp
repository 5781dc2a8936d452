#include "net/assets/SerialDownloadQueue.h"

#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/assets/AssetPaths.h"

namespace tarnwick {
namespace {

constexpr int kFailuresBeforeDropping = 3;

} // namespace

SerialDownloadQueue::SerialDownloadQueue(const Notifications& names) : names(names) {
    velisto::Observe(names.transferCompleted, this, &SerialDownloadQueue::OnTransferCompleted);
    velisto::Observe(names.transferFailed, this, &SerialDownloadQueue::FailAttempt);
}

void SerialDownloadQueue::InitDownLoad() {
    if (!std::exchange(isDownloadRunning, true)) StartDownload();
}

void SerialDownloadQueue::StartDownload() {
    if (isPaused) {
        startPending = true;
    } else if (const Ref<TWDownloadHolder> first = First()) {
        StartFile(*first);
    } else {
        isDownloadRunning = false;
        engine::Log("No More Files to download");
        velisto::Post(names.queueEmpty);
    }
}

void SerialDownloadQueue::ResumeDownload() {
    if (std::exchange(isPaused, false) && std::exchange(startPending, false)) StartDownload();
}

void SerialDownloadQueue::DownloadCompleted(const std::string& path) {
    velisto::Post(names.transferCompleted, velisto::VLSString::createWithString(path));
}

void SerialDownloadQueue::DownloadFailed(const std::string& path) {
    velisto::Post(names.transferFailed, velisto::VLSString::createWithString(path));
}

void SerialDownloadQueue::OnTransferCompleted(EngineString* downloadPath) {
    const Ref<TWDownloadHolder> first = First();
    if (!first) return;
    const std::string path = asset_paths::InstallDownload(tree::Text(downloadPath));
    // A file that could not be moved into its place is not there: announcing it as delivered, with the failure count
    // untouched, would send its waiter to a missing file and never fetch it again. It counts as a failed attempt.
    path.empty() ? FailAttempt(downloadPath) : OnFileArrived(*first, path);
}

void SerialDownloadQueue::StartNext() {
    holders->RemoveAt(0);
    StartDownload();
}

void SerialDownloadQueue::FailAttempt(EngineString* path) {
    velisto::Post(names.attemptFailed, path);
    if (++failedAttempts < kFailuresBeforeDropping) return StartDownload();
    failedAttempts = 0;
    StartNext();
}

} // namespace tarnwick
