#pragma once

#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>

namespace velisto {
class VLSBasicObject;
class TWBMFontLabel;
} // namespace velisto

namespace tarnwick {

class TWAnimationSequenceV2;

class GParlorWidgetModel : public velisto::TWWidgetModel {};

/// The main lobby's button into the lounge: the lounge's icon taking turns with the running mega pot, and a lock with
/// the level that opens the lounge, which shakes at a tap while the player is below it.
class GParlorWidgetView : public velisto::TWWidgetView {
public:
    static constexpr const char* kFontConfig = "GoldParlorFontConfig.json";
    /// The icon and the mega pot each show for this many updates.
    static constexpr int kAlternation = 150;

    /// The custom flag allows the themed look of a themed lounge.
    GParlorWidgetView(std::string widgetId, bool customFlag);

    /// What a tap on the unlocked button does.
    void SetTapCallback(Callback action) { tapAction = std::move(action); }
    /// Shows the lock while the player is below the lounge's level, as the sheet now says.
    void RefreshGPWidgetView();

    void OnInitcompleted() override;
    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;

    TWAnimationSequenceV2* getAnimationSequencer() const { return animationSequencer; }
    bool AreTapsEnabled() const { return tapsEnabled; }
    bool IsMegaShown() const { return megaShown; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    bool IsInTouchRect(int x, int y) const;
    bool IsBelowUnlockLevel() const;
    void ShowLock(bool shown);
    void ShakeLock();
    void UpdateLockPosition(float value);
    void ShakeBack();
    void PlayIntroAnimation();
    void PlayIdleAnimation();
    void ShowMega(bool shown);
    void LoopIntroAnimationComplete();
    void LoopFlipToGPAnimationComplete();
    void LoopFlipToVKAnimationComplete();

    std::string tooltipText;
    Weak<velisto::VLSBasicObject> cardIntro;
    Weak<velisto::VLSBasicObject> cardShuffle;
    Weak<velisto::VLSBasicObject> icon;
    Weak<velisto::VLSBasicObject> mega;
    Weak<velisto::TWBMFontLabel> megaLabel;
    Weak<velisto::TWBMFontLabel> lockLabel;
    Weak<velisto::VLSBasicObject> lock;
    Weak<velisto::VLSBasicObject> levelTag;
    EngineRect touchRect;
    float lockX = 0;
    float lockLabelX = 0;
    int shakeStep = -1;
    int shakeDirection = -1;
    bool megaShown = false;
    int frameCounter = -1;
    /// The pot amount the label shows; none yet at first.
    std::int64_t shownMegaAmount = -1;
    bool tapsEnabled = true;
    bool touchStartedInside = false;
    bool customLook = false;
    int unlockLevel = 0;
    Ref<TWAnimationSequenceV2> animationSequencer;
    Callback tapAction;
};

class GParlorWidgetController : public velisto::TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;

    void OnControllerAdded() override;
    void OnControllerRemoved() override;
};

} // namespace tarnwick
