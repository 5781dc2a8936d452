/*
 * Turns touches into one callback and shows the button's state as a frame of its sprite. A touch
 * inside the button sets `held`, and the move and end handlers act only while it is set, so
 * dragging off cancels the tap until a new press. State changes go through virtual methods that
 * subclasses extend. Separately, PreDraw starts a pulse of two tweens, the second started by the
 * end of the first.
 */
#include "ui/widgets/TWButton.h"

#include "display/EngineUtils.h"
#include "display/tween/Tweener.h"
#include "ui/widgets/PlaySoundEffect.h"

namespace tarnwick {

using velisto::Tweener;

namespace {

constexpr float kDisabledGrey = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr int kPulseGrowFrames = 30;
constexpr int kPulseShrinkFrames = 40;

} // namespace

std::string TWButton::genericSound;

TWButton::TWButton(Callback onTap, EngineObject* value) : callback(std::move(onTap)), callbackValue(value) {}

// The pulse's tweens call back into this object, so they must not outlive it.
TWButton::~TWButton() { Tweener::RemoveTweensInAScreen(this); }

void TWButton::InitFromLayout(const std::string& frameName, const velisto::layoutData& entry, bool isAnimation) {
    VLSBasicObject::InitFromLayout(frameName, entry, isAnimation);
    // The frames are the states, so they never advance by themselves.
    SetAnimSpeed(0);
    SetAnimationLoopCount(0);
}

void TWButton::ChangeTargetFunction(Callback newCallback, EngineObject* value) {
    callback = std::move(newCallback);
    setCallbackValue(value);
}

void TWButton::setCallbackValue(EngineObject* value) {
    // A button that held a counted reference to itself would never be freed, so this case is kept
    // as a flag instead.
    if (value == this) {
        ReturnSelf();
    } else if (value != callbackValue) {
        callbackValue = value;
        returnSelf = false;
    }
}

void TWButton::ReturnSelf() {
    callbackValue = nullptr;
    returnSelf = true;
}

void TWButton::ProcessButton() {
    // The local reference keeps the argument alive even if the callback replaces the stored value.
    const Ref<EngineObject> argument = returnSelf ? this : callbackValue.Get();
    callback(argument);
}

void TWButton::Tint(velisto::VLSDrawable& drawable, bool disabled) {
    const float level = disabled ? kDisabledGrey : 1;
    drawable.SetColor(level, level, level, 1);
}

void TWButton::SetButtonState(TWButtonStates state) {
    currentState = state;
    if (IsAnimated()) SetFrame(static_cast<int>(state));
    if (disableWithColorCode) Tint(*this, IsDisabled());
}

void TWButton::HoldButton() {
    SetButtonState(TWButtonStates::Held);
    held = true;
    velisto::PlaySoundEffect(buttonSound);
}

void TWButton::EnableButton() {
    SetButtonState(TWButtonStates::Normal);
    held = false;
}

void TWButton::DisableButton() {
    SetButtonState(TWButtonStates::Disabled);
    held = false;
}

bool TWButton::ContainsPoint(int x, int y) {
    // Layer 0 is tested in the coordinates as given. Other layers add their share of the camera
    // and undo the zoom: with camera 100, layer 2, x 30 and zoom 2, the point tested is (100 / 2 +
    // 30) / 2 = 40.
    if (objectLayer == 0) return VLSBasicObject::ContainsPoint(x, y);
    const velisto::EngineUtils* settings = velisto::EngineUtils::GetInstance();
    const auto toWorld = [&](float camera, int coordinate) {
        return static_cast<int>((camera / objectLayer + static_cast<float>(coordinate)) /
                                settings->getScreenZoomFactor());
    };
    return VLSBasicObject::ContainsPoint(toWorld(settings->getCameraX(), x), toWorld(settings->getCameraY(), y));
}

bool TWButton::IsUnderTouch(int x, int y) {
    return ContainsPoint(static_cast<int>(static_cast<float>(x) - translation.x),
                         static_cast<int>(static_cast<float>(y) - translation.y));
}

bool TWButton::HandleTouchAtX(int x, int y) {
    if (IsDisabled() || !IsVisible() || !IsUnderTouch(x, y)) return false;
    HoldButton();
    return true;
}

bool TWButton::HandleTouchMoveAtX(int x, int y) {
    if (!held || IsDisabled()) return false;
    if (IsUnderTouch(x, y)) return true;
    EnableButton();
    return false;
}

bool TWButton::HandleTouchEndAtX(int x, int y) {
    if (!held || IsDisabled()) return false;
    // Released before the callback runs, so that a state set by the callback, such as disabled, is
    // not overwritten.
    EnableButton();
    if (!IsUnderTouch(x, y)) return false;
    // The callback may drop the last other reference to this button.
    const Ref<TWButton> keepAlive = this;
    ProcessButton();
    return true;
}

void TWButton::PreDraw() {
    if (!pulsating || currentState != TWButtonStates::Normal) return;
    // The counter starts at 0, so the first eligible draw pulses at once. It then restarts from 1,
    // and with a delay of 180 the next pulse comes 180 draws later.
    if (pulseDelay > 0 && pulseCounter % pulseDelay != 0) {
        ++pulseCounter;
        return;
    }
    pulseCounter = 1;
    // The flag stays false until EndPulse, so a delay shorter than the 70 frames of a pulse cannot
    // start two at once.
    if (std::exchange(pulseReady, false)) StartPulse();
}

void TWButton::StartPulse() {
    const velisto::TweenUpdate resize(this, &TWButton::SetScaleFromCenter);
    const auto shrink = [this, resize] {
        Tweener::AddTween(velisto::kTweenEaseInSine, kPulseScale, 1, kPulseShrinkFrames,
                          Callback(this, &TWButton::EndPulse), resize);
    };
    Tweener::AddTween(velisto::kTweenEaseOutSine, 1, kPulseScale, kPulseGrowFrames, Callback(this, shrink), resize);
}

void TWButton::EndPulse() {
    pulseReady = true;
    SetScaleFromCenter(1);
}

} // namespace tarnwick
