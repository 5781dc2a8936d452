#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace velisto {

/// Base of a callback target that needs to know which of its calls has answered.
class VLSDataConnectionTarget : public EngineObject {
public:
    /// The method key, suffix included, of the reply being delivered.
    const std::string& GetRefreshKey() const { return refreshKey; }
    void SetRefreshKey(std::string key) { refreshKey = std::move(key); }

private:
    std::string refreshKey;
};

} // namespace velisto
