#pragma once

#include "ui/popups/TWInteractiveScreen.h"

namespace velisto {
class VLSParticleEmitter;
}

namespace tarnwick {

enum class AnimationType {
    VipUnlock = 1,
    LoyaltyMallUnlock = 2,
    LoungeSurfacing = 3,
    VipAndLoyaltyMallUnlock = 4,
    Sweepstakes = 5,
};

/// A burst of stars over the game that leads on to the screen or popup of an unlocked feature, then leaves.
class StarEmitter : public TWInteractiveScreen {
public:
    /// Without a texture name the particles keep their own.
    explicit StarEmitter(AnimationType type, std::string textureName = {});
    ~StarEmitter() override;

    AnimationType getAnimationType() const { return animationType; }
    void setAnimationType(AnimationType type) { animationType = type; }
    bool AreStarsShown() const { return startDelay == 0; }
    static void UpdateFading(float musicVolume);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;

private:
    void ArrangeLayouts();
    void ProceedToNextScreen();

    AnimationType animationType;
    std::string textureName;
    Ref<velisto::VLSParticleEmitter> stars;
    /// In draws.
    int startDelay = 50;
};

} // namespace tarnwick
