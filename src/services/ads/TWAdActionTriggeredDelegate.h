#pragma once

#include "engine/base/CallbackTarget.h"

namespace tarnwick {

/// Told what the player does with a watch-ad popup. The point is the centre of the continue button, in whole points.
class TWAdActionTriggeredDelegate : public virtual CallbackTarget {
public:
    ~TWAdActionTriggeredDelegate() override = default;
    virtual void ContinueBtnClicked(int x, int y) = 0;
    virtual void CloseBtnClicked(int x, int y) = 0;
    /// The popup's countdown ran out.
    virtual void ShowAdtimedOut() = 0;
    virtual void ViewLoaded() = 0;
};

} // namespace tarnwick
