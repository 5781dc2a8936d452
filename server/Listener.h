#pragma once

#include "server/Request.h"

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

/// HTTPS on a loopback port, with byte ranges and compression. The handler runs on several threads at once.
class Listener {
public:
    /// Nothing drops the connection.
    using Handler = std::function<std::optional<Reply>(Request)>;

    /// Port 0 picks a free one. Throws `std::runtime_error` when it cannot listen.
    Listener(const std::filesystem::path& certificates, int wantedPort, const Handler& handler);
    ~Listener();

    int GetPort() const { return port; }

    /// The TLS handshakes completed: in full, and those that resumed an earlier session.
    struct Handshakes {
        long full = 0;
        long resumed = 0;
    };
    Handshakes CountHandshakes() const;

private:
    std::unique_ptr<httplib::SSLServer> https;
    int port = 0;
    std::thread acceptor;
};

} // namespace server
