#pragma once

#include "net/rpc/Server.h"

#include <vector>

namespace Json::Rpc {

/// A JSON-RPC server on a listening TCP socket, answering each message of the clients it has accepted on the same
/// connection.
class TcpServer final : public Server {
public:
    TcpServer(std::string address, std::uint16_t port);
    /// Closes the clients' sockets and its own.
    ~TcpServer() override;

    /// Listens on the bound socket, with a backlog of five.
    bool Listen() const;
    /// Accepts a waiting client into the list.
    bool Accept();
    void WaitMessage(std::uint32_t milliseconds) override;
    bool Recv(int connection) override;
    void Close() override;

    const std::vector<int>& GetClients() const { return clients; }

private:
    void Drop(int client);

    std::vector<int> clients;
};

} // namespace Json::Rpc
