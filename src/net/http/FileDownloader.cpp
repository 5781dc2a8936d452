/*
 * Fetches one address into a file on a detached worker and tells the subclass how it went. The
 * worker opens the file, streams the reply into it, then closes it and judges the result. The file
 * handle is shared with other threads under fileMutex: closing it from outside makes the next
 * write fail, and that is how a running transfer is cut short. Pause and progress cross threads as
 * atomics.
 */
#include "net/http/FileDownloader.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/http/Transfer.h"

#include <filesystem>

namespace net {
namespace {

constexpr std::chrono::seconds kDownloadTimeLimit(1200);
constexpr std::chrono::seconds kDownloadConnectTimeLimit(10);
constexpr long kFirstErrorStatus = 400;

/// After these, what is on disk is no use for resuming.
bool SpoilsPartialFile(long status) { return status == 206 || status == 404 || status == 416; }

// The overload with an error code does not throw; a missing file counts as 0 bytes, so resuming
// then starts from the beginning.
std::int64_t SizeOnDisk(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

} // namespace

void FileDownloader::StartDownload(const std::string& url, const std::string& path, bool addTime) {
    fileURL = addTime ? url + "?t=" + std::to_string(engine::Clock::Seconds()) : url;
    filePath = path;
    running = true;
    // The captured reference keeps the downloader alive until the worker returns, even if its
    // owner lets go earlier.
    if (!system_util::RunDetached([self = Ref(this)] { self->DownloadAssetFromURL(); })) Report(false);
}

void FileDownloader::DownloadAssetFromURL() {
    if (OpenFile()) {
        Conclude(Fetch());
        velisto::Post(endNotification, this);
    } else {
        velisto::Post(endNotification, this);
        Report(false);
    }
    running = false;
}

bool FileDownloader::OpenFile() {
    if (resume) fileSize = SizeOnDisk(filePath);
    const std::scoped_lock lock(fileMutex);
    // Append mode keeps the bytes whose count was just taken as the resume offset; "wb" empties
    // whatever was there.
    file = std::fopen(filePath.c_str(), resume ? "ab" : "wb");
    return file != nullptr;
}

bool FileDownloader::Fetch() {
    Transfer transfer(fileURL);
    transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.Set(CURLOPT_TCP_KEEPALIVE, 1L);
    // An error page must never end up in the file.
    transfer.Set(CURLOPT_FAILONERROR, 1L);
    if (resume) transfer.Set(CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(fileSize));
    transfer.SetTimeLimit(kDownloadTimeLimit);
    transfer.SetConnectTimeLimit(kDownloadConnectTimeLimit);
    transfer.SetProgressHandler([this, &transfer](std::int64_t expected, std::int64_t received) {
        UpdateProgress(expected, received);
        // A pause takes effect here, at the next progress call, because PauseDownload merely sets
        // a flag.
        transfer.SetPaused(paused);
    });
    Configure(transfer);

    const CURLcode result = transfer.Perform([this](std::string_view bytes) { return Write(bytes); });
    // Another thread has closed the file, so the status says nothing about what is on disk and the
    // partial file is not dropped here.
    if (!IsFileOpen()) return false;

    // libcurl calls a 416 on a resumed download a success.
    const bool transferred = result == CURLE_OK && transfer.GetStatus() < kFirstErrorStatus;
    if (transferred && Accepts(transfer)) return true;
    // A reply refused by Accepts is dropped as well, while a 500 on a resumed download leaves the
    // partial file for another try.
    if (transferred || SpoilsPartialFile(transfer.GetStatus())) {
        engine::Log("[FileDownloader] status %ld, dropping %s", transfer.GetStatus(), filePath.c_str());
        std::remove(filePath.c_str());
    }
    return false;
}

bool FileDownloader::IsFileOpen() {
    const std::scoped_lock lock(fileMutex);
    return file != nullptr;
}

bool FileDownloader::Write(std::string_view bytes) {
    const std::scoped_lock lock(fileMutex);
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool FileDownloader::CloseFile() {
    const std::scoped_lock lock(fileMutex);
    // The handle is cleared as it is closed, so a second call returns false instead of closing
    // twice. Buffered bytes are written out by fclose, so a full disk may show up only here.
    return file && std::fclose(std::exchange(file, nullptr)) == 0;
}

void FileDownloader::UpdateProgress(std::int64_t expected, std::int64_t received) {
    // An expected size of 0 gives nothing to measure against. Otherwise, 300 bytes on disk, 700
    // expected and 200 received make 500 of 1000, or 50.
    if (expected == 0 || received == 0) return;
    const auto onDisk = static_cast<double>(fileSize);
    progress = static_cast<float>((onDisk + received) / (onDisk + expected) * 100);
}

void FileDownloader::Conclude(bool fetched) {
    // Closing comes before the size check, since buffered bytes do not count on disk until then.
    // An empty file counts as a failure.
    const bool closed = CloseFile();
    if (!HasDelegate()) return;

    const bool completed = fetched && closed && SizeOnDisk(filePath) > 0;
    if (!completed && !resume) std::remove(filePath.c_str());
    Report(completed);
}

} // namespace net
