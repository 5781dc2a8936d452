#pragma once

#include "engine/base/CallbackTarget.h"

namespace velisto {

/// The share widget posts this as it opens the share sheet by itself.
inline constexpr const char* kTWActionSheetAutoShareTriggered = "kTWActionSheetAutoShareTriggered";

/// Hears from a share widget.
class ActionSheetShareDelegate : public virtual CallbackTarget {
public:
    virtual void ShareStatusChanged(bool status) = 0;
    virtual void ShareCancelled() = 0;
    virtual void ShareSuccessful() = 0;
};

} // namespace velisto
