/*
 * Runs a repeating firework from its own draw calls: each draw advances a small state machine by
 * one step before painting. The cycle goes from waiting through launching to bursting; the end of
 * the animation, noticed in `NextFrame`, marks the firework burnt out, and the next draw resets
 * the timer. Without draws the cycle stands still.
 */
#include "ui/effects/LoadingFireWork.h"

#include "engine/base/Color.h"
#include "ui/effects/EffectRandom.h"
#include "ui/widgets/ScreenArea.h"

#include <algorithm>

namespace tarnwick {

namespace {

/// Five bursts in eight stay white.
constexpr EngineColor4F kTints[8] = {{1, 0.4f, 0.4f}, {0.5f, 1, 0.5f}, {0.2f, 0.7f, 1}};

// Lets a fifth of half the size hang over the edge: with a size of 100 the margin is 40, so on a
// screen of 800 the center stays within 40 to 760.
float KeepOnScreen(float center, float size, float screenSize) {
    const float margin = 0.8f * size / 2;
    return center + margin > screenSize ? screenSize - margin : std::max(center, margin);
}

} // namespace

void LoadingFireWork::Draw() {
    Update();
    VLSBasicObject::Draw();
}

void LoadingFireWork::NextFrame() {
    const bool wasAnimating = IsAnimated();
    VLSBasicObject::NextFrame();
    if (wasAnimating && !IsAnimated() && animationLoopCount != kLoopForever) OnAnimationCompleted();
}

void LoadingFireWork::OnAnimationCompleted() {
    SetVisible(false);
    state = State::BurntOut;
}

void LoadingFireWork::Update() {
    switch (state) {
    case State::Waiting:
        // Both checks pass at the limit: with a delay of 60, the 61st update moves on to launching
        // and leaves the timer at 61.
        if (timeExpired == delayBetweenFires) state = State::Launching;
        if (timeExpired <= delayBetweenFires) ++timeExpired;
        break;
    case State::Launching: Launch(); break;
    case State::Launched:
        SetAnimated(true);
        state = State::Bursting;
        break;
    case State::BurntOut:
        timeExpired = 0;
        state = State::Waiting;
        break;
    case State::Idle:
    case State::Bursting: break;
    }
}

void LoadingFireWork::Launch() {
    const EngineSize screen = velisto::DesignArea().size;
    SetCenterX(static_cast<float>(effects::RandomBelow(static_cast<int>(screen.width))));
    // For a height of 600 this gives 501 to 600, before `ResetPosition` pulls the center inside
    // the margin.
    SetCenterY(screen.height - static_cast<float>(effects::RandomBelow(static_cast<int>(screen.height) / 6)));
    SetVisible(true);
    SetFrame(0);
    state = State::Launched;
    ResetPosition();
    ResetColor();
}

void LoadingFireWork::ResetPosition() {
    SetScaleFromCenter(static_cast<float>(effects::RandomBelow(101)) / 100 + 0.6f);
    const EngineSize screen = velisto::DesignArea().size;
    SetCenterX(KeepOnScreen(GetCenterX(), GetWidth(), screen.width));
    SetCenterY(KeepOnScreen(GetCenterY(), GetHeight(), screen.height));
}

void LoadingFireWork::ResetColor() {
    if (!shouldChangeColor) return;
    // Indexes 3 to 7 hit the default rows; the tint is set even then, to replace that of the last
    // burst.
    const EngineColor4F& tint = kTints[effects::RandomBelow(std::ssize(kTints))];
    SetColorWith(tint.r, tint.g, tint.b);
}

} // namespace tarnwick
