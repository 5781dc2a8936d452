#pragma once

#include "server/Json.h"
#include "server/Request.h"
#include "server/World.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace server {

/// The codes of the server's JSON-RPC errors. Each goes out with a short fixed message; the reason only reaches the
/// log.
enum class ErrorCode {
    Refused = -32000,
    InvalidRequest = -32600,
    UnknownMethod = -32601,
    InvalidParams = -32602,
    Internal = -32603,
};

/// Thrown by a handler to answer with an error. Whatever it wrote to the store is rolled back, as for any exception.
/// The reason goes to the server's log and never to the caller, so it may name what the caller sent.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& reason, ErrorCode code = ErrorCode::Refused, std::string detail = {})
        : std::runtime_error(reason), code(code), detail(std::move(detail)) {}

    ErrorCode code;
    /// What the caller is told beside the code, when it may be told more: which of its parameters was wrong.
    std::string detail;
};

/// Refuses a parameter of the wrong type, naming it to the caller ("parameter 1", "parameter 1 member twId").
Refusal WrongParameter(const std::string& parameter, const char* expected);

/// One JSON-RPC call whose signatures have been checked.
struct RpcCall {
    const Request& request;
    World& world;
    /// Without the closing null. A signed parameter is the value that it carried.
    std::vector<Json::Value> params = {};
    std::vector<bool> isSigned = {};
    /// The digest that each signed parameter carried; empty for the others.
    std::vector<std::string> signatures = {};

    /// Null when absent.
    const Json::Value& Param(std::size_t index) const;
    /// As text, whether it came as a string or a number. Refuses the call when it is neither.
    std::string Text(std::size_t index) const;
    /// Refuses the call unless the parameter is an object.
    const Json::Value& Object(std::size_t index) const;
    /// A member of the object parameter as text, from a string or a number; empty when absent or null. Refuses the
    /// call for any other value.
    std::string MemberText(std::size_t index, const char* member) const;
    std::int64_t Int64(std::size_t index) const { return ToInt64(Param(index)); }
    /// Refuses the call unless the parameter came signed.
    const Json::Value& Signed(std::size_t index) const;
    /// The digest of a signed parameter, which no other payload or time shares. Refuses the call unless it came signed.
    const std::string& Signature(std::size_t index) const;
};

/// Every handler of the server. Handlers run one at a time, each in a transaction of its own.
///
/// To add a family, write `methods/Name.cpp` with `void RegisterName(Registry& registry)` in this namespace; the build
/// finds it by the file's name.
struct Registry {
    /// Returns the result, which is then wrapped and signed.
    using Method = std::function<Json::Value(const RpcCall&)>;
    using Route = std::function<Reply(const Request&, World&)>;
    /// Takes the request's JSON body and returns the reply's.
    using RestMethod = std::function<Json::Value(const Json::Value& body, World&)>;

    void AddMethod(const std::string& method, Method handler) { methods[method] = std::move(handler); }
    /// A plain GET or POST. A path that starts with "/*/" stands for every path of that form, whatever its first part.
    void AddRoute(const std::string& path, Route handler) { routes[path] = std::move(handler); }
    /// The route of that exact path, else the one whose first part is "*"; null when there is neither.
    const Route* FindRoute(const std::string& path) const;
    /// A route of the REST service, which answers 401 without the bearer token.
    void AddRestMethod(const std::string& path, RestMethod handler);
    /// What the passing of time brings about, such as a contest that ends: the server has no clock of its own that
    /// acts, so each step runs before every request is carried out, in the request's transaction, and must do its
    /// work once however often it runs.
    void AddTimedStep(std::function<void(World&)> step) { timedSteps.push_back(std::move(step)); }

    std::map<std::string, Method> methods;
    std::map<std::string, Route> routes;
    /// Every other method refuses a call that names a deleted player.
    std::set<std::string> mayNameForgottenPlayers;
    std::vector<std::function<void(World&)>> timedSteps;
};

/// Calls every family's function. The build writes its body.
void RegisterFamilies(Registry& registry);

} // namespace server
