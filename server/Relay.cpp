/*
 * Passes bytes between loopback clients and one loopback target port, with a single thread polling
 * the sockets. Run builds the poll list, lets Serve move what is ready for each connection, drops
 * those that Serve gives up, and then accepts new ones. A plain connection is passed through from
 * its first byte; a proxy's must first send a CONNECT request, which AnswerConnect accepts or
 * turns away. The connections belong to the thread, so the destructor joins it before clearing
 * them.
 */
#include "server/Relay.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

constexpr std::size_t kLongestConnectRequest = 8192;
/// What a connection may have read from one side that the other has not yet taken.
constexpr std::size_t kLargestBuffer = 256 << 10;
constexpr std::size_t kMostConnections = 4096;
constexpr char kConnected[] = "HTTP/1.1 200 OK\r\n\r\n";
constexpr char kBadGateway[] = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";

// Gives -1 when no socket can be made; the callers test for that. Non-blocking mode matters: one
// blocking call would hold up every connection on the thread.
int MakeSocket() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return descriptor;
}

struct LoopbackAddress {
    explicit LoopbackAddress(int port) : address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}} {}
    sockaddr* Get() { return reinterpret_cast<sockaddr*>(&address); }

    sockaddr_in address;
    // Not const, because getsockname writes the length back through it.
    socklen_t length = sizeof address;
};

/// The request reads "CONNECT host:port HTTP/1.1".
bool AsksForOurHost(std::string_view request) {
    // The name must have a part before the domain: "CONNECT api.sunnycove.test:443" passes,
    // "CONNECT sunnycove.test:443" does not. The port asked for is ignored, as ConnectTarget uses
    // targetPort.
    return request.starts_with("CONNECT ") && request.substr(0, request.find(':')).ends_with(".sunnycove.test");
}

// Waiting means that nothing moved but the connection is sound; Ended means that the peer has
// finished sending; Failed means that the connection must be dropped.
enum class Transfer { Moved, Waiting, Ended, Failed };

/// Appends what the socket holds, up to the buffer's limit.
Transfer ReceiveInto(int from, std::string& buffer) {
    char bytes[16384];
    // With 1000 bytes left below the limit, at most 1000 are read, though the array holds 16384.
    // The inner min keeps the unsigned subtraction from wrapping.
    const std::size_t room = std::min(sizeof bytes, kLargestBuffer - std::min(kLargestBuffer, buffer.size()));
    // A recv of zero bytes would return 0 and be mistaken for the peer's end.
    if (room == 0) return Transfer::Waiting;
    const ssize_t length = recv(from, bytes, room, 0);
    if (length > 0) {
        buffer.append(bytes, static_cast<std::size_t>(length));
        return Transfer::Moved;
    }
    if (length == 0) return Transfer::Ended;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Transfer::Waiting : Transfer::Failed;
}

/// Sends what the socket takes of the buffer, and drops that from it.
Transfer SendFrom(int to, std::string& buffer) {
    if (buffer.empty()) return Transfer::Waiting;
    // MSG_NOSIGNAL turns a send to a closed peer into an error; otherwise SIGPIPE could end the
    // whole process.
    const ssize_t sent = send(to, buffer.data(), buffer.size(), MSG_NOSIGNAL);
    if (sent > 0) {
        buffer.erase(0, static_cast<std::size_t>(sent));
        return Transfer::Moved;
    }
    return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? Transfer::Waiting
                                                                                   : Transfer::Failed;
}

// Owns a file descriptor and closes it when destroyed; -1 stands for none. Moving leaves the
// source with -1, so a number is not closed twice.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The old number goes to the other object, whose destructor closes it.
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    operator int() const { return number; }
    int Release() { return std::exchange(number, -1); }

private:
    int number;
};

} // namespace

// The state of one client and its target. Bytes wait in toTarget or toClient until the receiving
// socket takes them. The target stays -1 until there is something to send to it.
struct Relay::Connection {
    Connection(int client, Clock::time_point now) : client(client), lastHeard(now) {}

    /// Whether the idle timeout applies: nothing has gone on to the target yet.
    bool MayFallIdle() const { return target < 0; }

    Descriptor client;
    Descriptor target;
    /// A proxy's connection starts with the CONNECT request, which this holds until it is whole.
    bool tunnelled = false;
    // Set while a non-blocking connect is under way; the target is neither read nor written until
    // Serve clears it.
    bool connecting = false;
    /// Each side has sent all that it will send, and that has been passed on.
    bool clientEnded = false;
    bool targetEnded = false;
    // Makes sure that the target's sending side is shut down just once.
    bool targetShut = false;
    /// Ends the connection once the client has had what it is owed.
    bool closing = false;
    std::string request;
    std::string toTarget;
    std::string toClient;
    Clock::time_point lastHeard;
};

Relay::Relay(Kind kind, int wantedPort, int targetPort, std::chrono::milliseconds idleTimeout)
    : kind(kind), targetPort(targetPort), idleTimeout(idleTimeout), listener(MakeSocket()),
      stopEvent(eventfd(0, EFD_CLOEXEC)) {
    // Without this, a port that a stopped server left in TIME_WAIT could not be taken again at once.
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    LoopbackAddress own(wantedPort);
    // The destructor does not run when a constructor throws, so both descriptors are closed by
    // hand here.
    if (listener < 0 || stopEvent < 0 || bind(listener, own.Get(), own.length) != 0 ||
        listen(listener, SOMAXCONN) != 0 || getsockname(listener, own.Get(), &own.length) != 0) {
        if (listener >= 0) close(listener);
        if (stopEvent >= 0) close(stopEvent);
        throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
    }
    // A wanted port of 0 lets the system choose, and getsockname has filled in the real one.
    port = ntohs(own.address.sin_port);
    // Started last, because Run uses the listener and the stop event at once.
    thread = std::thread(&Relay::Run, this);
}

Relay::~Relay() {
    // Makes stopEvent readable, which wakes poll even when it waits without a timeout.
    eventfd_write(stopEvent, 1);
    thread.join();
    connections.clear();
    close(listener);
    close(stopEvent);
}

void Relay::Run() {
    std::vector<pollfd> watched;
    while (true) {
        // Entries 0 and 1 are fixed; after them come two per connection, client then target, in
        // the order of connections.
        watched.assign({{stopEvent, POLLIN, 0}, {listener, POLLIN, 0}});
        for (const Connection& connection : connections) {
            // A side is not read while the buffer it feeds is full, so a slow receiver slows the
            // sender instead of growing memory.
            const bool clientReads = !connection.clientEnded && connection.toTarget.size() < kLargestBuffer;
            const bool targetReads = !connection.targetEnded && connection.toClient.size() < kLargestBuffer;
            watched.push_back(
                {connection.client,
                 static_cast<short>((clientReads ? POLLIN : 0) | (connection.toClient.empty() ? 0 : POLLOUT)), 0});
            // poll ignores a negative descriptor, so a connection without a target still keeps its
            // pair of entries. A finished connect is reported as POLLOUT.
            watched.push_back(
                {connection.target,
                 static_cast<short>((targetReads && !connection.connecting ? POLLIN : 0) |
                                    (connection.connecting || !connection.toTarget.empty() ? POLLOUT : 0)),
                 0});
        }
        if (poll(watched.data(), watched.size(), PollTimeout(Clock::now())) < 0 && errno != EINTR) return;
        if (watched[0].revents) return;

        const Clock::time_point now = Clock::now();
        auto polled = watched.begin() + 2;
        for (auto connection = connections.begin(); connection != connections.end(); polled += 2) {
            // The poll entries advance by two whether the connection stays or is erased, which
            // keeps the pairs matched.
            const bool stays = Serve(*connection, polled->revents, std::next(polled)->revents, now);
            connection = stays ? std::next(connection) : connections.erase(connection);
        }
        // Accepting comes after the loop, since new connections have no entries in this round's
        // poll list.
        if (watched[1].revents) Accept(now);
    }
}

int Relay::PollTimeout(Clock::time_point now) const {
    std::optional<Clock::time_point> soonest;
    for (const Connection& connection : connections) {
        if (connection.MayFallIdle()) soonest = std::min(soonest.value_or(connection.lastHeard), connection.lastHeard);
    }
    // With no connection that may fall idle, -1 lets poll sleep until something happens.
    if (!soonest) return -1;
    // Rounded up: with 0.4 ms left, a timeout of 0 would make the loop spin until the deadline. A
    // deadline already past gives 0 below.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*soonest + idleTimeout - now);
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

void Relay::Accept(Clock::time_point now) {
    while (true) {
        Descriptor client(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (client < 0) return;
        // Over the limit the client is still accepted, then closed by its Descriptor. Left in the
        // queue, it would keep waking poll.
        if (connections.size() >= kMostConnections) continue;
        const int on = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        connections.emplace_back(client.Release(), now);
        connections.back().tunnelled = kind == Kind::Plain;
    }
}

// Returns false when Run should drop the connection. The order lets bytes read from one side go
// out to the other in the same pass, and the end of a stream is judged only after that.
bool Relay::Serve(Connection& connection, short clientEvents, short targetEvents, Clock::time_point now) {
    const auto heard = [&](Transfer transfer) {
        if (transfer == Transfer::Moved) connection.lastHeard = now;
        return transfer;
    };

    if (connection.connecting && targetEvents) {
        int error = 0;
        socklen_t length = sizeof error;
        // The event says only that the connect has finished; SO_ERROR says whether it worked.
        getsockopt(connection.target, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) return false;
        connection.connecting = false;
    }
    // A client that has hung up and still gets hang-ups reported would otherwise keep the thread spinning.
    if (connection.clientEnded && (clientEvents & (POLLHUP | POLLERR))) return false;
    // Hang-ups and errors are read too, so that recv reports the end or the failure.
    if (clientEvents & (POLLIN | POLLHUP | POLLERR)) {
        std::string& into = connection.tunnelled ? connection.toTarget : connection.request;
        const Transfer received = heard(ReceiveInto(connection.client, into));
        if (received == Transfer::Failed) return false;
        if (received == Transfer::Ended) connection.clientEnded = true;
        if (!connection.tunnelled && !AnswerConnect(connection)) return false;
    }
    // The target is connected only once there are bytes for it, so a silent client takes up no
    // target connection and stays under the idle timeout.
    if (connection.tunnelled && connection.target < 0 && !connection.toTarget.empty() && !ConnectTarget(connection)) {
        return false;
    }
    if (connection.target >= 0 && !connection.connecting) {
        if (targetEvents & (POLLIN | POLLHUP | POLLERR)) {
            const Transfer received = heard(ReceiveInto(connection.target, connection.toClient));
            if (received == Transfer::Failed) return false;
            if (received == Transfer::Ended) connection.targetEnded = true;
        }
        if (heard(SendFrom(connection.target, connection.toTarget)) == Transfer::Failed) return false;
    }
    if (connection.tunnelled && heard(SendFrom(connection.client, connection.toClient)) == Transfer::Failed) {
        return false;
    }

    // Each end learns that the other has finished once it has had everything that came before.
    const bool clientFinished = connection.clientEnded && connection.toTarget.empty();
    const bool targetFinished = connection.targetEnded && connection.toClient.empty();
    if (clientFinished && connection.target >= 0 && !connection.connecting &&
        !std::exchange(connection.targetShut, true)) {
        // Shuts only the sending direction, so the target sees the end of the input and can still
        // answer.
        shutdown(connection.target, SHUT_WR);
    }

    // A refused client is kept until the 502 reply has been sent.
    if (connection.closing) return !connection.toClient.empty();
    if (targetFinished || (clientFinished && (connection.target < 0 || connection.targetEnded))) return false;
    return !connection.MayFallIdle() || now - connection.lastHeard < idleTimeout;
}

bool Relay::AnswerConnect(Connection& connection) {
    const std::string& request = connection.request;
    const std::size_t end = request.find("\r\n\r\n");
    // An incomplete request is kept for the next read, unless it has passed 8192 bytes or the
    // client has stopped sending.
    if (end == std::string::npos) return request.size() <= kLongestConnectRequest && !connection.clientEnded;

    connection.tunnelled = true;
    const bool accepted = open && AsksForOurHost(request);
    connection.toClient = accepted ? kConnected : kBadGateway;
    // Bytes after the blank line already belong to the tunnel, as when a client sends its TLS
    // greeting without waiting for the reply.
    if (accepted) connection.toTarget = request.substr(end + 4);
    // Counting a refused client as ended stops further reading from it.
    connection.clientEnded |= !accepted;
    connection.closing = !accepted;
    // Cleared last, because `request` above refers to this same string.
    connection.request.clear();
    return true;
}

bool Relay::ConnectTarget(Connection& connection) {
    connection.target = Descriptor(MakeSocket());
    LoopbackAddress address(targetPort);
    if (connection.target < 0) return false;
    if (connect(connection.target, address.Get(), address.length) == 0) return true;
    // EINPROGRESS is the usual outcome for a non-blocking socket; Serve completes the connect
    // later. Any other error drops the connection.
    connection.connecting = errno == EINPROGRESS;
    return connection.connecting;
}

} // namespace server
