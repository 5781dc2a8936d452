/*
 * Builds on the shared level-up popup: web views are hidden from load to unload, and a "Particles"
 * layout entry becomes a star emitter.
 */
#include "features/levels/TWCasinoLevelUpPopup.h"

#include "casino/TWCasinoManager.h"
#include "display/sprites/VLSParticleEmitter.h"

namespace tarnwick {
namespace {
constexpr float kSecondsPerFrame = 1.0f / 60;
} // namespace

void TWCasinoLevelUpPopup::LoadContent() {
    TWLevelUp::LoadContent();
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
}

void TWCasinoLevelUpPopup::UnloadContent() {
    TWLevelUp::UnloadContent();
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

void TWCasinoLevelUpPopup::Update(std::int64_t) {
    // The time passed in is ignored: each call moves the stars by 1/60 of a second, so 30 calls
    // make half a second.
    if (stars) stars->updateWithDelta(kSecondsPerFrame);
}

velisto::VLSDrawable* TWCasinoLevelUpPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type != "Particles") return TWLevelUp::CreateEntry(entry);
    stars = AddChild<velisto::VLSParticleEmitter>("StarParticleAnim");
    if (!customParticle.empty()) stars->LoadCustomTexture(customParticle);
    stars->SetPosition(entry.x, entry.y);
    return stars;
}

} // namespace tarnwick
