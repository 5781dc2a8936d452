#pragma once

#include "engine/base/Callback.h"

#include <map>
#include <string>

namespace tarnwick {

struct TWDelegateCallbackHandler {
    Callback success;
    Callback failure;
};

/// Lets a screen wait, under a name, for a server call that a manager makes. An entry stays until it is removed.
class TWDelegateManager {
public:
    /// Does nothing while a living target holds the name.
    void AddDelegate(const std::string& name, Callback success, Callback failure);
    void RemoveDelegate(const std::string& name);
    void TriggerSucessCall(const std::string& name, EngineObject* reply);
    void TriggerFailCall(const std::string& name, EngineObject* reply);

private:
    std::map<std::string, TWDelegateCallbackHandler> handlers;
};

} // namespace tarnwick
