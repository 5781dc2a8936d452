#pragma once

#include "core/TWMachineCategory.h"
#include "display/screens/LayoutData.h"
#include "ui/popups/TWPopupScreen.h"

#include <map>

namespace velisto {
class VLSParticleEmitter;
}

namespace tarnwick {

class RotateObject;
class TWGenericIconModelBase;

/// Reveals a machine while its web game loads behind the lobby: the icon spins in, rays turn, stars and confetti go
/// off and the icon swells. Once the animation is through and the game page has reported that it loaded, the
/// machine's web view takes over. It is shown at once, as an overlay popup, and has no close of its own; the back key
/// leaves the machine.
class TWMachineOpenPopup : public TWPopupScreen {
public:
    static constexpr const char* _starBurst = "star";
    static constexpr const char* _confettiListFile = "LevelUp_confettiList.json";
    static constexpr const char* kGameLoaded = "khtmlWebviewLoaded";

    TWMachineOpenPopup(std::string machineId, TWMachineCategory category, bool portrait);
    ~TWMachineOpenPopup() override;

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    bool HandleTouchEndAtX(int x, int y) override;
    /// Leaves the machine while it loads, as the HUD's back button leaves it once it shows; the reveal stops, and a
    /// second press while the screens change goes nowhere.
    void HandleBackButton() override;
    void ApplyGLTransformations() override;
    void Pause() override;
    void Resume() override;

    /// The confetti particles named by the package's list, read once a run.
    static const std::vector<std::string>& GetConfettiList();
    /// The icon model of the machine that the latest popup shows.
    static TWGenericIconModelBase* GetIconModel();

    int getAnimationStep() const { return animationStep; }
    int getDrawPhase() const { return drawPhase; }
    bool getGameLoaded() const { return gameLoaded; }
    bool getExitDone() const { return exitDone; }
    bool getContentLoaded() const { return contentLoaded; }
    RotateObject* getIconImage() const;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void SafeLoadContents();
    void InitialiseParticles();
    void CreateIconModel();
    void CreateIconImage();
    void ArrangeLayoutObjects();
    RotateObject* AddRotateObject(const velisto::LayoutEntry& entry, Weak<RotateObject>& member);
    void RunDrawPhase();
    void Grow(float step) const;
    float IconScale() const;
    void SetIconYRotation(float degrees) const;

    void PlayNextAnimation();
    void AnimationCompleted();
    void AnimateClockwiseLightRay();
    void AnimateAntiClockwiseLightRay();
    void UpdateStarTweenIn(float scale);
    void AddExtraAnimations();
    void ChangeParticleDrawOrder();
    void WaitForGameLoad();
    void AutoCollectReward();
    void IsReadyToExitPopup();
    void Wait(int ticks, void (TWMachineOpenPopup::*then)());
    std::vector<velisto::VLSParticleEmitter*> ConfettiEmitters() const;
    void ForEachEmitter(const std::function<void(velisto::VLSParticleEmitter&)>& visit) const;

    bool gameLoaded = false;
    std::string frameTypeSuffix;
    bool contentLoaded = false;
    int loadDelayTicks = 0;
    bool fastReward = false;
    bool exitDone = false;
    /// The back key left the machine.
    bool left = false;
    bool tapToCollect = false;
    bool extraAnimationsStarted = false;
    int animationStep = 1;
    int exitWaitState = 0;
    velisto::Owned<velisto::VLSBasicObject> rayClockwise;
    velisto::Owned<velisto::VLSBasicObject> rayAntiClockwise;
    Weak<velisto::VLSParticleEmitter> starBurst;
    std::map<std::string, velisto::Owned<velisto::VLSParticleEmitter>> confetti;
    std::string machineId;
    TWMachineCategory category;
    int iconFrameType = 0;
    Weak<RotateObject> iconImage;
    Weak<velisto::VLSBasicObject> iconHolder;
    Weak<RotateObject> frameLight;
    Weak<RotateObject> iconFrame;
    bool spinning = true;
    velisto::Owned<velisto::VLSParticleEmitter> sparkleEmitter;
    int drawPhase = 0;
    velisto::layoutData imageHolderLayout;
    Weak<velisto::VLSBasicObject> iconBase;
};

} // namespace tarnwick
