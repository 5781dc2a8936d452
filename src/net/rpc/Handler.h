#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace Json::Rpc {

class CallbackMethod;

/// Dispatches JSON-RPC 2.0 requests, single or batched, to the methods registered by name. It always knows
/// "system.describe", which lists the others.
class Handler {
public:
    static constexpr int kParseError = -32700;
    static constexpr int kInvalidRequest = -32600;
    static constexpr int kMethodNotFound = -32601;

    Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;
    ~Handler();

    /// A method of a name already registered replaces it.
    void AddMethod(std::unique_ptr<CallbackMethod> method);
    void DeleteMethod(const std::string& name);

    /// Answers a request text into `response`: one answer, or an array of one for each request of a batch that asks for
    /// one. A notification (a request without "id") is not answered; false, with `response` null, when nothing is.
    bool Process(const std::string& text, Json::Value& response);
    /// The same, written out compactly; empty when nothing is answered.
    std::string Process(const std::string& text);

    /// An error answer with `code`, `message` and `id`.
    static Json::Value MakeError(int code, const std::string& message, const Json::Value& id);

private:
    bool Answer(const Json::Value& request, Json::Value& response);
    CallbackMethod* Find(const std::string& name) const;
    void Describe(const Json::Value& params, Json::Value& response);

    std::vector<std::unique_ptr<CallbackMethod>> methods;
};

} // namespace Json::Rpc
