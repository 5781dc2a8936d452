#pragma once

#include "display/screens/DisplayContainer.h"
#include "ui/effects/TWEmitterParticle.h"

#include <vector>

namespace tarnwick {

enum class TWCustomEmitterType { Custom = 0, Fountain = 1 };

class TWCustomEmitterCallbackDelegate : public virtual CallbackTarget {
public:
    /// Called as the emitter's `Draw` ends, so the owner may drop the emitter here.
    virtual void EmitterCompletedCallback() = 0;
};

/// A fixed number of particles that start together and advance as they are drawn. Unless it loops, it tells its owner
/// when the last has finished.
class TWCustomAnimationEmitter : public velisto::DisplayContainer, public TWEmitterParticleCallbackDelegate {
public:
    TWCustomAnimationEmitter(TWEmitterParticleParams params, bool loop, TWCustomEmitterType emitterType,
                             int particleCount, TWCustomEmitterCallbackDelegate* delegate);

    void StartEmitter();
    /// Particles in flight finish their flight; those still waiting never start.
    void StopEmitter();
    void Draw() override;
    void OnParticleEmissionCompleted(int index) override;

private:
    void LoadEmitter(int particleCount);
    velisto::Owned<TWEmitterParticle> CreateEmitterObject(int index);
    void OnParticleStopped();
    void ReportCompletion();

    TWEmitterParticleParams params;
    bool loop;
    TWCustomEmitterType emitterType;
    Weak<TWCustomEmitterCallbackDelegate> delegate;
    /// The draw list owns them.
    std::vector<TWEmitterParticle*> particles;
    std::size_t stoppedCount = 0;
    bool running = false;
    bool completionDue = false;
};

} // namespace tarnwick
