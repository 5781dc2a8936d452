#pragma once

#include "display/sprites/VLSBasicObject.h"
#include "features/bonuses/welcome/WelcomeBonus.h"

namespace whitelabel {

/// A trail of coins that rise from below the screen, each in straight steps, to one HUD counter, shrinking on the way.
/// Its owner configures it, then runs `Update` and `Draw` once a frame; when the last coin has landed it posts
/// `kFinished`, once.
class WelcomeBonus::TrailTracer {
public:
    static constexpr const char* kFinished = "PARTICLE_SYSTEM_FINISHED";
    /// As many coins as there are starting places.
    static constexpr int kMostParticles = 22;

    virtual ~TrailTracer() = default;

    virtual int getMinParticles() const { return minParticles; }
    virtual void setMinParticles(int count) { minParticles = count; }
    virtual int getMaxParticles() const { return maxParticles; }
    virtual void setMaxParticles(int count) { maxParticles = count; }
    virtual float getMinScale() const { return minScale; }
    virtual void setMinScale(float scale) { minScale = scale; }
    virtual float getMaxScale() const { return maxScale; }
    virtual void setMaxScale(float scale) { maxScale = scale; }
    virtual bool getIsReducing() const { return reducing; }
    virtual void setIsReducing(bool value) { reducing = value; }
    // These six are kept for the owner; the motion reads none of them.
    virtual int getSpawnRate() const { return spawnRate; }
    virtual void setSpawnRate(int rate) { spawnRate = rate; }
    virtual int getDuration() const { return duration; }
    virtual void setDuration(int frames) { duration = frames; }
    virtual int getLifeSpan() const { return lifeSpan; }
    virtual void setLifeSpan(int frames) { lifeSpan = frames; }
    virtual int getMinDelay() const { return minDelay; }
    virtual void setMinDelay(int frames) { minDelay = frames; }
    virtual int getMaxDelay() const { return maxDelay; }
    virtual void setMaxDelay(int frames) { maxDelay = frames; }
    virtual float getRotation() const { return rotation; }
    virtual void setRotation(float degrees) { rotation = degrees; }
    virtual int getLiveParticles() const { return liveParticles; }
    virtual void setLiveParticles(int count) { liveParticles = count; }
    virtual const std::string& getFrameName() const { return frameName; }
    virtual void setFrameName(std::string name) { frameName = std::move(name); }
    virtual bool getIsAnim() const { return animated; }
    virtual void setIsAnim(bool value) { animated = value; }
    virtual float getAnimSpeed() const { return animSpeed; }
    virtual void setAnimSpeed(float speed) { animSpeed = speed; }
    virtual EnginePoint getEndPos() const { return endPosition; }
    virtual void setEndPos(EnginePoint position) { endPosition = position; }
    /// Points a step, upwards or downwards.
    virtual int getVelocity() const { return velocity; }
    virtual void setVelocity(int points) { velocity = points; }
    virtual EngineRect getSafeArea() const { return safeArea; }
    virtual void setSafeArea(const EngineRect& area) { safeArea = area; }

    /// Lays the coins out, still.
    void InitialiseSystem();
    void PlayAnimation() { playing = true; }
    bool IsPlaying() const { return playing; }
    void Update();
    void Draw();
    const std::vector<velisto::Owned<velisto::VLSBasicObject>>& GetCoins() const { return coins; }

private:
    /// Whether the coin has landed.
    bool Step(velisto::VLSBasicObject& coin) const;

    int minParticles = 1;
    int maxParticles = 1;
    float minScale = 1;
    float maxScale = 1;
    bool reducing = false;
    int spawnRate = 1;
    int duration = 180;
    int lifeSpan = 1;
    int minDelay = 0;
    int maxDelay = 0;
    float rotation = 0;
    int liveParticles = 0;
    std::string frameName;
    bool animated = false;
    float animSpeed = 0.5f;
    EnginePoint endPosition;
    int velocity = 1;
    EngineRect safeArea;

    std::vector<velisto::Owned<velisto::VLSBasicObject>> coins;
    bool playing = false;
};

/// Slams a layout object in over 20 frames: big, overshooting, then settling at its own size.
class WelcomeBonus::Bouncer : public EngineObject {
public:
    enum class Style { Letter, Title };

    explicit Bouncer(Style style = Style::Letter) : style(style) {}

    void SetObject(velisto::VLSBasicObject* wrapped) { object = wrapped; }
    velisto::VLSBasicObject* GetObject() const { return object; }
    void SetVisible(bool visible);
    void SetAlpha(float alpha);
    void StartAnimation();
    void BounceUpdate(float value);
    /// Between the object's first two frames.
    void AddEffect();

private:
    Style style;
    Weak<velisto::VLSBasicObject> object;
};

} // namespace whitelabel
