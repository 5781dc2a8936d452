#pragma once

#include "display/screens/VLSGameScreen.h"

#include <vector>

namespace velisto {
class VLSParticleEmitter;
}

namespace sunnyCove {

/// An opening screen of particles: a still glow that turns into a burst. It leaves after six seconds.
class LoadingScreenParticleEffect : public velisto::VLSGameScreen {
public:
    void LoadContent() override;
    void Update(std::int64_t milliseconds) override;

private:
    void AddEmitter(const char* name, float heightAboveCenter, bool active);

    /// The draw list owns them.
    std::vector<velisto::VLSParticleEmitter*> emitters;
    int framesLeft = 360;
    int framesUntilSwitch = 52;
};

} // namespace sunnyCove
