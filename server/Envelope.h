#pragma once

#include "server/Registry.h"

// The JSON-RPC wire format.
namespace server {

bool IsRpcPath(const std::string& path);
/// The "method" of a request body; empty when it has none.
std::string ReadMethodName(const std::string& body);
/// Throws `Refusal` for a malformed request or a bad signature.
RpcCall OpenCall(const Request& request, World& world);

/// The result travels as JSON text inside a string, next to its digest.
Reply MakeResultReply(const std::string& resultText, const World& world);
Reply MakeErrorReply(const std::string& message, const World& world);

} // namespace server
