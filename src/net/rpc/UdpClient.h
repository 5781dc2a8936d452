#pragma once

#include "net/rpc/Client.h"

namespace Json::Rpc {

/// A JSON-RPC client sending datagrams to its peer.
class UdpClient final : public Client {
public:
    UdpClient(std::string address, std::uint16_t port);

    /// Sends a request in one datagram, framed as the format says; returns the bytes sent, -1 on a failure.
    ssize_t Send(const std::string& data);
    /// Receives one datagram of an answer and returns its size. A netstring frame is unwrapped, and throws
    /// `netstring::NetstringException` when it is malformed.
    ssize_t Recv(std::string& data) override;
};

} // namespace Json::Rpc
