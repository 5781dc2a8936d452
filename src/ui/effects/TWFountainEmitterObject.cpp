/*
 * Flies a particle along a curve through its start and end points, with the arc height setting the
 * control point. SetProperties derives the curve and the step count, and PreDraw moves the
 * particle until the steps run out, then tells the delegate.
 */
#include "ui/effects/TWFountainEmitterObject.h"

#include <cmath>

namespace tarnwick {

TWFountainEmitterObject::TWFountainEmitterObject(int index, const TWEmitterParticleParams& params,
                                                 TWEmitterParticleCallbackDelegate* delegate)
    : TWEmitterParticle(index, params, delegate) {
    // Called here because a virtual call in the base constructor would not reach this class's
    // override.
    SetProperties(params);
}

void TWFountainEmitterObject::SetProperties(const TWEmitterParticleParams& params) {
    TWEmitterParticle::SetProperties(params);
    drawCount = 0;
    progress = 0;
    controlPoint = startPoint + EnginePoint{endOffset.x / 2, arcHeight};
    endPoint = startPoint + endOffset;
    const float riseAndFall = std::abs(controlPoint.y - startPoint.y) + std::abs(controlPoint.y - endPoint.y);
    // A rise of 100 and a fall of 140 at speed 10 give 24 steps.
    stepsLeft = speed > 0 ? std::trunc(riseAndFall) / speed : 0;
}

void TWFountainEmitterObject::StartActions() {
    TWEmitterParticle::StartActions();
    moving = true;
}

void TWFountainEmitterObject::PreDraw() {
    TWEmitterParticle::PreDraw();
    if (!moving) return;

    SetBezierCurvePoint();
    ++drawCount;
    --stepsLeft;
    if (stepsLeft > 0) progress = static_cast<float>(drawCount) / stepsLeft;
    if (stepsLeft >= 0) return;

    // Cleared before the call, since the delegate may restart this particle at once and set it
    // again.
    moving = false;
    if (delegate) delegate->OnParticleEmissionCompleted(index);
}

void TWFountainEmitterObject::SetBezierCurvePoint() {
    const float rest = 1 - progress;
    const EnginePoint point =
        startPoint * (rest * rest) + controlPoint * (2 * rest * progress) + endPoint * (progress * progress);
    SetX(point.x);
    SetY(point.y);
}

} // namespace tarnwick
