#include "server/Envelope.h"

#include "server/Digests.h"

namespace server {
namespace {

constexpr int kRequestId = 2;
constexpr int kServerErrorCode = -32000;
constexpr std::size_t kDigestLength = 32;

/// "PAYLOAD|TIME|DIGEST" gives the length of the payload.
std::optional<std::size_t> FindSignature(const std::string& text) {
    const std::size_t digestBar = text.rfind('|');
    if (digestBar == std::string::npos || digestBar == 0 || text.size() - digestBar - 1 != kDigestLength) return {};
    const std::size_t timeBar = text.find_last_not_of("-0123456789", digestBar - 1);
    if (timeBar == std::string::npos || text[timeBar] != '|') return {};
    return timeBar;
}

void AddParameter(RpcCall& call, const Json::Value& parameter) {
    const std::string text = parameter.isString() ? parameter.asString() : "";
    const std::optional<std::size_t> payloadLength = FindSignature(text);
    call.isSigned.push_back(payloadLength.has_value());
    if (!payloadLength) return call.params.push_back(parameter);

    const std::string stamped = text.substr(0, text.size() - kDigestLength);
    if (!text.ends_with(Md5(stamped + call.world.Setting("socialAppSecret")))) throw Refusal("bad signature");
    const std::optional<Json::Value> payload = ParseJson(text.substr(0, *payloadLength));
    if (!payload) throw Refusal("a signed parameter is not JSON");
    call.params.push_back(*payload);
}

Reply Wrap(Json::Value reply, const World& world) {
    reply["jsonrpc"] = "2.0";
    reply["id"] = kRequestId;
    reply["reloadCount"] = world.reloadCount;
    reply["isNewSession"] = world.sessionIsActive;
    return {WriteJson(reply)};
}

} // namespace

bool IsRpcPath(const std::string& path) { return path == "/jsonrpc/v5/" || path == "/jsonrpc/v1/"; }

std::string ReadMethodName(const std::string& body) {
    const Json::Value envelope = ParseJson(body).value_or(Json::Value());
    return envelope.isObject() && envelope["method"].isString() ? envelope["method"].asString() : "";
}

RpcCall OpenCall(const Request& request, World& world) {
    const Json::Value envelope = ParseJson(request.body).value_or(Json::Value());
    if (!envelope.isObject() || envelope["jsonrpc"] != "2.0" || !envelope["params"].isArray()) {
        throw Refusal("not a JSON-RPC request");
    }
    RpcCall call{request, world};
    for (const Json::Value& parameter : envelope["params"]) AddParameter(call, parameter);
    if (!call.params.empty() && call.params.back().isNull()) {
        call.params.pop_back();
        call.isSigned.pop_back();
    }
    return call;
}

Reply MakeResultReply(const std::string& resultText, const World& world) {
    return Wrap(MakeObject({{"result", resultText}, {"hashKey", ReplyDigest(resultText, world.packageName)}}), world);
}

Reply MakeErrorReply(const std::string& message, const World& world) {
    return Wrap(MakeObject({{"error", MakeObject({{"code", kServerErrorCode}, {"message", message}})}}), world);
}

} // namespace server
