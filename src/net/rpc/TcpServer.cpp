/*
 * Serves many TCP connections on the caller's thread. After `Bind` and `Listen`, each
 * `WaitMessage` call polls the listening socket and the accepted connections together, takes in a
 * new one and lets `Recv` answer those with something to read. `clients` owns the accepted
 * descriptors until they are dropped or the server closes.
 */
#include "net/rpc/TcpServer.h"

#include "net/rpc/Networking.h"
#include "net/rpc/SocketMessages.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace Json::Rpc {
namespace {

constexpr int kBacklog = 5;

} // namespace

TcpServer::TcpServer(std::string address, std::uint16_t port) : Server(networking::kTcp, std::move(address), port) {}

TcpServer::~TcpServer() {
    // The listening socket is left to the base destructor, which runs afterwards.
    for (const int client : clients) ::close(client);
}

bool TcpServer::Listen() const { return descriptor != -1 && ::listen(descriptor, kBacklog) == 0; }

bool TcpServer::Accept() {
    const int client = ::accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    if (client == -1) return false;
    clients.push_back(client);
    return true;
}

void TcpServer::WaitMessage(std::uint32_t milliseconds) {
    if (descriptor == -1) return;
    // The listening socket must stay first: the code below treats the front entry as it and the
    // rest as clients.
    std::vector<pollfd> watched{{descriptor, POLLIN, 0}};
    for (const int client : clients) watched.push_back({client, POLLIN, 0});
    // A timeout and a failed poll, such as one interrupted by a signal, both end the call with
    // nothing read.
    if (::poll(watched.data(), watched.size(), static_cast<int>(milliseconds)) <= 0) return;

    // The new connection is not in `watched`, so it is first polled by the next call.
    if (watched.front().revents & POLLIN) Accept();
    for (auto entry = watched.begin() + 1; entry != watched.end(); ++entry) {
        // Hang-ups and errors are reported unasked, and `Recv` has to see them too, or a dead
        // connection would wake every poll. `Drop` changes `clients`, not the list walked here.
        if (entry->revents != 0 && !Recv(entry->fd)) Drop(entry->fd);
    }
}

bool TcpServer::Recv(int client) {
    char buffer[kMessageSize];
    const ssize_t received = ::recv(client, buffer, sizeof buffer, 0);
    if (received < 0) {
        std::cerr << "Error while receiving" << '\n';
        return false;
    }
    if (received == 0) return false;

    const std::string reply = Answer({buffer, static_cast<std::size_t>(received)});
    // A message that asks for no answer keeps its connection.
    if (reply.empty() || SendAll(client, reply)) return true;
    std::cerr << "Error while sending data: " << std::strerror(errno) << '\n';
    return false;
}

void TcpServer::Close() {
    for (const int client : clients) ::close(client);
    clients.clear();
    Server::Close();
}

void TcpServer::Drop(int client) {
    ::close(client);
    std::erase(clients, client);
}

} // namespace Json::Rpc
