#pragma once

#include "engine/base/CallbackTarget.h"

#include <string>

namespace tarnwick {

/// Told once how a sign-in that it started through `TWSocialLoginAdapter` ended.
class TWSocialLoginAdapterDelegate : public virtual CallbackTarget {
public:
    /// `loginType` is "facebook", "apple" or "google".
    virtual void LoggedIn(const std::string& loginType, bool success) = 0;
};

} // namespace tarnwick
