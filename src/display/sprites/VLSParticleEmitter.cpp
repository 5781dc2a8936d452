/*
 * Wraps an engine particle system so that it is placed, scaled and drawn like other basic objects.
 * The scale setters store their value in the base class and pass it on to the system. Time reaches
 * the particles through updateWithDelta, and PostDraw puts them on the screen. The system may be
 * null, so each use of it is guarded.
 */
#include "display/sprites/VLSParticleEmitter.h"

#include "display/EngineUtils.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/graphics/GLState.h"
#include "engine/particles/EngineParticleSystem.h"
#include "foundation/VLSString.h"

namespace velisto {

VLSParticleEmitter::VLSParticleEmitter(const std::string& name, bool)
    : particleSystem(EngineParticleSystem::Create(name + ".plist")) {}

VLSParticleEmitter::VLSParticleEmitter(const std::string& name) : VLSParticleEmitter(name, false) {
    SetPosition(100, 100);
}

VLSParticleEmitter::~VLSParticleEmitter() {
    if (!customTextureName.empty()) VLSTextureCache::UnloadTexture(customTextureName);
}

void VLSParticleEmitter::SetPosition(float x, float y) {
    VLSBasicObject::SetPosition(x, y);
    if (!particleSystem) return;
    const EngineSize size = particleSystem->GetContentSize();
    // The system gets half its own content size as position, not x and y, which go to the base
    // class alone.
    particleSystem->SetPosition({size.width / 2, size.height / 2});
}

void VLSParticleEmitter::SetScalingFactor(float scale) {
    VLSBasicObject::SetScalingFactor(scale);
    if (particleSystem) particleSystem->SetScale(scale);
}

void VLSParticleEmitter::SetScaleX(float scale) {
    VLSBasicObject::SetScaleX(scale);
    if (particleSystem) particleSystem->SetScaleX(scale);
}

void VLSParticleEmitter::SetScaleY(float scale) {
    VLSBasicObject::SetScaleY(scale);
    if (particleSystem) particleSystem->SetScaleY(scale);
}

void VLSParticleEmitter::SetAngle(float degrees) {
    if (particleSystem) particleSystem->SetAngle(degrees);
}

void VLSParticleEmitter::LoadCustomTexture(const std::string& name) {
    // The earlier texture is given back under its old name, before that name is overwritten. The
    // destructor does the same for the last one.
    if (!customTextureName.empty()) VLSTextureCache::UnloadTexture(customTextureName);
    customTextureName = name;
    const VLSTexture2D* sheet = VLSTextureCache::LoadTexture(name);
    VLSSpriteFrameCache& frameCache = *VLSSpriteFrameCache::GetInstance();
    frameCache.LoadSpriteFramesFromFile(name);
    // The animation is looked up by the bare file name: for "effects/spark" the sheet must hold a
    // folder "spark".
    const VLSSpriteAnimation* frames = frameCache.SpriteAnimationByName(
        VLSString::getStringByDeletingPathExtension(VLSString::getLastPathComponent(name)));
    if (!particleSystem || !frames) return;

    particleSystem->SetTexture(sheet->engineTexture);
    for (int index = 0; index < frames->count(); ++index) {
        const auto [origin, size] = frames->FrameAtIndex(index)->rect;
        // Frame rects are doubled on the way to the system: origin (10, 20) with size 30 by 40
        // becomes (20, 40) with 60 by 80. The index and the frame count spread the frames over the
        // particles in turn.
        particleSystem->SetTextureRectOfEveryNthQuad({origin * 2, {size.width * 2, size.height * 2}}, index,
                                                     frames->count());
    }
}

void VLSParticleEmitter::setActive(bool isActive) {
    active = isActive;
    if (!active) {
        stopParticleEmitter();
    } else if (particleSystem) {
        particleSystem->Reset();
    }
}

void VLSParticleEmitter::stopParticleEmitter() {
    if (particleSystem) particleSystem->Stop();
}

void VLSParticleEmitter::updateWithDelta(float seconds) {
    // A pause only holds back time; PostDraw goes on drawing the particles where they stand.
    if (particleSystem && !paused) particleSystem->update(seconds);
}

void VLSParticleEmitter::setParticleSystem(EngineParticleSystem* system) { particleSystem = system; }

void VLSParticleEmitter::PostDraw() {
    if (!particleSystem) return;
    if (objectLayer != 0) {
        const float zoom = EngineUtils::GetInstance()->getScreenZoomFactor();
        // Worked out afresh from scaleX and scaleY at each draw, so the zoom does not build up: a
        // scale of 1.5 at zoom 2 gives 3 every time.
        particleSystem->SetScaleX(scaleX * zoom);
        particleSystem->SetScaleY(scaleY * zoom);
    }
    // Has to precede Visit to count for this draw. Repeating it each time also covers a system
    // that was set after EnableAutoFade.
    if (autoFade) particleSystem->SetEndColor({1, 1, 1, 0});
    particleSystem->Visit();
    // Switched on after Visit, so that later drawing does not depend on the blending the particles
    // used.
    engine::gl::EnableAlphaBlending();
}

} // namespace velisto
