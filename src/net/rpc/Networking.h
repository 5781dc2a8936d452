#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>

/// The sockets under the JSON-RPC clients and servers.
namespace networking {

/// IP protocol numbers, as the socket clients and servers name their transport.
inline constexpr int kTcp = 6;
inline constexpr int kUdp = 17;

/// Readies the network for use; always true here, where nothing has to be started.
bool init();
/// Undoes `init`; nothing to undo here.
void cleanup();

/// Opens a socket to the first usable address of `address` and `port`: a connected stream for TCP, an unconnected
/// datagram socket for UDP. Fills `peer` and `length` with the peer's address. -1 when none works, and at once for an
/// empty address or a port of 0.
int connect(int protocol, const std::string& address, std::uint16_t port, sockaddr_storage* peer, socklen_t* length);

/// Opens a socket bound to the first usable address of `address` (any address when empty) and `port` (a free one when
/// 0), with address reuse on. Fills `local` and `length`, when given, with the address that it is bound to. -1 when
/// none works.
int bind(int protocol, const std::string& address, std::uint16_t port, sockaddr_storage* local = nullptr,
         socklen_t* length = nullptr);

} // namespace networking
