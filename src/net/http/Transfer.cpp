#include "net/http/Transfer.h"

#include "foundation/VLSFileSaverAdapter.h"

#include <openssl/crypto.h>

namespace net {
namespace {

// OpenSSL would otherwise free its state at exit, under the feet of a worker that is still sending. This has to come
// before its first use, hence at load.
[[maybe_unused]] const int keptAliveAtExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

} // namespace

bool StartNetworking() {
    static const bool started = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return started;
}

// Without a handle every libcurl call below fails, and so does the transfer.
Transfer::Transfer(const std::string& url) : handle(StartNetworking() ? curl_easy_init() : nullptr) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TCP_NODELAY, 1L);
    Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    Set(CURLOPT_CAINFO, velisto::VLSFileSaverAdapter::GetCACertPath().c_str());
    Set(CURLOPT_WRITEFUNCTION, &OnBytes);
    Set(CURLOPT_WRITEDATA, this);
    SetConnectTimeLimit(kConnectTimeLimit);
}

Transfer::~Transfer() {
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
}

void Transfer::SetPostBody(std::string_view body) {
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : body.data());
}

void Transfer::SetHeaders(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.empty()) break;
        headers = curl_slist_append(headers, line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers);
}

void Transfer::SetUserAgent(const std::string& userAgent) {
    if (!userAgent.empty()) Set(CURLOPT_USERAGENT, userAgent.c_str());
}

void Transfer::SetTimeLimit(std::chrono::seconds limit) { Set(CURLOPT_TIMEOUT, static_cast<long>(limit.count())); }

void Transfer::SetConnectTimeLimit(std::chrono::seconds limit) {
    Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limit.count()));
}

void Transfer::SetProgressHandler(ProgressHandler handler) {
    progressHandler = std::move(handler);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
}

void Transfer::SetPaused(bool shouldPause) {
    if (shouldPause == paused) return;
    // Recorded first: continuing calls the handlers again before it returns.
    paused = shouldPause;
    if (curl_easy_pause(handle, paused ? CURLPAUSE_ALL : CURLPAUSE_CONT) != CURLE_OK) paused = false;
}

CURLcode Transfer::Perform(Sink newSink) {
    sink = std::move(newSink);
    return curl_easy_perform(handle);
}

CURLcode Transfer::PerformInto(std::string& reply) {
    return Perform([&reply](std::string_view bytes) {
        reply += bytes;
        return true;
    });
}

long Transfer::GetStatus() const {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

bool Transfer::HasContentType() const {
    const char* type = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
    return type != nullptr;
}

std::string Transfer::GetPeerAddress() const {
    const char* address = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIMARY_IP, &address);
    return address ? address : "";
}

std::size_t Transfer::OnBytes(char* bytes, std::size_t size, std::size_t count, void* self) {
    return static_cast<Transfer*>(self)->sink({bytes, size * count}) ? size * count : 0;
}

int Transfer::OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    static_cast<Transfer*>(self)->progressHandler(expected, received);
    return 0;
}

} // namespace net
