#pragma once

#include "display/screens/VLSUpdatable.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

class MessageBubbleDelegate : public virtual CallbackTarget {
public:
    virtual void ButtonClicked() = 0;
    /// The bubble is over. It is still inside its own call: take it off the lists now, and destroy it later.
    virtual void RemovedMessageBubble() = 0;
};

/// What a bubble says, and for how long.
struct MessageBubbleParameters {
    /// "BoxBubbleType1" to "BoxBubbleType3".
    std::string type;
    /// The layout object that points at the target, such as "Arrow_Bottom_Left".
    std::string arrow;
    /// Each tap shows the next.
    std::vector<std::string> messages;
    /// Calls of `Update`; in countdown mode, sixtieths of a second.
    long ticks = 0;
    Weak<MessageBubbleDelegate> delegate{};

    bool countdownMode = false;
    /// The last so many seconds are shown as a big number.
    long countdownThreshold = -1;
    /// The seconds for which the bubble stays after zero.
    long hold = 0;
    /// By remaining second.
    std::vector<std::string> sounds{};
};

/// A speech bubble that points at a spot on the screen. It lasts for a number of updates, or counts down to a button.
class MessageBubbleWidget : public velisto::TWWidgetView, public velisto::VLSUpdatable {
public:
    /// The caller draws and updates it. Null for an unknown type.
    static velisto::Owned<MessageBubbleWidget> ShowMessageBubble(MessageBubbleParameters parameters, EnginePoint target,
                                                                 EnginePoint offset = {});
    /// The overlay draws and updates it. Returns its id, or -1 for an unknown type.
    static long PresentBubble(MessageBubbleParameters parameters, EnginePoint target, EnginePoint offset = {});

    MessageBubbleWidget();
    ~MessageBubbleWidget() override;

    void Load() override {}
    /// A countdown sounds on every call, so call it once a second in that mode.
    void Update() override;
    void UnLoad() override {}

    /// A touch on the bubble is the bubble's: it pages or closes the bubble, or presses its button, and never reaches
    /// what lies under the bubble as well.
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;

    void SetParameters(MessageBubbleParameters newParameters);
    /// Shows the arrow, with its centre on the point.
    void SetBubbleOrigin(float x, float y);
    /// In seconds.
    std::int64_t GetRemainingTime();
    void RemoveMessageBubble();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::VLSDrawable* AddBackground(const velisto::LayoutEntry& entry);
    bool OnBubble(int x, int y) const;
    std::string OverlayName() const;
    bool ShowNextMessage();
    void UpdateCountdown();
    void ShowBigNumber(std::int64_t seconds);
    void PlaySoundFor(std::int64_t seconds) const;
    void Expire();
    void TouchedOnMessageBubble();
    void OnButtonClicked();

    static inline long _createCounter = 0;

    MessageBubbleParameters parameters;
    long bubbleId = 0;
    long ticksLeft = 0;
    std::size_t nextMessage = 0;
    std::int64_t startTime;
    bool expired = false;
    Weak<velisto::TWBMFontLabel> messageLabel;
    Weak<TWButton> button;
    Weak<velisto::VLSBasicObject> animation;
};

} // namespace tarnwick
