#pragma once

namespace Json::Rpc {

/// How messages are framed on a socket.
enum class EncapsulatedFormat : int {
    Raw = 0,
    Netstring = 1,
};

} // namespace Json::Rpc
