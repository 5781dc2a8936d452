#pragma once

#include "server/Request.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace server {

/// HTTPS on a loopback port, and a proxy on another that leads the game's fixed host names to it.
///
/// A few threads of its own carry every connection: they take the TLS handshake, read each request whole, and send
/// each reply, so that a slow or silent client holds no thread. Only a request that has come in whole, head and body,
/// goes on to the threads that run the handler. Each request, and before the first the proxy's CONNECT and the
/// handshake, must come whole within the request timeout from when the connection begins to wait for it, and a reply
/// must keep moving as fast: a connection that misses either is closed. Nothing but these two ports reaches the
/// server.
///
/// The proxy reads "CONNECT host:port HTTP/1.1" and leads only hosts under "sunnycove.test" on, and no other anywhere:
/// the game keeps fixed addresses, in its settings and in its saved files, while the server's port changes.
class Listener {
public:
    /// Runs on one of the handler threads. Nothing drops the connection.
    using Handler = std::function<std::optional<Reply>(Request)>;

    /// Port 0 picks a free one. Throws `std::runtime_error` when it cannot listen.
    Listener(const std::filesystem::path& certificates, int wantedPort, std::chrono::milliseconds requestTimeout,
             Handler handler);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    int GetPort() const;
    int GetProxyPort() const;
    /// While closed, the proxy refuses every new connection.
    void SetProxyOpen(bool open);

    /// The TLS handshakes completed: in full, and those that resumed an earlier session.
    struct Handshakes {
        long full = 0;
        long resumed = 0;
    };
    Handshakes CountHandshakes() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

} // namespace server
