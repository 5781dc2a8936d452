#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace tarnwick::accounts {

/// A form whose touches follow the lift of the screen over the on-screen keyboard (`KeyboardLift`, `LiftedTouch`).
class AccountFormView : public velisto::TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;

protected:
    /// While false, every touch is refused.
    virtual bool AcceptsTouches() const { return true; }
};

} // namespace tarnwick::accounts
