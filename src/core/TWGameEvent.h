#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace velisto {

/// A named moment of play, for the placement engine.
class TWGameEvent : public EngineObject {
public:
    explicit TWGameEvent(std::string eventName = {}) : eventName(std::move(eventName)) {}

    std::string eventName;
};

} // namespace velisto
