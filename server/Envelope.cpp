/*
 * Unpacks JSON-RPC requests and wraps replies. OpenCall checks the envelope and passes each
 * parameter to AddParameter, which verifies and strips a signature where there is one; the call's
 * `params`, `isSigned` and `signatures` stay in step, one entry for each parameter. Results and
 * errors both leave through Wrap, which adds what the frame kept of the world.
 */
#include "server/Envelope.h"

#include "server/Digests.h"

#include <charconv>

namespace server {
namespace {

// Goes out with every reply; the request's own id is not read.
constexpr int kRequestId = 2;
constexpr std::size_t kDigestLength = 32;
/// The client signs with its copy of the server's clock, which drifts by little more than a device's clock before it
/// has been set once.
constexpr std::int64_t kSignedTimeTolerance = 24 * 60 * 60;

/// "PAYLOAD|TIME|DIGEST" gives the length of the payload.
std::optional<std::size_t> FindSignature(const std::string& text) {
    // Searched from the end, so the payload may hold bars itself: {"a":"x|y"}|1700|DIGEST gives
    // 11. Text of another form counts as unsigned and is not refused here.
    const std::size_t digestBar = text.rfind('|');
    if (digestBar == std::string::npos || digestBar == 0 || text.size() - digestBar - 1 != kDigestLength) return {};
    const std::size_t timeBar = text.find_last_not_of("-0123456789", digestBar - 1);
    if (timeBar == std::string::npos || text[timeBar] != '|') return {};
    return timeBar;
}

/// A signature stays good for a while, so that a lost reply can be retried; the bookings answer the repeats.
void CheckSignedTime(std::string_view digits, const World& world) {
    std::int64_t time = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    // The whole text must be one positive number: an empty time, "12-3" or one too large for 64
    // bits is refused.
    if (error != std::errc() || end != digits.data() + digits.size() || time <= 0) {
        throw Refusal("a signed time of \"" + std::string(digits) + "\"");
    }
    // Both ends are included: at 1000000, times from 913600 to 1086400 pass.
    if (time < world.Now() - kSignedTimeTolerance || time > world.Now() + kSignedTimeTolerance) {
        throw Refusal("a signed time of " + std::to_string(time) + " at " + std::to_string(world.Now()));
    }
}

void AddParameter(RpcCall& call, const Json::Value& parameter) {
    const std::string text = parameter.isString() ? parameter.asString() : "";
    const std::optional<std::size_t> payloadLength = FindSignature(text);
    call.isSigned.push_back(payloadLength.has_value());
    if (!payloadLength) {
        call.signatures.emplace_back();
        return call.params.push_back(parameter);
    }

    // Keeps the bar after the time, as the digest covers "PAYLOAD|TIME|" followed by the secret.
    const std::string stamped = text.substr(0, text.size() - kDigestLength);
    const std::string digest = text.substr(stamped.size());
    if (digest != Md5(stamped + call.world.Setting("socialAppSecret"))) throw Refusal("bad signature");
    // With a payload of 11 and the time 1700, `stamped` has 17 characters: the time starts at 12
    // and is 17 - 11 - 2 = 4 long.
    CheckSignedTime(std::string_view(stamped).substr(*payloadLength + 1, stamped.size() - *payloadLength - 2),
                    call.world);
    const std::optional<Json::Value> payload = ParseJson(text.substr(0, *payloadLength));
    if (!payload) throw Refusal("a signed parameter is not JSON", ErrorCode::InvalidRequest);
    call.params.push_back(*payload);
    call.signatures.push_back(digest);
}

Reply Wrap(Json::Value reply, const ReplyFrame& frame) {
    reply["jsonrpc"] = "2.0";
    reply["id"] = kRequestId;
    reply["reloadCount"] = frame.reloadCount;
    reply["isNewSession"] = frame.sessionIsActive;
    return {WriteJson(reply)};
}

} // namespace

// Compared whole, so a path without the closing slash is no RPC path.
bool IsRpcPath(const std::string& path) { return path == "/jsonrpc/v5/" || path == "/jsonrpc/v1/"; }

std::string ReadMethodName(const std::string& body) {
    const Json::Value envelope = ParseJson(body).value_or(Json::Value());
    // The object test comes first, as JsonCpp does not allow a member look-up on an array or a
    // text.
    return envelope.isObject() && envelope["method"].isString() ? envelope["method"].asString() : "";
}

RpcCall OpenCall(const Request& request, World& world) {
    const Json::Value envelope = ParseJson(request.body).value_or(Json::Value());
    if (!envelope.isObject() || envelope["jsonrpc"] != "2.0" || !envelope["params"].isArray()) {
        throw Refusal("not a JSON-RPC request", ErrorCode::InvalidRequest);
    }
    RpcCall call{request, world};
    for (const Json::Value& parameter : envelope["params"]) AddParameter(call, parameter);
    // Drops one closing null, from all three lists: ["a", null, null] leaves ["a", null].
    if (!call.params.empty() && call.params.back().isNull()) {
        call.params.pop_back();
        call.isSigned.pop_back();
        call.signatures.pop_back();
    }
    return call;
}

Reply MakeResultReply(const std::string& resultText, const ReplyFrame& frame) {
    // The digest covers this exact text, so the text must go out unchanged.
    return Wrap(MakeObject({{"result", resultText}, {"hashKey", ReplyDigest(resultText, frame.packageName)}}), frame);
}

const char* ErrorMessage(ErrorCode code) {
    switch (code) {
    case ErrorCode::Refused: return "refused";
    case ErrorCode::InvalidRequest: return "invalid request";
    case ErrorCode::UnknownMethod: return "unknown method";
    case ErrorCode::InvalidParams: return "invalid params";
    case ErrorCode::Internal: break;
    }
    return "internal error";
}

// Reads the world, so it is called while the world is held.
Reply MakeErrorReply(ErrorCode code, const World& world, const std::string& detail) {
    Json::Value error = MakeObject({{"code", static_cast<int>(code)}, {"message", ErrorMessage(code)}});
    if (!detail.empty()) error["data"] = detail;
    return Wrap(MakeObject({{"error", error}}), ReplyFrame(world));
}

} // namespace server
