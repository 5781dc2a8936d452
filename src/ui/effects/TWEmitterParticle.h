#pragma once

#include "display/sprites/VLSBasicObject.h"
#include "engine/base/Geometry.h"
#include "engine/base/Weak.h"

#include <string>

namespace tarnwick {

/// How the particles of a `TWCustomAnimationEmitter` fly. Each particle draws every value anew, up to its variance
/// either way.
struct TWEmitterParticleParams {
    /// "Sheet/Animation".
    std::string animationName;
    float animationSpeed = 0;
    float animationSpeedVariance = 0;
    /// In draws.
    unsigned startDelay = 0;
    unsigned startDelayVariance = 0;
    EnginePoint startPoint;
    EnginePoint startPointVariance;
    float arcHeight = 0;
    float arcHeightVariance = 0;
    /// From the start point.
    EnginePoint endOffset;
    EnginePoint endOffsetVariance;
    /// Points per draw, measured along the rise and fall of the arc.
    float speed = 0;
    float speedVariance = 0;
    float startScale = 0;
    float startScaleVariance = 0;
    float endScale = 0;
    float endScaleVariance = 0;
};

class TWEmitterParticleCallbackDelegate : public virtual CallbackTarget {
public:
    virtual void OnParticleEmissionCompleted(int index) = 0;
};

/// An animated sprite that waits for its start delay and then grows or shrinks, one step per draw.
class TWEmitterParticle : public velisto::VLSBasicObject {
public:
    TWEmitterParticle(int index, const TWEmitterParticleParams& params, TWEmitterParticleCallbackDelegate* delegate);

    virtual void StartActions();
    virtual void SetProperties(const TWEmitterParticleParams& params);
    /// Draws new values for a flight that starts at once.
    virtual void ResetProperties(const TWEmitterParticleParams& params);
    void PreDraw() override;

    void LoadAnimation();
    void StartEmitting();
    /// Returns whether the particle was still waiting for its start.
    bool StopQueuedEmission();
    void StopEmitting();
    /// Between -1 and 1.
    static float GetVariance();

protected:
    int index;
    Weak<TWEmitterParticleCallbackDelegate> delegate;
    EnginePoint startPoint;
    EnginePoint endOffset;
    float arcHeight = 0;
    float speed = 0;
    float stepsLeft = 0;

private:
    std::string animationName;
    float animationSpeed = 0;
    float startScale = 0;
    float endScale = 0;
    float startDelay = 0;
    bool scaling = false;
    bool queued = false;
};

} // namespace tarnwick
