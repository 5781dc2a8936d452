/*
 * Carries the end of a file download from the code that reports it to the owner on the main loop.
 * `Report` posts one of two notifications with the downloader as its payload, and a single
 * process-wide observer calls that downloader back. The owner is looked up only then, so one
 * detached in the meantime hears nothing. A mutex guards the delegate, which can be read and
 * replaced from different threads.
 */
#include "net/http/TWRemoteDownloader.h"

#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/http/Transfer.h"

namespace tarnwick {
namespace {

constexpr char kCompletedNotification[] = "TWRemoteDownloaderManager::TWRemoteDownloaderCompleted";
constexpr char kFailedNotification[] = "TWRemoteDownloaderManager::TWRemoteDownloaderFailed";

/// Hands each result, on the main loop, back to the downloader that posted it.
class TWRemoteDownloaderManager : public EngineObject {
public:
    // The function-local static registers the two observers once, however many downloaders are
    // made, so a result is not delivered twice.
    static void Init() { [[maybe_unused]] static auto* instance = new TWRemoteDownloaderManager; }

private:
    TWRemoteDownloaderManager() {
        velisto::Observe(kCompletedNotification, this, &TWRemoteDownloaderManager::TWRemoteDownloaderCompleted);
        velisto::Observe(kFailedNotification, this, &TWRemoteDownloaderManager::TWRemoteDownloaderFailed);
    }

    void TWRemoteDownloaderCompleted(TWRemoteDownloader* downloader) { downloader->DownloadCompleted(); }
    void TWRemoteDownloaderFailed(TWRemoteDownloader* downloader) { downloader->DownloadFailed(); }
};

} // namespace

TWRemoteDownloader::TWRemoteDownloader(TWRemoteDownloaderResponse* delegate)
    : FileDownloader("TWRemoteDownloader::RemoveUnwantedObjects"), delegate(delegate) {
    TWRemoteDownloaderManager::Init();
}

void TWRemoteDownloader::DownloadCompleted() {
    // Comes before the owner is told, and happens even when no owner is left.
    if (!assetPath.empty()) velisto::VLSFileSaverAdapter::SaveFileToDocumentsFromDownloads(assetPath);
    // The getter has released `delegateMutex` by now, so the owner may call `Flush` from its
    // callback without deadlock.
    if (TWRemoteDownloaderResponse* owner = getResponseDelegate()) owner->DownloadCompleted(getFilePath());
}

void TWRemoteDownloader::DownloadFailed() {
    if (TWRemoteDownloaderResponse* owner = getResponseDelegate()) owner->DownloadFailed(getFilePath());
}

TWRemoteDownloaderResponse* TWRemoteDownloader::getResponseDelegate() const {
    const std::scoped_lock lock(delegateMutex);
    return delegate;
}

void TWRemoteDownloader::setResponseDelegate(TWRemoteDownloaderResponse* newDelegate) {
    const std::scoped_lock lock(delegateMutex);
    delegate = newDelegate;
}

void TWRemoteDownloader::Configure(net::Transfer& transfer) {
    transfer.SetUserAgent(velisto::VLSFileSaverAdapter::GetCachedUserAgent());
}

void TWRemoteDownloader::Report(bool completed) {
    velisto::Post(completed ? kCompletedNotification : kFailedNotification, this);
}

} // namespace tarnwick
