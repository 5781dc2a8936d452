/*
 * Builds its particles once, starts them together and counts those that have finished. A particle
 * reports its end while the container is drawing it; the emitter then sends it off again or counts
 * it. The owner is told after the drawing, or directly from StopEmitter.
 */
#include "ui/effects/TWCustomAnimationEmitter.h"

#include "ui/effects/TWFountainEmitterObject.h"

namespace tarnwick {

TWCustomAnimationEmitter::TWCustomAnimationEmitter(TWEmitterParticleParams params, bool loop,
                                                   TWCustomEmitterType emitterType, int particleCount,
                                                   TWCustomEmitterCallbackDelegate* delegate)
    : params(std::move(params)), loop(loop), emitterType(emitterType), delegate(delegate) {
    LoadEmitter(particleCount);
}

void TWCustomAnimationEmitter::LoadEmitter(int particleCount) {
    for (int index = 0; index < particleCount; ++index) {
        TWEmitterParticle* particle = addDisplayChild(CreateEmitterObject(index));
        // The type Custom creates no particle. For Fountain, a particle's index is also its place
        // in the vector, which OnParticleEmissionCompleted relies on.
        if (!particle) continue;
        particle->LoadAnimation();
        particles.push_back(particle);
    }
}

velisto::Owned<TWEmitterParticle> TWCustomAnimationEmitter::CreateEmitterObject(int index) {
    if (emitterType != TWCustomEmitterType::Fountain) return nullptr;
    return velisto::MakeOwned<TWFountainEmitterObject>(index, params, this);
}

void TWCustomAnimationEmitter::StartEmitter() {
    running = true;
    stoppedCount = 0;
    for (TWEmitterParticle* particle : particles) particle->StartEmitting();
}

void TWCustomAnimationEmitter::StopEmitter() {
    running = false;
    for (TWEmitterParticle* particle : particles) {
        // Waiting particles will never report an end, so they are counted here. With 2 of 5
        // waiting, the other 3 are counted as their flights end.
        if (particle->StopQueuedEmission()) OnParticleStopped();
    }
    ReportCompletion();
}

void TWCustomAnimationEmitter::Draw() {
    DisplayContainer::Draw();
    ReportCompletion();
}

void TWCustomAnimationEmitter::OnParticleEmissionCompleted(int index) {
    TWEmitterParticle* particle = particles[static_cast<std::size_t>(index)];
    particle->StopEmitting();
    if (loop && running) {
        particle->ResetProperties(params);
        particle->StartEmitting();
    } else {
        OnParticleStopped();
    }
}

void TWCustomAnimationEmitter::OnParticleStopped() {
    if (++stoppedCount == particles.size()) completionDue = true;
}

void TWCustomAnimationEmitter::ReportCompletion() {
    // The flag is cleared before the call, so one completion is reported once, and no member is
    // touched after it, since the owner may drop the emitter.
    if (std::exchange(completionDue, false) && delegate) delegate->EmitterCompletedCallback();
}

} // namespace tarnwick
