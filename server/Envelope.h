#pragma once

#include "server/Registry.h"

// The JSON-RPC wire format.
namespace server {

bool IsRpcPath(const std::string& path);
/// The "method" of a request body; empty when it has none.
std::string ReadMethodName(const std::string& body);
/// Throws `Refusal` for a malformed request, a bad signature or a signed time far from the server's clock.
RpcCall OpenCall(const Request& request, World& world);

/// What a JSON-RPC reply carries of the world beside its result. Taken while the world is held, it lets the reply be
/// written and signed after the world is let go.
struct ReplyFrame {
    explicit ReplyFrame(const World& world)
        : packageName(world.packageName), reloadCount(world.reloadCount), sessionIsActive(world.sessionIsActive) {}

    std::string packageName;
    int reloadCount;
    bool sessionIsActive;
};

/// The result travels as JSON text inside a string, next to its digest.
Reply MakeResultReply(const std::string& resultText, const ReplyFrame& frame);
inline Reply MakeResultReply(const std::string& resultText, const World& world) {
    return MakeResultReply(resultText, ReplyFrame(world));
}
/// The fixed text that goes out with the code.
const char* ErrorMessage(ErrorCode code);
/// With the detail, when there is one, as the error's "data".
Reply MakeErrorReply(ErrorCode code, const World& world, const std::string& detail = {});

} // namespace server
