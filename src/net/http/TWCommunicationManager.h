#pragma once

#include "engine/base/Ref.h"
#include "net/http/TWCommunicationHandler.h"

#include <map>
#include <string>

namespace tarnwick {

/// The registry of REST handlers by service and method. It also brings their results from the worker to the main loop.
class TWCommunicationManager : public EngineObject {
public:
    static TWCommunicationManager* GetManager();
    static std::string GetUserAgent();

    /// Retains the handler, in place of any earlier one.
    void RegisterService(const std::string& service, const std::string& method, TWCommunicationHandler* handler);
    // A send to a method that is not registered is logged and dropped.
    void SendData(const std::string& service, const std::string& method, const std::string& body);
    void SendDataLite(const std::string& service, const std::string& method, const std::string& body);

    // Any thread: the handler's operation of the same name runs with the next notifications.
    static void HandleSuccessCallback(TWCommunicationHandler* handler);
    static void HandleFailedCallback(TWCommunicationHandler* handler);

private:
    TWCommunicationManager() { InitObserver(); }

    void InitObserver();
    void InvokeSuccessCallback(TWCommunicationHandler* handler);
    void InvokeFailedCallback(TWCommunicationHandler* handler);
    TWCommunicationHandler* Find(const std::string& service, const std::string& method) const;

    std::map<std::string, Ref<TWCommunicationHandler>> handlers;
};

} // namespace tarnwick
