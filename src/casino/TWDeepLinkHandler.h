#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

/// Carries out the ids of a deep link. An unknown id does nothing.
class TWDeepLinkHandler : public EngineObject {
public:
    virtual void LoadPopup(const std::string& id) = 0;
    virtual void NavigateToScreen(const std::string& id) = 0;
    virtual void HandleEvent(const std::string& id) = 0;
    virtual std::string GetEventType(const std::string& id) = 0;
};

} // namespace tarnwick
