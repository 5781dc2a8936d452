#pragma once

#include <json/value.h>

#include <string>
#include <utility>

namespace Json::Rpc {

/// A method that a `Handler` calls by its name.
class CallbackMethod {
public:
    virtual ~CallbackMethod() = default;

    /// Answers one request. `params` are its parameters (null when it has none); `response` comes with its "jsonrpc"
    /// and "id" set, and the method adds its "result", or an "error" object with a "code" and a "message".
    virtual void Call(const Json::Value& params, Json::Value& response) = 0;
    virtual std::string GetName() const = 0;
    /// What "system.describe" tells of this method.
    virtual Json::Value GetDescription() const = 0;
};

/// A method answered by a member function of an object that outlives it.
template <class Owner>
class RpcMethod final : public CallbackMethod {
public:
    using Member = void (Owner::*)(const Json::Value& params, Json::Value& response);

    RpcMethod(Owner& owner, Member member, std::string name, Json::Value description = Json::Value())
        : owner(&owner), member(member), name(std::move(name)), description(std::move(description)) {}

    void Call(const Json::Value& params, Json::Value& response) override { (owner->*member)(params, response); }
    std::string GetName() const override { return name; }
    Json::Value GetDescription() const override { return description; }

private:
    Owner* owner = nullptr;
    Member member = nullptr;
    std::string name;
    Json::Value description;
};

} // namespace Json::Rpc
