#pragma once

#include "display/screens/VLSUpdatable.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/TWWidgetController.h"

namespace tarnwick {

class CurtainRaiserAnimationModel : public velisto::TWWidgetModel {
public:
    CurtainRaiserAnimationModel(std::string featureName, int revealFrame)
        : featureName(std::move(featureName)), revealFrame(revealFrame) {}

    const std::string& getFeatureUnlocked() const { return featureName; }
    void setFeatureUnlocked(const std::string& name) { featureName = name; }
    int getDisplayUnlockedFeaturedAtFrame() const { return revealFrame; }
    void setDisplayUnlockedFeaturedAtFrame(int frame) { revealFrame = frame; }

private:
    std::string featureName;
    int revealFrame;
};

/// Opens a feature reveal: it plays over everything, swallows every touch, and raises the game event
/// "CurtainRaiser:<feature>" two updates after its reveal frame. It leaves the overlay when its animation ends.
class CurtainRaiserAnimationView : public velisto::TWWidgetView, public velisto::VLSUpdatable {
public:
    /// Puts a curtain on the overlay. Null when one is up already.
    static CurtainRaiserAnimationView* Show(const std::string& featureName, int revealFrame = 1);
    /// Takes the curtain that is up off the overlay, as its animation's end would. A reveal whose event has not come
    /// yet is never begun, and the game counts none as running.
    static void Withdraw();

    explicit CurtainRaiserAnimationView(std::string id);

    TWAnimationSequenceV2* getAnimationSequencer() const { return sequencer; }

    void OnInitcompleted() override;
    void OnViewLoad() override;
    void OnViewUnload() override;
    void Load() override { OnViewLoad(); }
    void Update() override;
    void UnLoad() override { OnViewUnload(); }
    void Draw() override;

private:
    void FireEvent();
    void AnimationCompleted();
    void SkipTouch() {}

    Ref<TWAnimationSequenceV2> sequencer;
    int updateCounter = 0;
    int revealFrame = 0;
    bool eventFired = false;
    bool loaded = false;
    bool nothingToPlay = false;
};

class CurtainRaiserAnimationController : public velisto::TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

} // namespace tarnwick
