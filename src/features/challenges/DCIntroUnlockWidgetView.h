#pragma once

#include "display/screens/VLSUpdatable.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWWidgetView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velisto {
class VLSBasicObject;
class VLSParticleEmitter;
} // namespace velisto

namespace tarnwick {

class TWAnimationSequenceV2;
class TWButton;

class DCIntroUnlockWidgetModel : public velisto::TWWidgetModel {
public:
    DCIntroUnlockWidgetModel();
};

/// The reveal of the daily challenges over a dimmed screen. It stays still, swallowing every touch, until the curtain
/// raiser ends; then the banner bounces in, the lock opens, coins burst, confetti falls, a target zooms in, and
/// finally the intro popup opens.
class DCIntroUnlockWidgetView : public velisto::TWWidgetView, public velisto::VLSUpdatable {
public:
    static constexpr const char* _coinBurst = "Coin_burst";
    static constexpr const char* _confettiListFile = "DQ_confettiList.json";
    static constexpr const char* _soundConfigFile = "DCIntroSoundConfig.json";
    static constexpr const char* kOverlayName = "DCIntroUnlockView";

    /// Puts a new view on the overlay.
    static DCIntroUnlockWidgetView* Present();
    /// Takes the view that is up off the overlay, the popup that it leads to unopened.
    static void Withdraw();
    /// The curtain raiser that announces the feature.
    static void PresentCurtainRaiser();
    /// The confetti's particle files, read once a run.
    static const std::vector<std::string>& ConfettiList();

    DCIntroUnlockWidgetView();

    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void Load() override { OnViewLoad(); }
    void Update() override { OnViewUpdate(); }
    void UnLoad() override { OnViewUnload(); }
    void Draw() override;

    void PlayNextAnimation();
    void AnimationCompleted();
    int GetStep() const { return step; }
    std::size_t GetEmitterCount() const { return emitters.size(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void InitialiseParticles();
    void ArrangeLayoutObjects();
    void ChangeParticleDrawOrder();
    void ShowNextPopup();
    void BannerScale(float scale);
    void UnlockedFrame(float frame);
    void TargetCenterY(float y);
    void TargetScale(float scale);
    void SkipTouch() {}
    void Play(const char* sound);

    int step = 1;
    Weak<velisto::VLSBasicObject> bg;
    Weak<velisto::VLSBasicObject> unlocked;
    velisto::Owned<velisto::VLSBasicObject> unplacedTarget;
    Weak<velisto::VLSBasicObject> target;
    float targetCenterY = 0;
    std::map<std::string, Weak<velisto::VLSParticleEmitter>> emitters;
};

/// The daily challenges' intro: its animation, then a button to the challenges.
class DCIntroPopup : public TWPopupScreen {
public:
    DCIntroPopup();
    ~DCIntroPopup() override;

    void LoadContent() override;
    void UnloadContent() override;
    void ClosePopUp() override;
    TWAnimationSequenceV2* getAnimationSequencer() const;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void AnimationCompleted();
    void LetsGoBtnAction();

    Ref<TWAnimationSequenceV2> sequencer;
    Weak<TWButton> close;
};

} // namespace tarnwick
