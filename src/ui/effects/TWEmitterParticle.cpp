/*
 * Gives a particle its randomly varied values, holds it back for its start delay and changes its
 * scale while it flies. SetProperties draws the values, StartEmitting starts or queues the
 * particle, and PreDraw counts the delay down and then calls StartActions. Movement and the number
 * of steps are left to the subclass, which sets stepsLeft.
 */
#include "ui/effects/TWEmitterParticle.h"

#include "display/EngineUtils.h"
#include "display/sprites/VLSTextureCache.h"
#include "foundation/VLSUtils.h"

namespace tarnwick {

namespace {

// A value of 10 with variance 4 and a draw of -0.5 gives 8. Each call draws its own number, so the
// x and y of a point vary independently.
float Vary(float value, float variance) { return value + TWEmitterParticle::GetVariance() * variance; }

EnginePoint Vary(EnginePoint point, EnginePoint variance) {
    return {Vary(point.x, variance.x), Vary(point.y, variance.y)};
}

} // namespace

TWEmitterParticle::TWEmitterParticle(int index, const TWEmitterParticleParams& params,
                                     TWEmitterParticleCallbackDelegate* delegate)
    : index(index), delegate(delegate), animationName(params.animationName) {}

float TWEmitterParticle::GetVariance() {
    const float sign = velisto::VLSUtils::GetRandomInt(0, 1) == 0 ? -1 : 1;
    return sign * static_cast<float>(velisto::VLSUtils::GetRandomFloat());
}

void TWEmitterParticle::SetProperties(const TWEmitterParticleParams& params) {
    animationSpeed = Vary(params.animationSpeed, params.animationSpeedVariance);
    startPoint = Vary(params.startPoint, params.startPointVariance);
    endOffset = Vary(params.endOffset, params.endOffsetVariance);
    arcHeight = Vary(params.arcHeight, params.arcHeightVariance);
    startScale = Vary(params.startScale, params.startScaleVariance);
    endScale = Vary(params.endScale, params.endScaleVariance);
    speed = Vary(params.speed, params.speedVariance) * velisto::EngineUtils::GetInstance()->getResolutionHandler();
    // The delay becomes a fraction and may fall to zero or below, in which case StartEmitting
    // starts the particle at once.
    startDelay = Vary(static_cast<float>(params.startDelay), static_cast<float>(params.startDelayVariance));
}

void TWEmitterParticle::ResetProperties(const TWEmitterParticleParams& params) {
    SetProperties(params);
    // A repeated flight skips the delay that spread out the first ones.
    startDelay = 0;
}

void TWEmitterParticle::LoadAnimation() {
    PlayAnimationWithName(animationName, animationSpeed, kLoopForever);
    SetTexture(velisto::VLSTextureCache::GetTextureWithName(GetTextureName()));
    SetVisible(false);
}

void TWEmitterParticle::StartEmitting() {
    if (startDelay > 0) {
        queued = true;
    } else {
        StartActions();
    }
}

void TWEmitterParticle::StartActions() {
    SetAnimated(true);
    SetCenter(startPoint.x, startPoint.y);
    SetScaleFromCenter(startScale);
    SetAlpha(1);
    SetVisible(true);
    scaling = startScale != endScale;
}

bool TWEmitterParticle::StopQueuedEmission() {
    if (!queued) return false;
    queued = false;
    SetVisible(false);
    return true;
}

void TWEmitterParticle::StopEmitting() {
    SetAnimated(false);
    SetVisible(false);
}

void TWEmitterParticle::PreDraw() {
    VLSBasicObject::PreDraw();
    // A delay of 2.5 counts down to 1.5, 0.5 and -0.5 over three draws, and the fourth starts the
    // particle.
    if (queued && startDelay > 0) {
        --startDelay;
    } else if (queued) {
        StartActions();
        queued = false;
    }
    // The base class leaves stepsLeft at 0, and the check keeps the division from running on zero.
    if (scaling && stepsLeft > 0) SetScaleFromCenter(GetScaleFromCenter() + (endScale - startScale) / stepsLeft);
}

} // namespace tarnwick
