#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace net {

inline constexpr std::chrono::seconds kConnectTimeLimit(20);

/// The connections that the transfers of this process have opened so far, by host name: each is a TLS handshake, and
/// on a phone's network a round trip or two before the first request goes out.
std::map<std::string, long> CountOpenedConnections();

/// Divides the time limit of every transfer from now on, for tests that keep a reply from coming: the app gives up on
/// it, and goes on, that much sooner. 1, the app's own limits, unless a test sets it; at least 1.
void SetTimeLimitDivisor(int divisor);
int TimeLimitDivisor();

/// Starts the transfer library, once. It is never shut down, as detached workers may be using it at any time.
bool StartNetworking();

/// One blocking libcurl transfer, set up as all of them are: HTTP or HTTPS only, no signals, no log, and the peer
/// verified against the packaged certificate bundle. Transfers of the whole process share their connections: one to a
/// host that another has just used goes out on the same connection. Its callbacks run on the thread of whichever
/// transfer's caller carries them all at that moment, which is often its own.
class Transfer {
public:
    /// Returning false fails the transfer.
    using Sink = std::function<bool(std::string_view bytes)>;
    using ProgressHandler = std::function<void(std::int64_t expected, std::int64_t received)>;

    explicit Transfer(const std::string& url);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle, option, value);
    }

    /// Sent once: should a kept connection die under it, the transfer fails rather than send it again.
    void SetPostBody(std::string_view body);
    /// An empty line ends the list.
    void SetHeaders(const std::vector<std::string>& lines);
    /// An empty one is not sent.
    void SetUserAgent(const std::string& userAgent);
    /// For the whole transfer, from its start, divided by `TimeLimitDivisor`. May be changed from the sink.
    void SetTimeLimit(std::chrono::milliseconds limit);
    void SetConnectTimeLimit(std::chrono::seconds limit);
    /// The handler runs about once a second at least, also while paused.
    void SetProgressHandler(ProgressHandler handler);
    /// Only from the progress handler.
    void SetPaused(bool shouldPause);

    /// Blocks until the transfer is done. The sink and the handlers may run on another thread meanwhile.
    CURLcode Perform(Sink newSink);
    /// Appends the reply's body to `reply`.
    CURLcode PerformInto(std::string& reply);

    /// 0 when no reply came.
    long GetStatus() const;
    bool HasContentType() const;
    std::string GetPeerAddress() const;

private:
    void SetAuthorities();
    static std::size_t OnBytes(char* bytes, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);
    static int OnSending(void* self, char* peer, char* local, int peerPort, int localPort);
    void CountConnections() const;

    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<const std::string> authorities;
    std::string postBody;
    int requestsSent = 0;
    Sink sink;
    ProgressHandler progressHandler;
    bool paused = false;
    bool everPaused = false;
};

} // namespace net
