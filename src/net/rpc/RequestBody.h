#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velisto {

struct RequestSigning {
    std::string secret;
    /// The server's, in Unix seconds.
    std::int64_t time = 0;
};

/// A method key without its "|suffix".
std::string GetMethodName(const std::string& methodKey);

/// The JSON-RPC request of a call, with its parameters typed, and signed if asked, as `JSONRPCClient` describes.
std::string MakeRequestBody(const std::string& methodKey, const std::vector<std::string>& parameters,
                            const std::optional<RequestSigning>& signing = {});

} // namespace velisto
