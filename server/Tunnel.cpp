/*
 * Accepts connections on a free loopback port, reads a CONNECT request from each and then copies
 * bytes both ways between the client and the target port. One thread accepts, and each connection
 * has a thread of its own. All of them wait in WaitForInput, which also watches the stop event;
 * nobody reads that event back, so a single write wakes every thread and keeps it from waiting
 * again.
 */
#include "server/Tunnel.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <list>
#include <stdexcept>
#include <string>

namespace server {
namespace {

constexpr std::size_t kLongestRequest = 8192;

// A failure comes back as -1, on which the caller's bind or connect then fails.
int MakeSocket() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return descriptor;
}

struct LoopbackAddress {
    explicit LoopbackAddress(int port) : address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}} {}
    sockaddr* Get() { return reinterpret_cast<sockaddr*>(&address); }

    sockaddr_in address;
    socklen_t length = sizeof address;
};

/// Empty when the peer has closed.
std::string Receive(int from) {
    char bytes[16384];
    const ssize_t length = recv(from, bytes, sizeof bytes, 0);
    return length > 0 ? std::string(bytes, length) : "";
}

bool Send(int to, std::string_view bytes) {
    while (!bytes.empty()) {
        // May take only part of the bytes, hence the loop. The flag turns a broken connection into
        // an error instead of a signal that would end the process.
        const ssize_t sent = send(to, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

/// The request reads "CONNECT host:port HTTP/1.1".
bool AsksForOurHost(std::string_view request) {
    // "CONNECT api.sunnycove.test:443 HTTP/1.1" is cut at the colon and matches. The port asked
    // for is ignored, and a bare "sunnycove.test" does not match, for want of the leading dot.
    return request.starts_with("CONNECT ") && request.substr(0, request.find(':')).ends_with(".sunnycove.test");
}

} // namespace

Tunnel::Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

Tunnel::Tunnel(int targetPort) : targetPort(targetPort), listener(MakeSocket()), stopEvent(eventfd(0, EFD_CLOEXEC)) {
    LoopbackAddress own(0);
    if (stopEvent < 0 || bind(listener, own.Get(), own.length) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, own.Get(), &own.length) != 0) {
        throw std::runtime_error("cannot listen on a loopback port");
    }
    port = ntohs(own.address.sin_port);
    // Started last, when the port and both descriptors are ready for the thread to use.
    acceptor = std::thread(&Tunnel::AcceptConnections, this);
}

Tunnel::~Tunnel() {
    eventfd_write(stopEvent, 1);
    // Returns only after every connection's thread has ended, so the descriptors and `open`
    // outlive their users.
    acceptor.join();
}

void Tunnel::AcceptConnections() const {
    // Each future waits for its thread when it goes.
    std::list<std::future<void>> connections;
    while (WaitForInput(listener) >= 0) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Drops only finished connections, since destroying an unfinished future would block
        // accepting.
        connections.remove_if([](const auto& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        connections.push_back(std::async(std::launch::async, [this, client] { Serve(Descriptor(client)); }));
    }
}

void Tunnel::Serve(const Descriptor& client) const {
    // A peer that has stopped reading must not hold up the shutdown for ever.
    const timeval patience{30, 0};
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

    std::string request;
    while (!request.ends_with("\r\n\r\n")) {
        const std::string more = WaitForInput(client) >= 0 ? Receive(client) : "";
        // Checked before the new bytes are added, so a request holds at most 8192 + 16384 = 24576
        // bytes.
        if (more.empty() || request.size() > kLongestRequest) return;
        request += more;
    }

    const Descriptor target(MakeSocket());
    LoopbackAddress address(targetPort);
    if (!open || !AsksForOurHost(request) || connect(target, address.Get(), address.length) != 0) {
        Send(client, "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
        return;
    }

    Send(client, "HTTP/1.1 200 OK\r\n\r\n");
    // When either side closes or fails, returning closes both.
    for (int from = WaitForInput(client, target); from >= 0; from = WaitForInput(client, target)) {
        const std::string bytes = Receive(from);
        if (bytes.empty() || !Send(from == client ? target : client, bytes)) return;
    }
}

int Tunnel::WaitForInput(int first, int second) const {
    // poll skips a negative descriptor, so a `second` of -1 is never reported.
    pollfd watched[] = {{stopEvent, POLLIN, 0}, {first, POLLIN, 0}, {second, POLLIN, 0}};
    while (poll(watched, std::size(watched), -1) < 0) {
        if (errno != EINTR) return -1;
    }
    if (watched[0].revents) return -1;
    return watched[1].revents ? first : second;
}

} // namespace server
