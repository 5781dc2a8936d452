#pragma once

#include "engine/base/CallbackTarget.h"

#include <string>

class EngineDictionary;

namespace tarnwick {

/// Implemented by whatever waits for a request of `TWUserDataManager`.
class TWUserDataUIRefreshDelegate : public virtual CallbackTarget {
public:
    /// Called once per request. The reply may be null.
    virtual void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) = 0;
};

} // namespace tarnwick
