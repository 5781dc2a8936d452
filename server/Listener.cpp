/*
 * Runs an HTTPS server and a small CONNECT proxy over non-blocking sockets and poll. A few
 * connection threads own the connections and move each through its stages in Advance; TLS works
 * only on memory buffers, which Receive fills from the socket and Flush empties by way of
 * `toSend`. A whole request becomes a Job for the handler threads, and its reply returns as a Done
 * through Deliver, which wakes the owning thread. Both name the connection by id, since it may be
 * dropped meanwhile. Shutdown must stop the connection threads, then join the handler threads, and
 * only then destroy the former.
 */
#include "server/Listener.h"

#include "server/HttpMessages.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// Enough for the handshakes of hundreds of callers arriving at once; each thread carries its own connections.
constexpr std::size_t kConnectionThreads = 4;
/// Enough to keep answering while some replies are held back on purpose; only whole requests reach them.
constexpr std::size_t kHandlerThreads = 16;
// Counted over all connection threads together; a client that arrives beyond it is accepted and
// closed at once, without an answer.
constexpr std::size_t kMostConnections = 8192;
constexpr std::size_t kRequestsPerConnection = 1000;
// Bounds a CONNECT request whose closing blank line has not come yet; past it the connection is
// dropped without a reply.
constexpr std::size_t kLongestConnectRequest = 8192;
/// What one read from a socket takes at most.
constexpr std::size_t kReadChunk = 64 << 10;
/// A reply is encrypted only as fast as the client takes it, this much ahead.
constexpr std::size_t kSendAhead = 256 << 10;
/// The most new connections that one thread takes before it serves its own again.
constexpr int kAcceptsPerPass = 4;
/// X25519 first: it is the quickest key exchange that clients offer.
constexpr char kKeyExchanges[] = "X25519:P-256";
// Goes out in plain text; the blank line ends it, and the next byte in either direction belongs to
// TLS.
constexpr char kConnected[] = "HTTP/1.1 200 OK\r\n\r\n";
constexpr char kBadGateway[] = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";

// Owns one file descriptor and closes it on destruction; a negative number stands for none.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    // The descriptor held before passes to `other` and is closed when that is destroyed.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    operator int() const { return number; }

private:
    int number;
};

/// A listening socket on loopback; its port is `port`.
Descriptor Listen(int& port) {
    // Non-blocking, because all connection threads poll the same listener: those that lose the
    // race for a client must get an error from accept4, not hang in it.
    Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // Without this, a port that a stopped server left in TIME_WAIT could not be taken again at once.
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    // For port 0 the system has picked one, so the real number is read back from the socket.
    port = ntohs(address.sin_port);
    return listener;
}

/// The request reads "CONNECT host:port HTTP/1.1".
bool AsksForOurHost(std::string_view request) {
    // Only the text before the first colon counts: "CONNECT play.sunnycove.test:443 HTTP/1.1" is
    // cut to "CONNECT play.sunnycove.test" and passes, while a bare "sunnycove.test" fails for
    // want of the leading dot. The port asked for plays no part.
    return request.starts_with("CONNECT ") && request.substr(0, request.find(':')).ends_with(".sunnycove.test");
}

struct FreeContext {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct FreeTls {
    void operator()(SSL* tls) const { SSL_free(tls); }
};

std::unique_ptr<SSL_CTX, FreeContext> MakeContext(const std::filesystem::path& certificates) {
    std::unique_ptr<SSL_CTX, FreeContext> context(SSL_CTX_new(TLS_server_method()));
    const std::string chain = (certificates / "server.pem").string();
    const std::string key = (certificates / "server.key").string();
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(context.get(), chain.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        // OpenSSL queues errors per thread, so those of a failed load are removed before they can
        // be taken for the result of a later call.
        ERR_clear_error();
        throw std::runtime_error("no server certificate in " + certificates.string());
    }
    // Without renegotiation a TLS 1.2 connection has a single handshake, which fits the stages:
    // none leads back to Handshake.
    SSL_CTX_set_options(context.get(), SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
    if (SSL_CTX_set1_groups_list(context.get(), kKeyExchanges) != 1) {
        throw std::runtime_error("no key exchange for the server");
    }
    return context;
}

class ConnectionThread;

/// A request that has come in whole, for a handler thread.
struct Job {
    // Stays valid for as long as handler threads run, since Parts joins them before it destroys
    // the connection threads.
    ConnectionThread* from;
    std::uint64_t connection;
    RequestHead head;
};

/// The handler threads, which take the whole requests in turn.
class HandlerThreads {
public:
    explicit HandlerThreads(Listener::Handler handler) : handler(std::move(handler)) {
        for (std::size_t made = 0; made < kHandlerThreads; ++made) threads.emplace_back(&HandlerThreads::Run, this);
    }
    HandlerThreads(const HandlerThreads&) = delete;
    HandlerThreads& operator=(const HandlerThreads&) = delete;
    /// Drops the requests that no thread has taken yet.
    ~HandlerThreads() {
        {
            const std::scoped_lock lock(mutex);
            // Set under the mutex, or a thread that has just found nothing to do could miss the
            // notification between its test and its sleep.
            stopping = true;
        }
        woken.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Add(Job job) {
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back(std::move(job));
        }
        woken.notify_one();
    }

private:
    void Run();

    // Called from several handler threads at once with no lock held, so it must guard whatever
    // state it shares.
    const Listener::Handler handler;
    std::mutex mutex;
    std::condition_variable woken;
    std::deque<Job> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
};

/// What a connection is doing: its stage says what it waits for.
enum class Stage {
    /// The proxy's CONNECT request.
    Connect,
    Handshake,
    /// The next request's head and body.
    Request,
    /// The handler's reply.
    Working,
    Replying,
    /// Sends what it still owes, then ends.
    Closing,
};

// Touched only by the ConnectionThread that accepted it, so it needs no lock; handler threads see
// just its id.
struct Connection {
    Descriptor socket;
    Stage stage = Stage::Handshake;
    /// With its two buffers, which it owns: what has come from the socket, and what goes to it.
    std::unique_ptr<SSL, FreeTls> tls;
    // Both are null until StartTls and are freed along with `tls`, so they must not be used after
    // it.
    BIO* fromSocket = nullptr;
    BIO* toSocket = nullptr;
    /// The CONNECT request, then the decrypted bytes of the next request.
    std::string received;
    // Kept between reads while the body is still arriving, so that the head is parsed only once.
    std::optional<RequestHead> head;
    // Whether the go-ahead that this request's client waits for has been sent; cleared for the
    // next request.
    bool continued = false;
    /// The plain reply, and how much of it has been encrypted.
    std::string reply;
    std::size_t encrypted = 0;
    // Bytes ready for the socket: TLS records, or the proxy's own plain answers.
    std::string toSend;
    /// When the wait of the present stage runs out. Not while a handler works.
    Clock::time_point deadline;
    std::size_t requests = 0;
    bool keepAlive = true;
};

// What the connection threads use in common. Apart from the two atomics, the fields are set before
// the first of those threads starts and stay unaltered until all have stopped.
struct Shared {
    SSL_CTX* context;
    Descriptor https;
    Descriptor proxy;
    std::chrono::milliseconds timeout;
    std::atomic<bool> proxyOpen = true;
    std::atomic<std::size_t> connections = 0;
    std::unique_ptr<HandlerThreads> handlers;
};

/// A reply that a handler thread has made, for the connection's own thread.
struct Done {
    std::uint64_t connection;
    std::string bytes;
    bool keepAlive;
};

/// Carries its share of the connections on a thread of its own: accepts them, and reads, writes and times them.
class ConnectionThread {
public:
    explicit ConnectionThread(Shared& shared) : shared(shared), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (wake < 0) throw std::runtime_error("cannot make an event for a connection thread");
        thread = std::thread(&ConnectionThread::Run, this);
    }
    ConnectionThread(const ConnectionThread&) = delete;
    ConnectionThread& operator=(const ConnectionThread&) = delete;
    ~ConnectionThread() { Stop(); }

    /// Ends the thread and its connections; replies delivered later are dropped.
    void Stop() {
        // Parts calls Stop before the destructor does, so the second call must find nothing left
        // to do.
        if (!thread.joinable()) return;
        stopping = true;
        eventfd_write(wake, 1);
        thread.join();
        // The thread has been joined, so its connections can be touched from here without a lock.
        shared.connections -= connections.size();
        connections.clear();
    }

    /// From a handler thread.
    void Deliver(Done done) {
        {
            const std::scoped_lock lock(mutex);
            delivered.push_back(std::move(done));
        }
        // Breaks off the poll, which waits without limit when all of the thread's connections are
        // with handlers.
        eventfd_write(wake, 1);
    }

private:
    using Connections = std::unordered_map<std::uint64_t, Connection>;

    void Run();
    int PollTimeout(Clock::time_point now) const;
    void TakeDelivered(Clock::time_point now);
    void Accept(int listener, bool throughProxy, Clock::time_point now);
    /// False once the connection is done with.
    bool Serve(std::uint64_t id, Connection& connection, short events, Clock::time_point now);
    bool Advance(std::uint64_t id, Connection& connection, Clock::time_point now);
    bool Receive(Connection& connection);
    bool Decrypt(Connection& connection);
    bool Flush(Connection& connection, Clock::time_point now);
    void Refuse(Connection& connection, int status, Clock::time_point now);
    void Drop(Connections::iterator connection);

    Shared& shared;
    Descriptor wake;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<Done> delivered;
    Connections connections;
    std::uint64_t nextId = 1;
    std::thread thread;
};

// Waits for a job, runs the handler on it and delivers the reply to the thread that owns the
// connection. On stopping it returns even if jobs are left.
void HandlerThreads::Run() {
    while (true) {
        std::unique_lock lock(mutex);
        woken.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // The handler must run unlocked, or requests would be answered one at a time and Add would
        // block the connection threads.
        lock.unlock();

        RequestHead& head = job.head;
        Request request = std::move(head.request);
        // The handler consumes the request, but WriteReply is still given the head, so the headers
        // are copied back into it.
        head.request.headers = request.headers;
        std::string bytes;
        try {
            const std::optional<Reply> reply = handler(std::move(request));
            // A lost reply ends its connection once its head is out, so that the client learns of the loss at once
            // rather than wait, for the body that its head announces, until the connection times out.
            if (!reply) head.keepAlive = false;
            bytes = WriteReply(head, reply);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the server's handler failed: %s\n", error.what());
            // A handler that throws costs its client a 500 and the connection, while this thread
            // goes on to the next job.
            bytes = WriteRefusal(500);
            head.keepAlive = false;
        }
        job.from->Deliver({job.connection, std::move(bytes), head.keepAlive});
    }
}

// Called at once for a client of the HTTPS port, but for one of the proxy only after its CONNECT
// has been granted.
void StartTls(Connection& connection, SSL_CTX* context) {
    connection.tls.reset(SSL_new(context));
    connection.fromSocket = BIO_new(BIO_s_mem());
    connection.toSocket = BIO_new(BIO_s_mem());
    // An empty buffer means "wait for more", not the end.
    BIO_set_mem_eof_return(connection.fromSocket, -1);
    // Hands both buffers over to the SSL object; the pointers in the connection are only borrowed
    // from then on.
    SSL_set_bio(connection.tls.get(), connection.fromSocket, connection.toSocket);
    SSL_set_accept_state(connection.tls.get());
}

/// Moves what TLS has written on to the bytes for the socket.
void Drain(Connection& connection) {
    char bytes[16384];
    int length = 0;
    while ((length = BIO_read(connection.toSocket, bytes, sizeof bytes)) > 0) connection.toSend.append(bytes, length);
}

void Encrypt(Connection& connection, std::string_view plain) {
    // A buffer in memory takes all of it.
    if (!plain.empty()) SSL_write(connection.tls.get(), plain.data(), static_cast<int>(plain.size()));
    Drain(connection);
}

void ConnectionThread::Run() {
    std::vector<pollfd> watched;
    std::vector<std::uint64_t> ids;
    while (!stopping) {
        // These three always come first, so the connection `ids[i]` is found at `watched[i + 3]`.
        watched.assign({{wake, POLLIN, 0}, {shared.https, POLLIN, 0}, {shared.proxy, POLLIN, 0}});
        ids.clear();
        for (const auto& [id, connection] : connections) {
            const Stage stage = connection.stage;
            const bool reads = stage == Stage::Connect || stage == Stage::Handshake || stage == Stage::Request;
            // A replying or closing connection asks for POLLOUT even when nothing is left to send:
            // Flush runs after Advance, so one more pass is needed for Advance to see `toSend`
            // empty and move on or end. A working connection asks for nothing, and poll then
            // reports only hang-ups and errors.
            const bool writes = !connection.toSend.empty() || stage == Stage::Replying || stage == Stage::Closing;
            watched.push_back(
                {connection.socket, static_cast<short>((reads ? POLLIN : 0) | (writes ? POLLOUT : 0)), 0});
            ids.push_back(id);
        }
        if (poll(watched.data(), watched.size(), PollTimeout(Clock::now())) < 0 && errno != EINTR) return;
        if (stopping) return;

        const Clock::time_point now = Clock::now();
        if (watched[0].revents) {
            eventfd_t ignored = 0;
            // Resets the event before the replies are taken. The other way round, a reply
            // delivered in between would lose its wake-up and lie there until something else ended
            // the poll.
            eventfd_read(wake, &ignored);
            TakeDelivered(now);
        }
        for (std::size_t index = 0; index < ids.size(); ++index) {
            // Looked up afresh, because TakeDelivered may have dropped the connection since it was
            // polled.
            const auto connection = connections.find(ids[index]);
            const short events = watched[index + 3].revents;
            if (connection == connections.end() || events == 0) continue;
            if (!Serve(connection->first, connection->second, events, now)) Drop(connection);
        }
        for (auto connection = connections.begin(); connection != connections.end();) {
            const bool late = connection->second.stage != Stage::Working && connection->second.deadline <= now;
            // Taken before Drop, which erases the element and makes its iterator invalid.
            const auto next = std::next(connection);
            if (late) Drop(connection);
            connection = next;
        }
        if (watched[1].revents) Accept(shared.https, false, now);
        if (watched[2].revents) Accept(shared.proxy, true, now);
    }
}

int ConnectionThread::PollTimeout(Clock::time_point now) const {
    std::optional<Clock::time_point> soonest;
    for (const auto& [id, connection] : connections) {
        if (connection.stage != Stage::Working) {
            soonest = std::min(soonest.value_or(connection.deadline), connection.deadline);
        }
    }
    // With no deadline to keep, poll waits until a socket or the event stirs.
    if (!soonest) return -1;
    // Rounded up, so that 0.4 ms left becomes 1 ms; as 0, poll would return at once, over and
    // over, until the deadline. One already past gives 0, since a negative wait would mean no
    // limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*soonest - now);
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

void ConnectionThread::TakeDelivered(Clock::time_point now) {
    std::vector<Done> taken;
    {
        const std::scoped_lock lock(mutex);
        // The swap keeps the lock short, so handler threads do not wait while replies are
        // encrypted and sent.
        taken.swap(delivered);
    }
    for (Done& done : taken) {
        const auto found = connections.find(done.connection);
        // The client has gone while the handler worked. Ids are counted up and not used again, so
        // its reply cannot reach another connection.
        if (found == connections.end()) continue;
        Connection& connection = found->second;
        connection.reply = std::move(done.bytes);
        connection.encrypted = 0;
        // A handler can end a connection that the request would have kept, but not keep one that
        // was to end.
        connection.keepAlive &= done.keepAlive;
        connection.stage = Stage::Replying;
        connection.deadline = now + shared.timeout;
        if (!Advance(found->first, connection, now) || !Flush(connection, now)) Drop(found);
    }
}

void ConnectionThread::Accept(int listener, bool throughProxy, Clock::time_point now) {
    for (int taken = 0; taken < kAcceptsPerPass; ++taken) {
        Descriptor client(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (client < 0) return;
        // The descriptor closes as `client` goes out of scope; taking the client off the queue
        // keeps the listener from reporting it again.
        if (shared.connections >= kMostConnections) continue;
        const int on = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ++shared.connections;
        Connection& connection = connections[nextId++];
        connection.socket = std::move(client);
        // This one deadline covers CONNECT, handshake and first request together, as neither of
        // the first two stages renews it on success.
        connection.deadline = now + shared.timeout;
        connection.stage = throughProxy ? Stage::Connect : Stage::Handshake;
        if (!throughProxy) StartTls(connection, shared.context);
    }
}

bool ConnectionThread::Serve(std::uint64_t id, Connection& connection, short events, Clock::time_point now) {
    if (events & POLLNVAL) return false;
    const Stage stage = connection.stage;
    const bool reads = stage == Stage::Connect || stage == Stage::Handshake || stage == Stage::Request;
    // A hang-up is also answered with a read: bytes sent before it may still be waiting, and recv
    // reports the end or the error itself.
    if (reads && (events & (POLLIN | POLLHUP | POLLERR))) {
        if (!Receive(connection)) return false;
    } else if (events & (POLLHUP | POLLERR)) {
        return false;
    }
    return Advance(id, connection, now) && Flush(connection, now);
}

bool ConnectionThread::Receive(Connection& connection) {
    char bytes[kReadChunk];
    const ssize_t length = recv(connection.socket, bytes, sizeof bytes, 0);
    if (length == 0) return false;
    // Nothing to read just now, or an interrupted call, is no failure; the next pass tries again.
    if (length < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    // CONNECT arrives in plain text, before there is any TLS object or buffer to feed.
    if (connection.stage == Stage::Connect) {
        connection.received.append(bytes, static_cast<std::size_t>(length));
    } else {
        BIO_write(connection.fromSocket, bytes, static_cast<int>(length));
    }
    return true;
}

// Reads until TLS asks for more, because one recv may bring several records and poll knows nothing
// of bytes already in memory. Returns false when the client has closed its side of TLS or the
// stream is broken.
bool ConnectionThread::Decrypt(Connection& connection) {
    char bytes[16384];
    while (true) {
        const int length = SSL_read(connection.tls.get(), bytes, sizeof bytes);
        if (length > 0) {
            connection.received.append(bytes, static_cast<std::size_t>(length));
            continue;
        }
        // Reading can make TLS write messages of its own, which have to go out too.
        Drain(connection);
        const bool waits = SSL_get_error(connection.tls.get(), length) == SSL_ERROR_WANT_READ;
        // The queue is shared by all connections of this thread, and an error left in it would
        // spoil SSL_get_error for the next one.
        ERR_clear_error();
        return waits;
    }
}

// Takes the connection as far as the bytes at hand allow. True means wait for the socket or the
// handler, false means drop. A `break` runs the next stage at once, since its input may already be
// in memory and poll would not announce it.
bool ConnectionThread::Advance(std::uint64_t id, Connection& connection, Clock::time_point now) {
    while (true) {
        switch (connection.stage) {
        case Stage::Connect: {
            const std::size_t end = connection.received.find("\r\n\r\n");
            if (end == std::string::npos) return connection.received.size() <= kLongestConnectRequest;
            if (!shared.proxyOpen || !AsksForOurHost(connection.received)) {
                connection.toSend = kBadGateway;
                connection.stage = Stage::Closing;
                return true;
            }
            connection.toSend = kConnected;
            StartTls(connection, shared.context);
            // What the client sent after its request already belongs to the handshake.
            const std::string_view early = std::string_view(connection.received).substr(end + 4);
            BIO_write(connection.fromSocket, early.data(), static_cast<int>(early.size()));
            connection.received.clear();
            connection.stage = Stage::Handshake;
            break;
        }
        case Stage::Handshake: {
            const int done = SSL_do_handshake(connection.tls.get());
            // Done even when the handshake has to wait, for the client needs the server's messages
            // before it can go on.
            Drain(connection);
            if (done != 1) {
                const bool waits = SSL_get_error(connection.tls.get(), done) == SSL_ERROR_WANT_READ;
                ERR_clear_error();
                return waits;
            }
            connection.stage = Stage::Request;
            break;
        }
        case Stage::Request: {
            if (!Decrypt(connection)) return false;
            try {
                if (!connection.head) connection.head = ReadHead(connection.received);
            } catch (const BadRequest& bad) {
                Refuse(connection, bad.status, now);
                return true;
            }
            if (!connection.head) return true;
            RequestHead& head = *connection.head;
            if (connection.received.size() < head.length + head.bodyLength) {
                // The client holds its body back until it hears this; the exchange makes sure that
                // it is told once, however many reads the body takes.
                if (head.expectsContinue && !std::exchange(connection.continued, true)) Encrypt(connection, kContinue);
                return true;
            }
            // With a head of 120 bytes, a body of 30 and 170 received, the body is bytes 120 to
            // 149; the last 20 stay as the start of the next request.
            head.request.body = connection.received.substr(head.length, head.bodyLength);
            connection.received.erase(0, head.length + head.bodyLength);
            // The count rises first, so the 1000th request compares 1000 < 1000 and its reply is
            // the last. The head gets the result too, since the reply is written from it.
            connection.keepAlive = head.keepAlive && ++connection.requests < kRequestsPerConnection;
            head.keepAlive = connection.keepAlive;
            connection.stage = Stage::Working;
            connection.continued = false;
            shared.handlers->Add({this, id, std::move(head)});
            // An optional that was moved from still holds a value; without the reset, the next
            // request would pass for one already parsed.
            connection.head.reset();
            return true;
        }
        case Stage::Working: return true;
        case Stage::Replying: {
            std::string& reply = connection.reply;
            // Of a 1 MiB reply, four pieces of 64 KiB are encrypted at first: with the TLS
            // overhead they pass the 256 KiB mark. More follows as Flush drains `toSend`, so a
            // slow client does not make the server hold a second, encrypted copy of the whole
            // reply.
            while (connection.encrypted < reply.size() && connection.toSend.size() < kSendAhead) {
                const std::size_t length = std::min<std::size_t>(reply.size() - connection.encrypted, 64 << 10);
                Encrypt(connection, std::string_view(reply).substr(connection.encrypted, length));
                connection.encrypted += length;
            }
            if (connection.encrypted < reply.size() || !connection.toSend.empty()) return true;
            if (!connection.keepAlive) return false;
            reply.clear();
            // The loop goes straight on to Request, because a client that sent its next request
            // early may give the socket no further cause to wake the thread.
            connection.stage = Stage::Request;
            connection.deadline = now + shared.timeout;
            break;
        }
        case Stage::Closing: return !connection.toSend.empty();
        }
    }
}

// Sends once per pass and leaves the rest for the next POLLOUT. False means that the connection
// has failed.
bool ConnectionThread::Flush(Connection& connection, Clock::time_point now) {
    if (connection.toSend.empty()) return true;
    // Without MSG_NOSIGNAL, writing to a client that has gone could end the whole process with
    // SIGPIPE.
    const ssize_t sent = send(connection.socket, connection.toSend.data(), connection.toSend.size(), MSG_NOSIGNAL);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    connection.toSend.erase(0, static_cast<std::size_t>(sent));
    // A reply is cut only once the client has stopped taking it.
    if (sent > 0 && (connection.stage == Stage::Replying || connection.stage == Stage::Closing)) {
        connection.deadline = now + shared.timeout;
    }
    return true;
}

void ConnectionThread::Refuse(Connection& connection, int status, Clock::time_point now) {
    Encrypt(connection, WriteRefusal(status));
    // Closing reads nothing more, so whatever follows the bad request is ignored.
    connection.stage = Stage::Closing;
    connection.deadline = now + shared.timeout;
}

// Closes the socket and frees the TLS state with the element; the caller's iterator and references
// to the connection are dead afterwards.
void ConnectionThread::Drop(Connections::iterator connection) {
    connections.erase(connection);
    --shared.connections;
}

} // namespace

struct Listener::Parts {
    Parts(const std::filesystem::path& certificates, int wantedPort, std::chrono::milliseconds requestTimeout,
          Handler handler)
        : context(MakeContext(certificates)), httpsPort(wantedPort) {
        shared.context = context.get();
        shared.https = Listen(httpsPort);
        shared.proxy = Listen(proxyPort);
        shared.timeout = requestTimeout;
        // Must exist before the first connection thread, which may read a whole request and call
        // Add on it straight away.
        shared.handlers = std::make_unique<HandlerThreads>(std::move(handler));
        for (std::size_t made = 0; made < kConnectionThreads; ++made) {
            threads.push_back(std::make_unique<ConnectionThread>(shared));
        }
    }

    ~Parts() {
        // The handler threads deliver to the connection threads, which must outlive them, but stop taking requests
        // first.
        for (const auto& thread : threads) thread->Stop();
        shared.handlers.reset();
    }

    std::unique_ptr<SSL_CTX, FreeContext> context;
    int httpsPort;
    int proxyPort = 0;
    Shared shared;
    std::vector<std::unique_ptr<ConnectionThread>> threads;
};

Listener::Listener(const std::filesystem::path& certificates, int wantedPort, std::chrono::milliseconds requestTimeout,
                   Handler handler)
    : parts(std::make_unique<Parts>(certificates, wantedPort, requestTimeout, std::move(handler))) {}

// Defined here, where Parts is complete, as the unique_ptr needs in order to delete it.
Listener::~Listener() = default;

int Listener::GetPort() const { return parts->httpsPort; }

int Listener::GetProxyPort() const { return parts->proxyPort; }

// Looked at once a CONNECT request is whole, so tunnels already granted carry on after the proxy
// closes, while a request still arriving is refused.
void Listener::SetProxyOpen(bool open) { parts->shared.proxyOpen = open; }

Listener::Handshakes Listener::CountHandshakes() const {
    // OpenSSL keeps these counts on the context that all connections share, so they cover both
    // ports since the start.
    SSL_CTX* context = parts->context.get();
    return {SSL_CTX_sess_accept_good(context), SSL_CTX_sess_hits(context)};
}

} // namespace server
