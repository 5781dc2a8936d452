#pragma once

#include "server/Request.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
class SSLServer;
} // namespace httplib

namespace server {

/// Runs a bound server's accepting loop on a thread of its own, and returns once the loop runs: a stop that came sooner
/// would be missed, and the thread would wait for a connection for ever. Throws `std::runtime_error`, the thread ended,
/// when the loop gives up at once. `name` goes into the messages.
std::thread AcceptOnThread(httplib::Server& server, const std::string& name);

class Relay;

/// HTTPS on a loopback port, with byte ranges and compression. The handler runs on a bounded number of threads at once.
///
/// The HTTPS server itself listens on a port of its own, behind a relay on the public port that passes a connection
/// on only once it has said something: idle callers wait there, on one thread, and never hold the server's threads.
class Listener {
public:
    /// Nothing drops the connection.
    using Handler = std::function<std::optional<Reply>(Request)>;

    /// Port 0 picks a free one. Throws `std::runtime_error` when it cannot listen.
    Listener(const std::filesystem::path& certificates, int wantedPort, std::chrono::milliseconds idleTimeout,
             const Handler& handler);
    ~Listener();

    int GetPort() const;
    /// Where the HTTPS server listens, for the proxy, which already keeps idle callers apart.
    int GetServerPort() const { return serverPort; }

    /// The TLS handshakes completed: in full, and those that resumed an earlier session.
    struct Handshakes {
        long full = 0;
        long resumed = 0;
    };
    Handshakes CountHandshakes() const;

private:
    std::unique_ptr<httplib::SSLServer> https;
    int serverPort = 0;
    std::thread acceptor;
    std::unique_ptr<Relay> front;
};

} // namespace server
