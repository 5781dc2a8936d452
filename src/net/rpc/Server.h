#pragma once

#include "net/rpc/EncapsulatedFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Json::Rpc {

class CallbackMethod;
class Handler;

/// A JSON-RPC server on a socket of its own: it reads requests, has its handler answer them and sends the answers back.
class Server {
public:
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    /// Closes the socket if one is open.
    virtual ~Server();

    /// Opens the socket, bound to the address (any when empty) and the port (a free one when 0, which `GetPort` then
    /// gives), with address reuse on.
    virtual bool Bind();
    /// Waits up to `milliseconds` for messages, and answers those that arrive.
    virtual void WaitMessage(std::uint32_t milliseconds) = 0;
    /// Reads one message from `connection` and answers it; false when the descriptor is to be given up.
    virtual bool Recv(int connection) = 0;
    virtual void Close();

    /// A method of a name already registered replaces it.
    void AddMethod(std::unique_ptr<CallbackMethod> method);
    void DeleteMethod(const std::string& name);

    const std::string& GetAddress() const { return address; }
    std::uint16_t GetPort() const { return port; }
    void SetEncapsulatedFormat(EncapsulatedFormat newFormat) { format = newFormat; }
    EncapsulatedFormat GetEncapsulatedFormat() const { return format; }
    int GetSocket() const { return descriptor; }

protected:
    Server(int protocol, std::string address, std::uint16_t port);

    /// The framed answer to a received message; empty when it asks for none.
    std::string Answer(std::string_view message);

    int descriptor = -1;

private:
    int protocol = 0;
    std::string address;
    std::uint16_t port = 0;
    EncapsulatedFormat format = EncapsulatedFormat::Raw;
    std::unique_ptr<Handler> handler;
};

} // namespace Json::Rpc
