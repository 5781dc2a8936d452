#include "server/Registry.h"

namespace server {

const Json::Value& RpcCall::Param(std::size_t index) const {
    return index < params.size() ? params[index] : Json::Value::nullSingleton();
}

std::string RpcCall::Text(std::size_t index) const {
    const Json::Value& value = Param(index);
    if (value.isString()) return value.asString();
    if (value.isNumeric()) return WriteJson(value);
    throw Refusal("parameter " + std::to_string(index) + " must be a text");
}

const Json::Value& RpcCall::Signed(std::size_t index) const {
    if (index < isSigned.size() && isSigned[index]) return params[index];
    throw Refusal("parameter " + std::to_string(index) + " must be signed");
}

const std::string& RpcCall::Signature(std::size_t index) const {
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
        if (request.Header("authorization") != "Bearer " + world.restToken) return {R"({"error":"bad token"})", 401};
        const std::optional<Json::Value> body = request.body.empty() ? MakeObject() : ParseJson(request.body);
        if (!body) throw Refusal("the body is not JSON", ErrorCode::InvalidRequest);
        return {WriteJson(handler(*body, world))};
    });
}

} // namespace server
