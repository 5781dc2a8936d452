/*
 * Gives handlers checked access to a call's parameters and finds the handler of an HTTP path. The
 * accessors build on Param and throw a Refusal on a wrong type, so a handler can use their results
 * directly. REST handlers are wrapped in a route that checks the token and parses the body first.
 */
#include "server/Registry.h"

#include "server/ForgottenPlayers.h"

#include <optional>

namespace server {

// An index past the end gives the shared null value, so the accessors built on this need no bounds
// check of their own.
const Json::Value& RpcCall::Param(std::size_t index) const {
    return index < params.size() ? params[index] : Json::Value::nullSingleton();
}

namespace {

std::optional<std::string> TextOf(const Json::Value& value) {
    if (value.isString()) return value.asString();
    // A number becomes its JSON spelling: 42 gives "42". Booleans, null, arrays and objects give
    // no text.
    if (value.isNumeric()) return WriteJson(value);
    return std::nullopt;
}

std::string ParameterName(std::size_t index) { return "parameter " + std::to_string(index); }

} // namespace

Refusal WrongParameter(const std::string& parameter, const char* expected) {
    const std::string reason = parameter + " must be " + expected;
    // The reason is passed twice: once for the log, once as the detail that the caller may see.
    return Refusal(reason, ErrorCode::InvalidParams, reason);
}

std::string RpcCall::Text(std::size_t index) const {
    if (std::optional<std::string> text = TextOf(Param(index))) return *text;
    throw WrongParameter(ParameterName(index), "a text");
}

const Json::Value& RpcCall::Object(std::size_t index) const {
    const Json::Value& value = Param(index);
    if (!value.isObject()) throw WrongParameter(ParameterName(index), "an object");
    return value;
}

std::string RpcCall::MemberText(std::size_t index, const char* member) const {
    const Json::Value& value = Object(index)[member];
    if (value.isNull()) return {};
    if (std::optional<std::string> text = TextOf(value)) return *text;
    throw WrongParameter(ParameterName(index) + " member " + member, "a text");
}

const Json::Value& RpcCall::Signed(std::size_t index) const {
    // Tests against isSigned, which may be shorter than params; an index beyond it counts as
    // unsigned.
    if (index < isSigned.size() && isSigned[index]) return params[index];
    throw Refusal("parameter " + std::to_string(index) + " must be signed");
}

const std::string& RpcCall::Signature(std::size_t index) const {
    // Called only for its refusal, which must come before signatures is indexed.
    Signed(index);
    return signatures[index];
}

const Registry::Route* Registry::FindRoute(const std::string& path) const {
    if (const auto exact = routes.find(path); exact != routes.end()) return &exact->second;
    const std::size_t secondSlash = path.find('/', 1);
    if (!path.starts_with('/') || secondSlash == std::string::npos) return nullptr;
    const auto any = routes.find("/*" + path.substr(secondSlash));
    return any != routes.end() ? &any->second : nullptr;
}

void Registry::AddRestMethod(const std::string& path, RestMethod handler) {
    AddRoute(path, [handler = std::move(handler)](const Request& request, World& world) -> Reply {
        // The token is compared before the body is parsed, so a caller without it learns nothing
        // about its body.
        if (request.Header("authorization") != "Bearer " + world.restToken) return {R"({"error":"bad token"})", 401};
        // An empty body counts as an empty object.
        const std::optional<Json::Value> body = request.body.empty() ? MakeObject() : ParseJson(request.body);
        if (!body) throw Refusal("the body is not JSON", ErrorCode::InvalidRequest);
        RefuseForgottenPlayers(world, {*body});
        return {WriteJson(handler(*body, world))};
    });
}

} // namespace server
