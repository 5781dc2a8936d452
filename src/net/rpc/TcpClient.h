#pragma once

#include "net/rpc/Client.h"

namespace Json::Rpc {

/// A JSON-RPC client on a TCP connection.
class TcpClient final : public Client {
public:
    TcpClient(std::string address, std::uint16_t port);

    /// Sends a request, framed as the format says; returns the bytes sent, -1 on a failure.
    ssize_t Send(const std::string& data);
    /// Receives up to one message's worth of an answer and returns the bytes read. A netstring frame is unwrapped,
    /// and throws `netstring::NetstringException` when it is malformed.
    ssize_t Recv(std::string& data) override;
};

} // namespace Json::Rpc
