#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

namespace velisto {

/// One trigger on its way into the placement manager, which never keeps it.
class TWPlacementObject : public EngineObject {
public:
    explicit TWPlacementObject(std::string triggerName) : triggerName(std::move(triggerName)) {}

    std::string triggerName;
    /// The bet, or the coins that were lacking.
    std::int64_t amount = 0;
    std::int64_t winAmount = 0;
    float winFactor = 0;
    /// A second text, for placements to come.
    std::string extraText;
};

} // namespace velisto
