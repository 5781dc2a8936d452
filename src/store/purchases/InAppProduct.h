#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace velisto {

/// One product as the device's store describes it.
class InAppProduct : public EngineObject {
public:
    std::string getCurrencyCode() const;
};

} // namespace velisto
