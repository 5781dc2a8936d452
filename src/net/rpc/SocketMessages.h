#pragma once

#include "net/rpc/EncapsulatedFormat.h"

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Json::Rpc {

/// The longest message that a socket client or server reads at once.
inline constexpr std::size_t kMessageSize = 1500;

/// A message as it goes on the wire in `format`.
std::string Frame(const std::string& message, EncapsulatedFormat format);

/// Sends all of `data` on a connected socket; false when the connection fails first.
bool SendAll(int descriptor, std::string_view data);

/// Reads one message from `descriptor` into `data`, unframed as `format` says; returns the bytes read, 0 when the peer
/// has closed, -1 on a failure.
ssize_t ReceiveMessage(int descriptor, EncapsulatedFormat format, std::string& data);

} // namespace Json::Rpc
