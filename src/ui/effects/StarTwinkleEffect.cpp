/*
 * Turns the star on each visible draw while it twinkles and counts down to a flare, which is a
 * single zoom pulse of the base class. The countdown rests during the pulse, whose end calls
 * CycleCompleted.
 */
#include "ui/effects/StarTwinkleEffect.h"

#include "ui/effects/EffectRandom.h"

namespace sunnyCove {

StarTwinkleEffect::StarTwinkleEffect(Callback onCycleCompleted)
    : onCycleCompleted(std::move(onCycleCompleted)), framesBetweenFlares(effects::RandomBelow(51) / 2 + 50),
      framesToFlare(framesBetweenFlares),
      rotationSpeed(static_cast<float>(effects::RandomBelow(100)) / 100 * 1.7f + 1.7f) {
    SetCallBackOnZoomComplete(Callback(this, &StarTwinkleEffect::CycleCompleted));
}

void StarTwinkleEffect::Draw() {
    if (!IsVisible()) return;
    if (twinkling) Update();
    SunnyBasicObject::Draw();
}

void StarTwinkleEffect::Update() {
    SetRotation(GetRotation() + rotationSpeed);
    if (IsZooming()) return;
    if (framesToFlare == 0) {
        ZoomInOut(zoomSpeed, 0, 0, 1, true);
        framesToFlare = framesBetweenFlares;
    } else {
        --framesToFlare;
    }
}

void StarTwinkleEffect::CycleCompleted() {
    // The callback runs before the flags are read, so a PauseTwinkle made in it already counts.
    onCycleCompleted();
    twinkling = resumed && shouldLoop;
}

} // namespace sunnyCove
