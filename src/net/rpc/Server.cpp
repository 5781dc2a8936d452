/*
 * Holds the bound socket and turns a received message into the reply to send: it unframes the
 * request, lets the handler process it and frames the result. Derived servers do the reading and
 * sending, and call `Answer` in between. A descriptor of -1 means that no socket is open.
 */
#include "net/rpc/Server.h"

#include "net/rpc/CallbackMethod.h"
#include "net/rpc/Handler.h"
#include "net/rpc/Netstring.h"
#include "net/rpc/Networking.h"
#include "net/rpc/SocketMessages.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <iostream>

namespace Json::Rpc {
namespace {

std::uint16_t PortOf(const sockaddr_storage& address) {
    // The port lies in network byte order in both families; any family but IPv6 is read as IPv4.
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

} // namespace

Server::Server(int protocol, std::string address, std::uint16_t port)
    : protocol(protocol), address(std::move(address)), port(port), handler(std::make_unique<Handler>()) {}

Server::~Server() {
    // A virtual call would not reach a derived `Close` from here, so derived classes release their
    // own descriptors.
    if (descriptor != -1) ::close(descriptor);
}

bool Server::Bind() {
    // Named with its class, so an override does not run: binding a `TcpServer` again leaves its
    // accepted connections open.
    Server::Close();
    sockaddr_storage local{};
    descriptor = networking::bind(protocol, address, port, &local);
    if (descriptor == -1) return false;
    // After a bind to port 0 this holds the port chosen, so a later `Bind` asks for that same one.
    port = PortOf(local);
    return true;
}

void Server::Close() {
    if (descriptor != -1) ::close(descriptor);
    descriptor = -1;
}

void Server::AddMethod(std::unique_ptr<CallbackMethod> method) { handler->AddMethod(std::move(method)); }

void Server::DeleteMethod(const std::string& name) { handler->DeleteMethod(name); }

std::string Server::Answer(std::string_view message) {
    const bool framed = format == EncapsulatedFormat::Netstring;
    std::string request;
    try {
        request = framed ? netstring::decode(message) : std::string(message);
    } catch (const netstring::NetstringException& error) {
        // Left empty, the request is answered as unreadable, which tells the peer as much.
        std::cerr << error.what() << '\n';
    }
    const std::string reply = handler->Process(request);
    // An empty reply stays unframed: as a netstring it would become "0:," and be sent.
    return reply.empty() ? reply : Frame(reply, format);
}

} // namespace Json::Rpc
