/*
 * Routes REST calls to registered handlers and carries their results back through notifications.
 * Sending looks a handler up by service and method and passes the body on. For a result, the
 * static callbacks post the handler itself under a success or failure name, and the observers set
 * up by the constructor then call it.
 */
#include "net/http/TWCommunicationManager.h"

#include "engine/base/Log.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"

namespace tarnwick {
namespace {

constexpr char kSuccessNotification[] = "REST_API_CALLBACK_SUCCESS";
constexpr char kFailureNotification[] = "REST_API_CALLBACK_FAILED";

// "user" and "login" give "user_login"; pairs that join to the same text share one entry.
std::string Key(const std::string& service, const std::string& method) { return service + "_" + method; }

} // namespace

// Created on first use and never deleted. The static callbacks do not create it, so GetManager
// must have run before a result is posted, or these observers are not there to receive it.
TWCommunicationManager* TWCommunicationManager::GetManager() {
    static auto* manager = new TWCommunicationManager;
    return manager;
}

std::string TWCommunicationManager::GetUserAgent() { return velisto::VLSFileSaverAdapter::GetUserAgent(); }

void TWCommunicationManager::RegisterService(const std::string& service, const std::string& method,
                                             TWCommunicationHandler* handler) {
    handlers[Key(service, method)] = handler;
}

void TWCommunicationManager::SendData(const std::string& service, const std::string& method, const std::string& body) {
    if (TWCommunicationHandler* handler = Find(service, method)) handler->SendData(body);
}

void TWCommunicationManager::SendDataLite(const std::string& service, const std::string& method,
                                          const std::string& body) {
    if (TWCommunicationHandler* handler = Find(service, method)) handler->SendDataLite(body);
}

void TWCommunicationManager::HandleSuccessCallback(TWCommunicationHandler* handler) {
    velisto::Post(kSuccessNotification, handler);
}

void TWCommunicationManager::HandleFailedCallback(TWCommunicationHandler* handler) {
    velisto::Post(kFailureNotification, handler);
}

void TWCommunicationManager::InitObserver() {
    velisto::Observe(kSuccessNotification, this, &TWCommunicationManager::InvokeSuccessCallback);
    velisto::Observe(kFailureNotification, this, &TWCommunicationManager::InvokeFailedCallback);
}

void TWCommunicationManager::InvokeSuccessCallback(TWCommunicationHandler* handler) {
    if (handler) handler->HandleSuccessCallback();
}

void TWCommunicationManager::InvokeFailedCallback(TWCommunicationHandler* handler) {
    if (handler) handler->HandleFailedCallback();
}

// The pointer is borrowed: the map keeps its reference, and registering another handler under the
// same key drops it. Looking up with find adds no empty entry for an unknown key.
TWCommunicationHandler* TWCommunicationManager::Find(const std::string& service, const std::string& method) const {
    const std::string key = Key(service, method);
    if (const auto found = handlers.find(key); found != handlers.end()) return found->second;
    engine::Log("[TWCommunicationManager] %s is not registered", key.c_str());
    return nullptr;
}

} // namespace tarnwick
