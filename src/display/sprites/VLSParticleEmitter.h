#pragma once

#include "display/sprites/VLSBasicObject.h"

class EngineParticleSystem;

namespace velisto {

/// An engine particle system as a drawable. Its owner steps it. When its file cannot be loaded it shows nothing.
class VLSParticleEmitter : public VLSBasicObject {
public:
    /// Reads `name`.plist, and stands at (100, 100).
    explicit VLSParticleEmitter(const std::string& name);
    /// Stands at the origin; the flag has no effect.
    VLSParticleEmitter(const std::string& name, bool flag);
    ~VLSParticleEmitter() override;

    void SetPosition(float x, float y);
    void SetScalingFactor(float scale) override;
    void SetScaleX(float scale) override;
    void SetScaleY(float scale) override;
    /// Only sets the object's alpha, which the particles ignore.
    void SetVisible(bool isVisible) override { SetAlpha(isVisible ? 1.0f : 0.0f); }
    /// Always layer 1.
    void setLayer(int /*layer*/) { SetObjectLayer(1); }
    void SetAngle(float degrees);
    /// Particles fade out over their life, whatever their file says.
    void EnableAutoFade() { autoFade = true; }
    /// Particles cycle through the frames of the sheet's animation of the same name.
    void LoadCustomTexture(const std::string& name);

    /// True starts afresh; false ends the emission and lets living particles finish.
    void setActive(bool isActive);
    virtual bool getActive() const { return active; }
    void stopParticleEmitter();
    void updateWithDelta(float seconds);
    void Update(long seconds) { updateWithDelta(static_cast<float>(seconds)); }
    void SetPausedState(bool isPaused) { paused = isPaused; }

    virtual EngineParticleSystem* getParticleSystem() const { return particleSystem; }
    virtual void setParticleSystem(EngineParticleSystem* system);

    void PreDraw() override { visible = false; }
    void PostDraw() override;

private:
    std::string customTextureName;
    bool paused = false;
    bool autoFade = false;
    bool active = false;
    Ref<EngineParticleSystem> particleSystem;
};

} // namespace velisto
