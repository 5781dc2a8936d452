#pragma once

#include "display/screens/VLSTouchable.h"
#include "display/sprites/VLSRectangle.h"
#include "engine/base/Callback.h"

#include <string>

namespace velisto {

/// An invisible tap area. It takes every event inside it, and acts on each of them or only on the touch-up.
/// Its maker keeps it alive; `LayoutBuilder::AddTapArea` does that for you.
class TWInteractiveRectangle : public VLSRectangle, public VLSTouchable {
public:
    TWInteractiveRectangle(Callback action, bool actOnTouchUpOnly);

    void SetBounds(const EngineRect& area) { CreateFrom(area.MinX(), area.MinY(), area.size.width, area.size.height); }
    /// A second action, after the first on a touch-up.
    void SetTouchCallback(Callback callback) { secondAction = std::move(callback); }
    /// Played on a touch-down; the generic button sound at first.
    const std::string& getButtonSound() const { return buttonSound; }
    void setButtonSound(const std::string& file) { buttonSound = file; }

    void EnableTouch() override { touchEnabled = true; }
    void DisableTouch() override { touchEnabled = false; }
    bool HandleTouchAtX(int touchX, int touchY) override;
    bool HandleTouchMoveAtX(int touchX, int touchY) override;
    bool HandleTouchEndAtX(int touchX, int touchY) override;
    /// Whether a touch at the point would be this area's.
    bool Takes(int touchX, int touchY) const;

private:
    Callback action;
    Callback secondAction;
    bool actOnTouchUpOnly;
    bool touchEnabled = true;
    std::string buttonSound;
};

} // namespace velisto
