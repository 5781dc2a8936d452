#pragma once

#include "net/rpc/Server.h"

namespace Json::Rpc {

/// A JSON-RPC server on a UDP socket, answering each datagram to its sender.
class UdpServer final : public Server {
public:
    UdpServer(std::string address, std::uint16_t port);

    void WaitMessage(std::uint32_t milliseconds) override;
    bool Recv(int connection) override;
};

} // namespace Json::Rpc
