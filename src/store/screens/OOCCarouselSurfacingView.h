#pragma once

#include "display/screens/VLSUpdatable.h"
#include "engine/base/Ref.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

class TWAnimationSequenceV2;

/// Told when the carousel has faded and zoomed itself away.
class OOCCarouselSurfacingDelegate : public virtual CallbackTarget {
public:
    virtual void OOCCarouselSurfacingAnimationCompleted() = 0;
};

/// The short full-screen animation that plays over everything before a sale opens at an out-of-coins or low-on-coins
/// moment: "s1", then "s2", which a tap may skip, then a fade and a zoom. Meanwhile the game's web views are hidden
/// and the music is turned down.
class OOCCarouselSurfacingView : public velisto::TWWidgetView, public velisto::VLSUpdatable {
public:
    static constexpr const char* kName = "OOCCarouselSurfacing";
    static constexpr const char* kLayout = "OOCCarouselAnimation";
    static constexpr const char* kAnimationFile = "OOCAnimationConfigV2.json";
    static constexpr int kFadeFrames = 20;
    static constexpr int kZoomFrames = 25;

    /// Puts a carousel on the overlay. Null, and nothing shown, while one is up already.
    static OOCCarouselSurfacingView* Start(OOCCarouselSurfacingDelegate* delegate);

    OOCCarouselSurfacingView(std::string name, OOCCarouselSurfacingDelegate* delegate);
    ~OOCCarouselSurfacingView() override;

    TWAnimationSequenceV2* getAnimationSequencer() const { return animationSequencer.Get(); }
    float getFaderAlpha() const { return faderAlpha; }
    void setFaderAlpha(float alpha) { faderAlpha = alpha; }

    void OnViewLoad() override;
    void OnViewUnload() override;
    void Draw() override;
    void Load() override;
    void Update() override {}
    void UnLoad() override { OnViewUnload(); }
    void ScaleTweenCompleted() override;

    void SkipAnimation();
    bool IsSkipped() const { return skipped; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void AnimationSequence();
    void AnimationCompleted();
    void SetScreenAlpha(float value) { SetAlpha(value); }

    Ref<TWAnimationSequenceV2> animationSequencer;
    float faderAlpha = 0;
    Weak<OOCCarouselSurfacingDelegate> carouselDelegate;
    bool skipped = false;
    bool skipAllowed = false;
};

} // namespace tarnwick
