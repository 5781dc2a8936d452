#pragma once

namespace tarnwick {

class HudMessageBubbleWidget;

/// The owner of a native message bubble, told just before the bubble removes itself.
class NativeMessageBubbleDelegate {
public:
    virtual void RemovingMessageBubble(HudMessageBubbleWidget* bubble) = 0;

protected:
    ~NativeMessageBubbleDelegate() = default;
};

} // namespace tarnwick
