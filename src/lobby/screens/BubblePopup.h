#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

/// A popup that is one bubble over an undimmed screen. The bubble grows in, and shrinks away on a tap beside it or when
/// its time is up.
class BubblePopup : public TWPopupScreen {
public:
    void LoadContent() override;
    void Update(std::int64_t milliseconds) override;
    bool HandleTouchEndAtX(int x, int y) override;
    /// Ignored while the bubble grows or shrinks.
    void ClosePopUp() override;

protected:
    BubblePopup(std::string layout, std::string bubbleName, int autoCloseTicks, bool applyTween);

    void Shrink();
    virtual void BubbleTweenComplete();

    bool isClosing = false;

private:
    void TweenBubble(float from, float to, int frames);
    void BubbleTweenUpdate(double scale);

    std::string layout;
    std::string bubbleName;
    int autoCloseTicks;
    Weak<velisto::VLSBasicObject> bubble;
    bool isTweening = false;
};

} // namespace tarnwick
