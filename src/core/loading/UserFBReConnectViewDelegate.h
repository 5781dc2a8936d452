#pragma once

#include "engine/base/CallbackTarget.h"

namespace velisto {

/// Hears the player's answer when the social network's session has to be opened again.
class UserFBReConnectViewDelegate : public virtual CallbackTarget {
public:
    virtual void NotifyFbReconnectAgree() = 0;
    virtual void NotifyFbReconnectCancel() = 0;
};

} // namespace velisto
