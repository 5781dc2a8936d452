#pragma once

#include "engine/graphics/EngineTexture.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/EngineNode.h"

#include <memory>
#include <string>

/// An emitter of textured squares that fly under gravity. It emits from the start, and time passes only in `update`.
/// `Visit` draws it with its position and scale.
class EngineParticleSystem : public EngineNode {
public:
    /// Null when the ".plist" file or its picture cannot be loaded.
    static Ref<EngineParticleSystem> Create(const std::string& path);

    EngineParticleSystem(engine::ParticleSettings description, Ref<EngineTexture> picture);
    ~EngineParticleSystem() override;

    /// Seconds of emission; negative is for ever.
    float getDuration() const { return settings.duration; }
    float GetAngle() const { return settings.angle.mean; }
    void SetAngle(float degrees) { settings.angle.mean = degrees; }
    EngineColor4F GetEndColor() const { return settings.endColor.mean; }
    /// For the particles emitted from now on.
    void SetEndColor(EngineColor4F color) { settings.endColor.mean = color; }
    EnginePoint GetSourcePosition() const { return settings.source.mean; }
    void SetSourcePosition(EnginePoint point) { settings.source.mean = point; }

    EngineTexture* GetTexture() const { return texture.Get(); }
    /// Every quad then shows the whole picture. Null is ignored.
    void SetTexture(Ref<EngineTexture> picture);
    /// Gives the quads `first`, `first + stride`, ... a part of the texture, in pixels from its top left.
    void SetTextureRectOfEveryNthQuad(EngineRect rect, unsigned first, unsigned stride);
    EngineRect GetTextureRectOfQuad(unsigned index) const;

    /// Drops all particles and starts emitting.
    void Reset();
    /// Ends the emission; living particles finish their life.
    void Stop() { emitting = false; }
    bool IsEmitting() const { return emitting; }
    unsigned GetParticleCount() const;

    void update(float seconds) override;
    void Draw() override;

private:
    struct Swarm;

    void Emit(float seconds);

    engine::ParticleSettings settings;
    Ref<EngineTexture> texture;
    std::unique_ptr<Swarm> swarm;
    bool emitting = true;
    float elapsed = 0;
    float particlesOwed = 0;
};
