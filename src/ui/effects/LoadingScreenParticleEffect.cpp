/*
 * Shows four particle emitters around the center of the screen and swaps them by counting updates.
 * `LoadContent` creates them with the glows active and plays the sound; at the 52nd update the
 * glows are switched off and the other two on, and at the 360th the screen exits.
 */
#include "ui/effects/LoadingScreenParticleEffect.h"

#include "display/sprites/VLSParticleEmitter.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/ScreenArea.h"

namespace sunnyCove {

namespace {

struct EmitterRow {
    const char* name;
    bool isGlow;
};

constexpr EmitterRow kEmitters[] = {
    {"LoadingScreenParticleYellow", false},
    {"LoadingScreenParticleViolet", false},
    {"LoadingScreenParticleStaticY", true},
    {"LoadingScreenParticleStaticV", true},
};

constexpr float kGlowHeight = 20;
constexpr float kSecondsPerUpdate = 1.0f / 24;

} // namespace

void LoadingScreenParticleEffect::LoadContent() {
    VLSGameScreen::LoadContent();
    for (const auto& [name, isGlow] : kEmitters) AddEmitter(name, isGlow ? kGlowHeight : 0, isGlow);
    velisto::PlaySoundEffect("game_intro_sfx.mp3");
}

void LoadingScreenParticleEffect::AddEmitter(const char* name, float heightAboveCenter, bool active) {
    auto* emitter = emitters.emplace_back(AddChild<velisto::VLSParticleEmitter>(name));
    const EnginePoint center = velisto::DesignArea().Center();
    emitter->SetPosition(center.x, center.y + heightAboveCenter);
    emitter->setActive(active);
}

void LoadingScreenParticleEffect::Update(std::int64_t milliseconds) {
    VLSGameScreen::Update(milliseconds);
    // The guard holds the counter at 0, so this is true in one update only.
    const bool switchNow = framesUntilSwitch > 0 && --framesUntilSwitch == 0;
    for (std::size_t index = 0; index < emitters.size(); ++index) {
        // Emitters pair with table rows by index, so `LoadContent` must run once and keep the
        // table's order.
        if (switchNow) emitters[index]->setActive(!kEmitters[index].isGlow);
        // A fixed step, independent of `milliseconds`: 48 updates move the particles on by 2
        // seconds.
        emitters[index]->updateWithDelta(kSecondsPerUpdate);
    }
    if (framesLeft > 0 && --framesLeft == 0) ExitScreen();
}

} // namespace sunnyCove
