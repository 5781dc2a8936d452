#pragma once

#include "ui/effects/TWEmitterParticle.h"

namespace tarnwick {

/// A particle on a quadratic Bezier arc. It reaches the arc's end halfway through its flight, then races on along the
/// same parabola, off the screen.
class TWFountainEmitterObject : public TWEmitterParticle {
public:
    TWFountainEmitterObject(int index, const TWEmitterParticleParams& params,
                            TWEmitterParticleCallbackDelegate* delegate);

    void StartActions() override;
    void SetProperties(const TWEmitterParticleParams& params) final;
    void PreDraw() override;

private:
    void SetBezierCurvePoint();

    EnginePoint controlPoint;
    EnginePoint endPoint;
    bool moving = false;
    long drawCount = 0;
    float progress = 0;
};

} // namespace tarnwick
