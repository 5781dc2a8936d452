/*
 * Frames a request and sends it as a single datagram to the peer address kept by the base class,
 * then reads the answer from that same descriptor through the shared message receiver.
 */
#include "net/rpc/UdpClient.h"

#include "net/rpc/Networking.h"
#include "net/rpc/SocketMessages.h"

namespace Json::Rpc {

UdpClient::UdpClient(std::string address, std::uint16_t port) : Client(std::move(address), port) {
    protocol = networking::kUdp;
}

ssize_t UdpClient::Send(const std::string& data) {
    const std::string frame = Frame(data, GetEncapsulatedFormat());
    return ::sendto(descriptor, frame.data(), frame.size(), 0, reinterpret_cast<const sockaddr*>(&peer), peerLength);
}

ssize_t UdpClient::Recv(std::string& data) { return ReceiveMessage(descriptor, GetEncapsulatedFormat(), data); }

} // namespace Json::Rpc
