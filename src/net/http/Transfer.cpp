#include "net/http/Transfer.h"

#include "engine/files/Files.h"
#include "foundation/ErrorReport.h"
#include "foundation/VLSFileSaverAdapter.h"

#include <openssl/crypto.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace net {
namespace {

// OpenSSL would otherwise free its state at exit, under the feet of a worker that is still sending. This has to come
// before its first use, hence at load.
[[maybe_unused]] const int keptAliveAtExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

/// Open to one host at once. More transfers to it wait for one of these: a burst of downloads then reuses the same two
/// connections rather than shaking hands for more, and a frame waits no longer for them (a start's requests come a
/// few at a time, each answered in a fraction of a frame).
constexpr long kConnectionsPerHost = 2;
/// Idle connections kept for the whole process, all hosts together: more than the hosts of a start can have open at
/// two each, so that none is closed while its host is still being asked. Each holds a thread of a small server.
constexpr long kKeptConnections = 12;
/// A connection idle for longer is not used again: a server may be closing it right then, and a request sent on it
/// would be lost. Servers commonly keep an idle connection for 5 s or more.
constexpr long kLongestIdleSeconds = 4;
/// Paused transfers are looked at this often.
constexpr int kLongestWaitMilliseconds = 1000;

std::atomic<int> timeLimitDivisor = 1;

/// One libcurl engine for every transfer of the process: it runs them all side by side and keeps the connections, the
/// TLS sessions and the resolved names between them, so that the next request to a host goes out on a connection that
/// is already open instead of shaking hands again. It has no thread of its own: each caller waits on its own thread
/// for its own transfer, and one of the waiting callers at a time drives the engine for all of them. A lone transfer,
/// the common case, thus runs start to end on its caller's thread, with no hand-over to another thread and back; when
/// the driver's own transfer is done while others run, it wakes one of their callers to drive on. Every callback of a
/// transfer runs on whichever caller drives at that moment.
class Connections {
public:
    /// Null when the engine could not be made; then each transfer runs alone.
    static Connections* Shared() {
        // Never destroyed: detached workers may be waiting on it as the process ends.
        static Connections* const connections = Start();
        return connections;
    }

    /// Blocks until the transfer is done.
    CURLcode Perform(CURL* handle) {
        curl_easy_setopt(handle, CURLOPT_SHARE, sessions);
        Caller caller(handle);
        std::unique_lock lock(mutex);
        arriving.push_back(&caller);
        while (!caller.done) {
            if (!driving) {
                driving = true;
                lock.unlock();
                Drive(caller);
                lock.lock();
                driving = false;
                WakeNextDriver();
                break;
            }
            // The driver may be waiting on the sockets: it takes the new transfer on at once.
            curl_multi_wakeup(multi);
            caller.changed.wait(lock, [&] { return caller.done || !driving; });
        }
        return caller.result;
    }

private:
    struct Caller {
        explicit Caller(CURL* transfer) : handle(transfer) {}

        CURL* handle;
        CURLcode result = CURLE_OK;
        bool done = false;
        std::condition_variable changed;
    };

    Connections() : multi(curl_multi_init()), sessions(curl_share_init()) {
        curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kKeptConnections);
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
        // TLS sessions are kept per transfer otherwise, and a second connection to a host would shake hands in full.
        curl_share_setopt(sessions, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(sessions, CURLSHOPT_LOCKFUNC, &Lock);
        curl_share_setopt(sessions, CURLSHOPT_UNLOCKFUNC, &Unlock);
        curl_share_setopt(sessions, CURLSHOPT_USERDATA, this);
    }

    static Connections* Start() {
        if (!StartNetworking()) return nullptr;
        auto* connections = new Connections;
        if (!connections->multi || !connections->sessions) return nullptr;
        return connections;
    }

    // The share is touched by the driver and, as transfers are set up and cleaned up, by every caller.
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
        static_cast<Connections*>(self)->locks.at(data).lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* self) {
        static_cast<Connections*>(self)->locks.at(data).unlock();
    }

    /// Runs every transfer until the caller's own is done. Only one caller drives at a time, so the engine is never
    /// used by two threads at once.
    void Drive(const Caller& own) {
        for (;;) {
            TakeArrivals();
            int active = 0;
            curl_multi_perform(multi, &active);
            int waiting = 0;
            while (const CURLMsg* message = curl_multi_info_read(multi, &waiting)) {
                if (message->msg != CURLMSG_DONE) continue;
                CURL* handle = message->easy_handle;
                const CURLcode code = message->data.result;
                curl_multi_remove_handle(multi, handle);
                Finish(handle, code);
            }
            {
                const std::scoped_lock lock(mutex);
                if (own.done) return;
            }
            curl_multi_poll(multi, nullptr, 0, kLongestWaitMilliseconds, nullptr);
        }
    }

    void TakeArrivals() {
        const std::scoped_lock lock(mutex);
        for (Caller* caller : arriving) {
            if (curl_multi_add_handle(multi, caller->handle) == CURLM_OK) {
                running[caller->handle] = caller;
            } else {
                Finish(caller, CURLE_FAILED_INIT, lock);
            }
        }
        arriving.clear();
    }

    void Finish(CURL* handle, CURLcode code) {
        const std::scoped_lock lock(mutex);
        Finish(running.extract(handle).mapped(), code, lock);
    }

    static void Finish(Caller* caller, CURLcode code, const std::scoped_lock<std::mutex>&) {
        caller->result = code;
        caller->done = true;
        caller->changed.notify_one();
    }

    /// With the mutex held, once the driver has stepped down: a caller whose transfer is not done takes over.
    void WakeNextDriver() {
        if (!arriving.empty()) return arriving.front()->changed.notify_one();
        if (!running.empty()) running.begin()->second->changed.notify_one();
    }

    CURLM* multi;
    CURLSH* sessions;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;
    std::mutex mutex;
    bool driving = false;
    std::vector<Caller*> arriving;
    std::map<CURL*, Caller*> running;
};

/// The certificate bundle's bytes, read again only when its file is another or has changed: a bundle of the public
/// authorities is a few hundred kilobytes, too much to read for every request. A transfer holds the bytes it was given.
class Authorities {
public:
    static std::shared_ptr<const std::string> Read(const std::string& path) {
        static Authorities* const authorities = new Authorities;
        return authorities->Get(path);
    }

private:
    struct Identity {
        std::string path;
        dev_t device = 0;
        ino_t node = 0;
        off_t size = 0;
        timespec modified{};

        bool operator==(const Identity& other) const {
            return path == other.path && device == other.device && node == other.node && size == other.size &&
                   modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
        }
    };

    std::shared_ptr<const std::string> Get(const std::string& path) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) return nullptr;
        const Identity identity{path, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
        const std::scoped_lock lock(mutex);
        if (bundle && identity == known) return bundle;
        std::optional<std::string> bytes = S_ISREG(status.st_mode) ? engine::files::Read(path) : std::nullopt;
        if (!bytes) return Unreadable(path);
        bundle = std::make_shared<const std::string>(std::move(*bytes));
        known = identity;
        reported = false;
        return bundle;
    }

    // Every secure call fails while the bundle cannot be read, so it is told once, until it can be read again.
    std::shared_ptr<const std::string> Unreadable(const std::string& path) {
        bundle = nullptr;
        if (!std::exchange(reported, true)) velisto::ReportError("Certificate bundle unreadable", path);
        return nullptr;
    }

    std::mutex mutex;
    Identity known;
    std::shared_ptr<const std::string> bundle;
    bool reported = false;
};

/// The handles of finished transfers, reset to the defaults, for the next transfers of any thread: making a handle
/// and the buffers that its first transfer allocates costs more than a small request on a kept connection. The
/// connections, TLS sessions and resolved names stay with the shared engine, as for a new handle. The handles are the
/// process's, not a thread's: whatever a thread does as it ends, or the process as it exits, a kept handle is neither
/// lost nor used after it was freed.
class SpareHandles {
public:
    /// Null when the transfer library could not start or the handle could not be made.
    static CURL* Take() {
        if (CURL* kept = Get().Pop()) return kept;
        return StartNetworking() ? curl_easy_init() : nullptr;
    }

    /// A handle that could carry state over, or one beyond those kept, is freed instead.
    static void GiveBack(CURL* handle, bool reusable) {
        if (!handle) return;
        if (reusable) {
            curl_easy_reset(handle);
            if (Get().Push(handle)) return;
        }
        curl_easy_cleanup(handle);
    }

private:
    /// As many as transfers commonly run at once; the last one given back, still warm, is the first taken.
    static constexpr std::size_t kKept = 8;

    static SpareHandles& Get() {
        // Never destroyed: detached workers may be finishing transfers as the process ends.
        static auto* const spares = new SpareHandles;
        return *spares;
    }

    SpareHandles() { handles.reserve(kKept); }

    CURL* Pop() {
        const std::scoped_lock lock(mutex);
        if (handles.empty()) return nullptr;
        CURL* handle = handles.back();
        handles.pop_back();
        return handle;
    }

    bool Push(CURL* handle) {
        const std::scoped_lock lock(mutex);
        if (handles.size() == kKept) return false;
        handles.push_back(handle);
        return true;
    }

    std::mutex mutex;
    std::vector<CURL*> handles;
};

/// What `CountOpenedConnections` gives.
class OpenedConnections {
public:
    static OpenedConnections& Get() {
        // Never destroyed: detached workers may be finishing transfers as the process ends.
        static auto* const opened = new OpenedConnections;
        return *opened;
    }

    void Add(const std::string& host, long count) {
        const std::scoped_lock lock(mutex);
        byHost[host] += count;
    }

    std::map<std::string, long> Counts() const {
        const std::scoped_lock lock(mutex);
        return byHost;
    }

private:
    mutable std::mutex mutex;
    std::map<std::string, long> byHost;
};

std::string HostOf(const char* url) {
    CURLU* parts = curl_url();
    char* host = nullptr;
    std::string name;
    if (parts && curl_url_set(parts, CURLUPART_URL, url, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        name = host;
    }
    curl_free(host);
    curl_url_cleanup(parts);
    return name;
}

} // namespace

std::map<std::string, long> CountOpenedConnections() { return OpenedConnections::Get().Counts(); }

bool StartNetworking() {
    static const bool started = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return started;
}

// Without a handle every libcurl call below fails, and so does the transfer.
Transfer::Transfer(const std::string& url) : handle(SpareHandles::Take()) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TCP_NODELAY, 1L);
    Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    SetAuthorities();
    Set(CURLOPT_WRITEFUNCTION, &OnBytes);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_MAXAGE_CONN, kLongestIdleSeconds);
    SetConnectTimeLimit(kConnectTimeLimit);
}

// By their content, so that a connection or a TLS session that was verified against other authorities is never used
// again once the bundle has changed. The file is looked at once: only when it has gone is the adapter asked to copy it
// back into the documents folder.
void Transfer::SetAuthorities() {
    std::string bundlePath = velisto::VLSFileSaverAdapter::GetCachedCACertPath();
    if (!bundlePath.empty()) authorities = Authorities::Read(bundlePath);
    if (!authorities) {
        bundlePath = velisto::VLSFileSaverAdapter::GetCACertPath();
        authorities = Authorities::Read(bundlePath);
    }
    if (!authorities || authorities->empty()) return Set(CURLOPT_CAINFO, bundlePath.c_str());
    curl_blob blob{const_cast<char*>(authorities->data()), authorities->size(), CURL_BLOB_NOCOPY};
    Set(CURLOPT_CAINFO_BLOB, &blob);
}

// A paused transfer may have left bytes buffered in its handle.
Transfer::~Transfer() {
    SpareHandles::GiveBack(handle, !everPaused);
    curl_slist_free_all(headers);
}

void Transfer::SetPostBody(std::string_view body) {
    postBody = body;
    // Given whole, a small body goes out with the headers in one write, which the server reads at once.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody.size()));
    Set(CURLOPT_POSTFIELDS, postBody.data());
    Set(CURLOPT_PREREQFUNCTION, &OnSending);
    Set(CURLOPT_PREREQDATA, this);
    // Sent at once, as a body given whole would be, rather than after waiting for the server's leave.
    headers = curl_slist_append(headers, "Expect:");
    Set(CURLOPT_HTTPHEADER, headers);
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

void SetTimeLimitDivisor(int divisor) { timeLimitDivisor = std::max(divisor, 1); }

int TimeLimitDivisor() { return timeLimitDivisor; }

void Transfer::SetTimeLimit(std::chrono::milliseconds limit) {
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count() / timeLimitDivisor));
}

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
    everPaused = everPaused || paused;
    if (curl_easy_pause(handle, paused ? CURLPAUSE_ALL : CURLPAUSE_CONT) != CURLE_OK) paused = false;
}

CURLcode Transfer::Perform(Sink newSink) {
    sink = std::move(newSink);
    if (!handle) return CURLE_FAILED_INIT;
    Connections* connections = Connections::Shared();
    const CURLcode result = connections ? connections->Perform(handle) : curl_easy_perform(handle);
    CountConnections();
    return result;
}

// A redirected transfer counts its connections under the host it ended at.
void Transfer::CountConnections() const {
    long opened = 0;
    const char* url = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_NUM_CONNECTS, &opened) != CURLE_OK || opened <= 0) return;
    if (curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &url) != CURLE_OK || !url) return;
    OpenedConnections::Get().Add(HostOf(url), opened);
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

// libcurl sends a request again on a fresh connection when a kept one dies before any reply came. The server may have
// received it whole and acted on it, so the transfer fails instead.
int Transfer::OnSending(void* self, char*, char*, int, int) {
    return ++static_cast<Transfer*>(self)->requestsSent > 1 ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

int Transfer::OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    static_cast<Transfer*>(self)->progressHandler(expected, received);
    return 0;
}

} // namespace net
