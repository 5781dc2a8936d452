#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <string>
#include <thread>

namespace server {

/// Carries loopback connections on to a local port, all of them on one thread of its own. A connection reaches the port
/// only once its caller has sent something, and one that has sent nothing is closed after the idle timeout: a caller
/// that opens connections and keeps quiet holds no thread, and takes none of the port's from the others. Once a
/// connection has reached the port, that port's own timeouts apply, so that a reply that is slow in coming is not cut.
///
/// As a proxy, it first reads "CONNECT host:port HTTP/1.1" and leads only hosts under "sunnycove.test" on, and no other
/// anywhere: the game keeps fixed addresses, in its settings and in its saved files, while the server's port changes.
class Relay {
public:
    enum class Kind {
        Plain,
        Proxy,
    };

    /// Port 0 picks a free one. Throws `std::runtime_error` when it cannot listen.
    Relay(Kind kind, int wantedPort, int targetPort, std::chrono::milliseconds idleTimeout);
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    ~Relay();

    int GetPort() const { return port; }
    /// While closed, a proxy refuses every new connection.
    void SetOpen(bool isOpen) { open = isOpen; }

private:
    struct Connection;
    using Clock = std::chrono::steady_clock;

    void Run();
    /// How long the thread may wait for the next connection to fall idle; -1 for ever.
    int PollTimeout(Clock::time_point now) const;
    void Accept(Clock::time_point now);
    /// False once the connection is done with.
    bool Serve(Connection& connection, short clientEvents, short targetEvents, Clock::time_point now);
    bool AnswerConnect(Connection& connection);
    bool ConnectTarget(Connection& connection);

    const Kind kind;
    const int targetPort;
    const std::chrono::milliseconds idleTimeout;
    int port = 0;
    std::atomic<bool> open = true;
    int listener = -1;
    int stopEvent = -1;
    std::list<Connection> connections;
    std::thread thread;
};

} // namespace server
