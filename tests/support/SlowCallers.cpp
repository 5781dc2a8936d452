/*
 * Holds a set of loopback connections that use a server slowly, and counts those that end and the
 * replies that come. The constructor connects the callers one after another on blocking sockets,
 * then makes the sockets non-blocking and starts a single thread that visits each open caller once
 * a pass. From then on only that thread works on the callers, and the test reads atomic counts. A
 * caller is counted as closed once, whether it failed while connecting or later.
 */
#include "tests/support/SlowCallers.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kConnect[] = "CONNECT any.sunnycove.test:443 HTTP/1.1\r\nHost: any.sunnycove.test:443\r\n\r\n";
// The promised body outlasts a run unless the pace is very short: at 10 ms a byte, 100000 bytes
// take 1000 seconds, against the 120 of kLongestRun.
constexpr char kBodyHead[] = "POST /jsonrpc/v5/ HTTP/1.1\r\nHost: any.sunnycove.test\r\nContent-Length: 100000\r\n\r\n";
constexpr char kCall[] = R"({"id":2,"jsonrpc":"2.0","method":"User.getServerTime","params":[null]})";
/// How long a caller waits for the server as it connects, beyond which the server counts as having closed it.
constexpr timeval kLongestWait{10, 0};

// One context serves all callers; it is made at the first call and kept until the process ends.
SSL_CTX* ClientContext() {
    static SSL_CTX* const context = [] {
        // A caller writes on after the server has cut it, which is what it tests: a write to a closed socket must
        // fail, not end the process.
        std::signal(SIGPIPE, SIG_IGN);
        SSL_CTX* made = SSL_CTX_new(TLS_client_method());
        // Only loopback is reached, and what is measured is the server's patience, not its certificate.
        SSL_CTX_set_verify(made, SSL_VERIFY_NONE, nullptr);
        return made;
    }();
    return context;
}

// The length leaves out the zero that ends the kCall array.
std::string KeptAliveRequest() {
    return "POST /jsonrpc/v5/ HTTP/1.1\r\nHost: any.sunnycove.test\r\nContent-Type: application/json\r\n"
           "Content-Length: " +
           std::to_string(sizeof kCall - 1) + "\r\n\r\n" + kCall;
}

/// The first flight of a client's handshake.
std::string ClientHello() {
    SSL* tls = SSL_new(ClientContext());
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    // The TLS object now owns both buffers, and SSL_free releases them with it.
    SSL_set_bio(tls, in, out);
    SSL_set_tlsext_host_name(tls, "any.sunnycove.test");
    // Writes the hello to the out buffer, then stops unfinished because the in buffer is empty, so
    // no server is needed.
    SSL_connect(tls);
    std::string hello;
    char bytes[4096];
    for (int length = 0; (length = BIO_read(out, bytes, sizeof bytes)) > 0;) hello.append(bytes, length);
    SSL_free(tls);
    ERR_clear_error();
    return hello;
}

/// Whether the proxy answered the tunnel's request.
bool OpenTunnel(int socket) {
    if (send(socket, kConnect, sizeof kConnect - 1, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof kConnect - 1)) {
        return false;
    }
    // Reads single bytes so as to take nothing past the blank line, where the tunnel's own data
    // begins. A timeout, a close or 1024 bytes also end the loop, and the status is then judged on
    // what came.
    std::string answer;
    char byte = 0;
    while (!answer.ends_with("\r\n\r\n") && answer.size() < 1024 && recv(socket, &byte, 1, 0) == 1) answer += byte;
    return answer.starts_with("HTTP/1.1 200");
}

} // namespace

struct SlowCallers::Caller {
    Caller() = default;
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    // SSL_set_fd leaves the socket with its owner, so freeing the TLS object does not close it and
    // it is closed here, second.
    ~Caller() {
        if (tls) SSL_free(tls);
        if (socket >= 0) close(socket);
    }

    int socket = -1;
    SSL* tls = nullptr;
    /// The bytes still to be dribbled without TLS.
    std::string pending;
    bool closed = false;
    Clock::time_point nextRequest;
};

SlowCallers::SlowCallers(SlowKind kind, int port, int count, std::chrono::milliseconds pace, bool throughProxy)
    : kind(kind), count(count) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    // The hello is made once, and each caller of these two kinds sends from the same bytes.
    const std::string hello = kind == SlowKind::DribbledHandshake || kind == SlowKind::OneByte ? ClientHello() : "";
    for (int made = 0; made < count; ++made) {
        auto& caller = *callers.emplace_back(std::make_unique<Caller>());
        caller.socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        setsockopt(caller.socket, SOL_SOCKET, SO_RCVTIMEO, &kLongestWait, sizeof kLongestWait);
        // On Linux the send timeout bounds connect as well.
        setsockopt(caller.socket, SOL_SOCKET, SO_SNDTIMEO, &kLongestWait, sizeof kLongestWait);
        // From here on, ready turns false at the first step that fails, and the steps that depend
        // on it are skipped.
        bool ready = connect(caller.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     (!throughProxy || OpenTunnel(caller.socket));
        if (ready && kind == SlowKind::OneByte) ready = send(caller.socket, hello.data(), 1, MSG_NOSIGNAL) == 1;
        if (kind == SlowKind::DribbledHandshake) caller.pending = hello;
        if (ready && (kind == SlowKind::DribbledBody || kind == SlowKind::KeptAlive)) {
            caller.tls = SSL_new(ClientContext());
            SSL_set_fd(caller.tls, caller.socket);
            SSL_set_tlsext_host_name(caller.tls, "any.sunnycove.test");
            ready = SSL_connect(caller.tls) == 1;
            const std::string sent = kind == SlowKind::DribbledBody ? kBodyHead : KeptAliveRequest();
            ready = ready && SSL_write(caller.tls, sent.data(), static_cast<int>(sent.size())) > 0;
            // The first request has just gone out, so the next is due a whole period later.
            caller.nextRequest = Clock::now() + kKeptAlivePeriod;
            ERR_clear_error();
        }
        // Blocking mode let each handshake finish in one call. From here a caller with nothing to
        // read must not hold up the others on the shared thread.
        fcntl(caller.socket, F_SETFL, fcntl(caller.socket, F_GETFL) | O_NONBLOCK);
        connected += ready;
        if (!ready) {
            // A caller that failed to connect counts as closed from the start, so that Run skips
            // it and WaitUntilClosed can still reach the full count: with 2 of 10 failed,
            // connected is 8 and closed begins at 2.
            caller.closed = true;
            ++closed;
        }
    }
    // Started last, because Run goes through the callers without a lock and the list must not
    // change under it.
    thread = std::thread(&SlowCallers::Run, this, pace);
}

SlowCallers::~SlowCallers() {
    // Run looks at the flag once a pass, so the join can take about one pace. It must end before
    // the members go, as the thread uses the callers until then.
    stopping = true;
    thread.join();
}

int SlowCallers::WaitUntilClosed(Clock::time_point deadline) const {
    while (closed < count && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return closed;
}

void SlowCallers::Run(std::chrono::milliseconds pace) {
    const auto end = Clock::now() + kLongestRun;
    while (!stopping && Clock::now() < end) {
        const auto now = Clock::now();
        for (const auto& caller : callers) {
            if (caller->closed) continue;
            bool open = true;
            pollfd watched{caller->socket, POLLIN, 0};
            // Does not wait. An end of stream or a socket error also makes poll report the socket,
            // so a close is noticed here even for a caller that sends nothing.
            if (poll(&watched, 1, 0) == 1) {
                char bytes[16384];
                if (caller->tls) {
                    int length = 0;
                    // Reads until TLS has no more to give, since bytes it has already taken from
                    // the socket no longer make poll report it.
                    while ((length = SSL_read(caller->tls, bytes, sizeof bytes)) > 0) {
                        if (std::string_view(bytes, length).find("HTTP/1.1 200") != std::string_view::npos) ++replies;
                    }
                    // Wanting more input only means that nothing else has come yet; any other
                    // result ends the caller.
                    open = SSL_get_error(caller->tls, length) == SSL_ERROR_WANT_READ;
                    // SSL_get_error looks at this thread's error queue, so an entry left by one
                    // caller could make the next one's result look like a failure.
                    ERR_clear_error();
                } else {
                    const ssize_t length = recv(caller->socket, bytes, sizeof bytes, 0);
                    // Zero is the server's orderly close, while EAGAIN is only an empty socket.
                    open = length > 0 || (length < 0 && errno == EAGAIN);
                }
            }
            // Once its hello is used up, the caller stays connected and sends no more.
            if (open && kind == SlowKind::DribbledHandshake && !caller->pending.empty()) {
                open = send(caller->socket, caller->pending.data(), 1, MSG_NOSIGNAL) == 1;
                caller->pending.erase(0, 1);
            }
            if (open && kind == SlowKind::DribbledBody) open = SSL_write(caller->tls, "0", 1) == 1;
            if (open && kind == SlowKind::KeptAlive && now >= caller->nextRequest) {
                const std::string request = KeptAliveRequest();
                open = SSL_write(caller->tls, request.data(), static_cast<int>(request.size())) > 0;
                // Counts from the time that was due and not from now, so lateness does not add up:
                // a request due at 4 s and sent at 4.3 s is still followed by one due at 8 s.
                caller->nextRequest += kKeptAlivePeriod;
            }
            if (!open) {
                ERR_clear_error();
                // Marks the caller so that later passes skip it and it is counted once. Its socket
                // stays open until the callers are destroyed.
                caller->closed = true;
                ++closed;
            }
        }
        std::this_thread::sleep_for(pace);
    }
}

} // namespace test
