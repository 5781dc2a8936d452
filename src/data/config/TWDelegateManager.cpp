/*
 * Keeps a success and a failure callback under each name and passes a server reply to the matching
 * one.
 */
#include "data/config/TWDelegateManager.h"

namespace tarnwick {

void TWDelegateManager::AddDelegate(const std::string& name, Callback success, Callback failure) {
    // A new name gets an empty entry here, which the next test sees as free.
    TWDelegateCallbackHandler& handler = handlers[name];
    if (!handler.success && !handler.failure) handler = {std::move(success), std::move(failure)};
}

void TWDelegateManager::RemoveDelegate(const std::string& name) { handlers.erase(name); }

void TWDelegateManager::TriggerSucessCall(const std::string& name, EngineObject* reply) {
    // A reply for a name that nobody registered is dropped.
    if (const auto found = handlers.find(name); found != handlers.end()) found->second.success(reply);
}

void TWDelegateManager::TriggerFailCall(const std::string& name, EngineObject* reply) {
    if (const auto found = handlers.find(name); found != handlers.end()) found->second.failure(reply);
}

} // namespace tarnwick
