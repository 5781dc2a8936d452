/*
 * Turns request text into answers: the text is parsed once, each request in it is checked and
 * handed to the method registered under its name, and the answers are gathered into one value.
 * Text that does not parse becomes an error answer. The handler owns its methods, and its own
 * listing method is registered among them like any other.
 */
#include "net/rpc/Handler.h"

#include "net/rpc/CallbackMethod.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>

namespace Json::Rpc {
namespace {

constexpr const char* kVersion = "2.0";
constexpr const char* kDescribe = "system.describe";
constexpr const char* kNotARequest = "Invalid JSON-RPC request.";

bool Parse(const std::string& text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = false;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
}

// Null passes, and so does an absent id, which reads as null.
bool IsId(const Json::Value& id) { return !id.isArray() && !id.isObject(); }

// `request` must stay const: jsoncpp's const lookup gives null for an absent member, while the
// non-const one would insert it and make a notification look as if it had an id. The object test
// comes first because looking up a name in an array or a number is an error in jsoncpp.
bool IsRequest(const Json::Value& request) {
    return request.isObject() && request["jsonrpc"].isString() && request["jsonrpc"].asString() == kVersion &&
           IsId(request["id"]) && request["method"].isString();
}

/// The id to answer a request with that could not be taken as one.
Json::Value IdOf(const Json::Value& request) {
    return request.isObject() && IsId(request["id"]) ? request["id"] : Json::Value();
}

Json::Value Envelope(const Json::Value& id) {
    Json::Value response(Json::objectValue);
    response["jsonrpc"] = kVersion;
    response["id"] = id;
    return response;
}

} // namespace

Handler::Handler() {
    Json::Value description(Json::objectValue);
    description["description"] = "List the RPC methods available";
    description["parameters"] = Json::Value();
    description["returns"] = "Object that contains description of all methods registered";
    // The entry points back to the handler that owns it, so it cannot outlive its target; a copied
    // handler would break that.
    AddMethod(std::make_unique<RpcMethod<Handler>>(*this, &Handler::Describe, kDescribe, description));
}

Handler::~Handler() = default;

void Handler::AddMethod(std::unique_ptr<CallbackMethod> method) {
    // Keeps names unique, so Find has at most one match.
    DeleteMethod(method->GetName());
    methods.push_back(std::move(method));
}

void Handler::DeleteMethod(const std::string& name) {
    std::erase_if(methods, [&](const auto& method) { return method->GetName() == name; });
}

bool Handler::Process(const std::string& text, Json::Value& response) {
    Json::Value root;
    if (!Parse(text, root)) {
        response = MakeError(kParseError, "Parse error.", Json::Value());
        return true;
    }
    if (!root.isArray()) return Answer(root, response);
    // An empty batch gets a single error object, not an array.
    if (root.empty()) {
        response = MakeError(kInvalidRequest, kNotARequest, Json::Value());
        return true;
    }
    response = Json::Value(Json::arrayValue);
    for (const Json::Value& request : root) {
        // A batch of a call with id 1 and a notification yields an array of one answer. A
        // malformed element adds its own error, and the rest still run.
        if (Json::Value answer; Answer(request, answer)) response.append(std::move(answer));
    }
    if (!response.empty()) return true;
    response = Json::Value();
    return false;
}

std::string Handler::Process(const std::string& text) {
    Json::Value response;
    if (!Process(text, response)) return {};
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, response);
}

Json::Value Handler::MakeError(int code, const std::string& message, const Json::Value& id) {
    Json::Value response = Envelope(id);
    response["error"]["code"] = code;
    response["error"]["message"] = message;
    return response;
}

bool Handler::Answer(const Json::Value& request, Json::Value& response) {
    if (!IsRequest(request)) {
        response = MakeError(kInvalidRequest, kNotARequest, IdOf(request));
        return true;
    }
    const Json::Value& id = request["id"];
    CallbackMethod* method = Find(request["method"].asString());
    if (!method) {
        response = MakeError(kMethodNotFound, "Method not found.", id);
    } else {
        response = Envelope(id);
        method->Call(request["params"], response);
        // A method that set neither member still gives a complete answer, with a null result.
        if (!response.isMember("result") && !response.isMember("error")) response["result"] = Json::Value();
    }
    // The method has run by now even for a notification; its answer, or the error for an unknown
    // name, is discarded below. Membership is tested rather than null because a request with "id":
    // null is answered.
    if (request.isMember("id")) return true;
    response = Json::Value();
    return false;
}

CallbackMethod* Handler::Find(const std::string& name) const {
    const auto found = std::ranges::find_if(methods, [&](const auto& method) { return method->GetName() == name; });
    return found == methods.end() ? nullptr : found->get();
}

void Handler::Describe(const Json::Value& /*params*/, Json::Value& response) {
    Json::Value& result = response["result"] = Json::Value(Json::objectValue);
    for (const auto& method : methods) result[method->GetName()] = method->GetDescription();
}

} // namespace Json::Rpc
