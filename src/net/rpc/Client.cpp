/*
 * Opens and closes the one socket a client holds, with descriptor -1 standing for none.
 */
#include "net/rpc/Client.h"

#include "net/rpc/Networking.h"

#include <unistd.h>

namespace Json::Rpc {

Client::Client(std::string address, std::uint16_t port) : address(std::move(address)), port(port) {}

Client::~Client() {
    if (descriptor != -1) ::close(descriptor);
}

bool Client::Connect() {
    // Qualified, so an override of Close in a derived class is not run.
    Client::Close();
    descriptor = networking::connect(protocol, address, port, &peer, &peerLength);
    return descriptor != -1;
}

void Client::Close() {
    if (descriptor != -1) ::close(descriptor);
    descriptor = -1;
}

} // namespace Json::Rpc
