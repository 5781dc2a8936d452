#pragma once

#include <atomic>
#include <thread>

namespace server {

/// An HTTPS proxy on loopback that leads every host under "sunnycove.test" to one local port, and no other anywhere.
/// It lets the game keep fixed addresses, in its settings and in its saved files, while the server's port changes.
class Tunnel {
public:
    /// Throws `std::runtime_error` when it cannot listen.
    explicit Tunnel(int targetPort);
    ~Tunnel();

    int GetPort() const { return port; }
    /// While closed, every new connection is refused.
    void SetOpen(bool isOpen) { open = isOpen; }

private:
    class Descriptor {
    public:
        explicit Descriptor(int number) : number(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        operator int() const { return number; }

    private:
        int number;
    };

    void AcceptConnections() const;
    void Serve(const Descriptor& client) const;
    /// One of the sockets that can be read, or -1 once the tunnel is stopping.
    int WaitForInput(int first, int second = -1) const;

    const int targetPort;
    int port = 0;
    std::atomic<bool> open = true;
    const Descriptor listener;
    const Descriptor stopEvent;
    std::thread acceptor;
};

} // namespace server
