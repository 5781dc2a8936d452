/*
 * Turns touches inside an invisible rectangle into calls of its actions. A touch-down plays the
 * sound, and the first action runs on it and on moves unless the area waits for the touch-up. A
 * touch-up runs both actions.
 */
#include "ui/widgets/TWInteractiveRectangle.h"

#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/TWButton.h"

namespace velisto {

TWInteractiveRectangle::TWInteractiveRectangle(Callback action, bool actOnTouchUpOnly)
    : action(std::move(action)), actOnTouchUpOnly(actOnTouchUpOnly), buttonSound(tarnwick::TWButton::genericSound) {}

bool TWInteractiveRectangle::Takes(int touchX, int touchY) const {
    return touchEnabled && ContainsPoint(static_cast<float>(touchX), static_cast<float>(touchY));
}

bool TWInteractiveRectangle::HandleTouchAtX(int touchX, int touchY) {
    if (!Takes(touchX, touchY)) return false;
    PlaySoundEffect(buttonSound);
    if (!actOnTouchUpOnly) action();
    return true;
}

bool TWInteractiveRectangle::HandleTouchMoveAtX(int touchX, int touchY) {
    if (!Takes(touchX, touchY)) return false;
    if (!actOnTouchUpOnly) action();
    return true;
}

bool TWInteractiveRectangle::HandleTouchEndAtX(int touchX, int touchY) {
    if (!Takes(touchX, touchY)) return false;
    // The first action may drop the last other reference to this area, and the second action is
    // still to be read from it.
    const Ref<TWInteractiveRectangle> keepAlive = this;
    action();
    secondAction();
    return true;
}

} // namespace velisto
