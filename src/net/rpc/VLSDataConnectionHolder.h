#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <atomic>
#include <string>

namespace tarnwick {
class TWHTTPResponse;
}

namespace velisto {

struct ReplyMembers;

inline constexpr char kTriggerCallbacksNotification[] = "JSONRPCClient::TriggerCallBackFunctions";

/// One call to the player service, pending until its callback has run. It checks the reply on the worker and sends
/// exactly one of its two callbacks to the main loop.
class VLSDataConnectionHolder : public EngineObject {
public:
    VLSDataConnectionHolder(Callback onSuccess, Callback onFailure, std::string methodKey);

    /// The method key, suffix included.
    const std::string& GetNotificationName() const { return methodKey; }
    /// From now on neither callback runs, even if it is already on its way.
    void BlockResponse() { blocked = true; }
    bool IsBlocked() const { return blocked; }

    void Response(tarnwick::TWHTTPResponse* response);

private:
    /// Posts a callback; true when that was the success one.
    bool Answer(const ReplyMembers& reply, tarnwick::TWHTTPResponse* response);
    void Report(const std::string& description) const;
    void Fail(EngineObject* payload);
    void Fail(const char* code);
    void Send(const Callback& callback, EngineObject* payload);

    const Callback onSuccess;
    const Callback onFailure;
    const std::string methodKey;
    std::atomic<bool> blocked = false;
};

/// One callback of a call on its way to the main loop.
class TriggerCallbacks : public EngineObject {
public:
    TriggerCallbacks(VLSDataConnectionHolder* holder, Callback callback, EngineObject* object);

    void Trigger() const;

private:
    Ref<VLSDataConnectionHolder> holder;
    Callback callback;
    Ref<EngineObject> object;
};

} // namespace velisto
