#pragma once

#include "engine/base/CallbackTarget.h"

namespace tarnwick {

/// What the platform and casino layers know of the app's remote settings.
class TWMobileDefaultsVO : public virtual CallbackTarget {
public:
    /// The monetisation factors from which a player counts as a spender, and as a big one.
    virtual float getSpnder() const = 0;
    virtual float getWhaleSpender() const = 0;

    bool isUnsubscribeLinkEnabled = false;
};

} // namespace tarnwick
