/*
 * Sends and receives JSON-RPC messages over the descriptor kept by the base class, leaving framing
 * and socket calls to the shared helpers.
 */
#include "net/rpc/TcpClient.h"

#include "net/rpc/Networking.h"
#include "net/rpc/SocketMessages.h"

namespace Json::Rpc {

TcpClient::TcpClient(std::string address, std::uint16_t port) : Client(std::move(address), port) {
    protocol = networking::kTcp;
}

ssize_t TcpClient::Send(const std::string& data) {
    const std::string frame = Frame(data, GetEncapsulatedFormat());
    // The count includes the frame: "hello" as a netstring is "5:hello,", so 8.
    return SendAll(descriptor, frame) ? static_cast<ssize_t>(frame.size()) : -1;
}

ssize_t TcpClient::Recv(std::string& data) { return ReceiveMessage(descriptor, GetEncapsulatedFormat(), data); }

} // namespace Json::Rpc
