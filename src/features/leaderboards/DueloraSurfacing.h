#pragma once

#include "engine/base/Ref.h"
#include "ui/popups/TransitionController.h"

#include <map>
#include <string>
#include <vector>

namespace velisto {
class VLSGameScreen;
class VLSParticleEmitter;
} // namespace velisto

namespace tarnwick {

class TWAnimationSequenceV2;

/// The full-screen reveal of the tournaments: it grows in, plays its intro and then loops with confetti, closes itself
/// about three seconds later and opens the tournaments' intro popup.
class DueloraSurfacing : public TransitionController {
public:
    static Ref<velisto::VLSGameScreen> Create();

    DueloraSurfacing();
    ~DueloraSurfacing() override;

    void LoadContent() override;
    void UnloadContent() override;
    void ScreenRevealed() override { ChangeParticleDrawOrder(); }
    void Update(std::int64_t time) override;
    void Draw() override;
    void CloseExistingScreen() override;
    void ClosePopUp() {}

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    /// The particle files of "DueloraSurfacingConfetti.json", in order; a name that is not text is skipped.
    static std::vector<std::string> LoadConfettiList();
    void InitialiseParticles();
    void AnimationCompleted();
    void LoopAnimationCompleted();
    void ChangeParticleDrawOrder();

    std::vector<std::string> confettiList;
    std::unique_ptr<std::map<std::string, Weak<velisto::VLSParticleEmitter>>> particleEmitters;
    Ref<TWAnimationSequenceV2> animationSequencer;
};

} // namespace tarnwick
