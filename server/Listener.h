#pragma once

#include "server/Request.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace server {

/// HTTPS on a loopback port, with byte ranges and compression. The handler runs on several threads at once.
class Listener {
public:
    /// Nothing drops the connection.
    using Handler = std::function<std::optional<Reply>(Request)>;

    /// Port 0 picks a free one. Throws `std::runtime_error` when it cannot listen.
    Listener(const std::filesystem::path& certificates, int wantedPort, const Handler& handler);
    ~Listener();

    int GetPort() const { return port; }

private:
    std::unique_ptr<httplib::SSLServer> https;
    int port = 0;
    std::thread acceptor;
    /// Set once the server no longer accepts connections.
    std::atomic<bool> stopped = false;
};

} // namespace server
