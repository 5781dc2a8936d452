#pragma once

#include "engine/base/CallbackTarget.h"

namespace velisto {

/// A receiver of touches, in world points. A handler answers true when it takes the event.
class VLSTouchable : public virtual CallbackTarget {
public:
    virtual void EnableTouch() = 0;
    virtual void DisableTouch() = 0;
    virtual bool HandleTouchAtX(int x, int y) = 0;
    virtual bool HandleTouchMoveAtX(int x, int y) = 0;
    virtual bool HandleTouchEndAtX(int x, int y) = 0;
    virtual void SetTranslationX(float) {}
    virtual void SetTranslationY(float) {}
};

} // namespace velisto
