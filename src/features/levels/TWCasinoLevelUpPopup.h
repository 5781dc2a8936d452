#pragma once

#include "features/levels/TWLevelUp.h"

namespace velisto {
class VLSParticleEmitter;
}

namespace tarnwick {

/// The level-up popup over a web game: it hides the game's view while it is up, and bursts with stars.
class TWCasinoLevelUpPopup : public TWLevelUp {
public:
    /// The sheet that the stars are cut from; empty keeps the effect's own picture.
    void setLevelUpCustomParticle(const std::string& name) { customParticle = name; }

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    std::string customParticle;
    Weak<velisto::VLSParticleEmitter> stars;
};

} // namespace tarnwick
