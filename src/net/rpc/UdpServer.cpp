/*
 * Waits for a datagram, has the base class answer it, and sends the reply from the same socket to
 * the address it came from. WaitMessage takes at most one datagram per call, so a queue of three
 * needs three calls.
 */
#include "net/rpc/UdpServer.h"

#include "net/rpc/Networking.h"
#include "net/rpc/SocketMessages.h"

#include <poll.h>
#include <sys/socket.h>

#include <iostream>

namespace Json::Rpc {

UdpServer::UdpServer(std::string address, std::uint16_t port) : Server(networking::kUdp, std::move(address), port) {}

void UdpServer::WaitMessage(std::uint32_t milliseconds) {
    if (descriptor == -1) return;
    // A timeout above the range of int turns negative in the cast, and poll then waits without a
    // limit.
    pollfd watched{descriptor, POLLIN, 0};
    if (::poll(&watched, 1, static_cast<int>(milliseconds)) > 0) Recv(descriptor);
}

bool UdpServer::Recv(int socket) {
    char buffer[kMessageSize];
    sockaddr_storage sender{};
    socklen_t senderLength = sizeof sender;
    const ssize_t received =
        ::recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&sender), &senderLength);
    if (received < 0) {
        std::cerr << "Error while receiving" << '\n';
        return false;
    }

    const std::string reply = Answer({buffer, static_cast<std::size_t>(received)});
    // JSON-RPC notifications get no response, so an empty reply counts as success.
    if (reply.empty()) return true;
    const ssize_t sent =
        ::sendto(socket, reply.data(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&sender), senderLength);
    if (sent == static_cast<ssize_t>(reply.size())) return true;
    std::cerr << "Error while sending" << '\n';
    return false;
}

} // namespace Json::Rpc
