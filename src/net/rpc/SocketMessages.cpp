/*
 * Carries messages over sockets for both clients and servers, adding or removing the netstring
 * frame where the format asks for it.
 */
#include "net/rpc/SocketMessages.h"

#include "net/rpc/Netstring.h"

#include <sys/socket.h>

#include <cerrno>

namespace Json::Rpc {

std::string Frame(const std::string& message, EncapsulatedFormat format) {
    return format == EncapsulatedFormat::Netstring ? netstring::encode(message) : message;
}

bool SendAll(int descriptor, std::string_view data) {
    while (!data.empty()) {
        // May take only part of the data, so the loop goes on with the rest. `MSG_NOSIGNAL` makes
        // a closed peer an error here, where SIGPIPE would end the process.
        const ssize_t sent = ::send(descriptor, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

ssize_t ReceiveMessage(int descriptor, EncapsulatedFormat format, std::string& data) {
    char buffer[kMessageSize];
    const ssize_t received = ::recv(descriptor, buffer, sizeof buffer, 0);
    // Cleared first, so that the caller finds no earlier message after a failure, a close or a
    // throw from `decode`.
    data.clear();
    if (received <= 0) return received;
    const std::string_view message(buffer, static_cast<std::size_t>(received));
    data = format == EncapsulatedFormat::Netstring ? netstring::decode(message) : std::string(message);
    return received;
}

} // namespace Json::Rpc
