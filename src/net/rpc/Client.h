#pragma once

#include "net/rpc/EncapsulatedFormat.h"

#include <sys/socket.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>

namespace Json::Rpc {

/// The base of every JSON-RPC client: where its peer is, the socket to it, and how messages to it are framed.
class Client {
public:
    Client() = default;
    Client(std::string address, std::uint16_t port);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    /// Closes the socket if one is open.
    virtual ~Client();

    /// Opens a socket to the peer; false when none could be opened.
    virtual bool Connect();
    /// Receives into `data`; returns the byte count, 0 when the peer has closed, -1 on a failure.
    virtual ssize_t Recv(std::string& data) = 0;
    /// Closes the socket, if open.
    virtual void Close();

    void SetAddress(std::string newAddress) { address = std::move(newAddress); }
    const std::string& GetAddress() const { return address; }
    void SetPort(std::uint16_t newPort) { port = newPort; }
    std::uint16_t GetPort() const { return port; }
    void SetEncapsulatedFormat(EncapsulatedFormat newFormat) { format = newFormat; }
    EncapsulatedFormat GetEncapsulatedFormat() const { return format; }
    /// The open socket's descriptor, -1 while none is open.
    int GetSocket() const { return descriptor; }

protected:
    int descriptor = -1;
    /// The IP protocol number; 0 for a client that opens no socket of its own.
    int protocol = 0;
    sockaddr_storage peer{};
    socklen_t peerLength = 0;

private:
    std::string address;
    std::uint16_t port = 0;
    EncapsulatedFormat format = EncapsulatedFormat::Raw;
};

} // namespace Json::Rpc
