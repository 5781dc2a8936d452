/*
 * Reports the end of a download to a delegate that can be replaced while the worker runs, so its
 * getter and setter share a mutex.
 */
#include "net/http/RemoteDownloader.h"

#include "net/http/Transfer.h"

namespace tarnwick {

RemoteDownloader::RemoteDownloader(RemoteDownloaderResponse* delegate)
    : FileDownloader("RemoteDownloader::RemoveUnwantedObjects"), delegate(delegate) {}

RemoteDownloaderResponse* RemoteDownloader::getResponseDelegate() const {
    const std::scoped_lock lock(delegateMutex);
    return delegate;
}

void RemoteDownloader::setResponseDelegate(RemoteDownloaderResponse* newDelegate) {
    const std::scoped_lock lock(delegateMutex);
    delegate = newDelegate;
}

bool RemoteDownloader::Accepts(const net::Transfer& transfer) const { return transfer.HasContentType(); }

void RemoteDownloader::Report(bool completed) {
    // The lock is released before the callback, so the owner may call setResponseDelegate from
    // inside it without a deadlock.
    RemoteDownloaderResponse* owner = getResponseDelegate();
    if (!owner) return;
    if (completed) {
        owner->DownloadCompleted(getFilePath());
    } else {
        owner->DownloadFailed(getFilePath());
    }
}

} // namespace tarnwick
