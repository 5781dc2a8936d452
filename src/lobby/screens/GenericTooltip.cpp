/*
 * Keeps a bubble's text hidden until the bubble's tween has completed, and hides it again before
 * the bubble shrinks. The label is created hidden for that reason.
 */
#include "lobby/screens/GenericTooltip.h"

#include "foundation/VLSNotificationCenter.h"

namespace tarnwick {

namespace {

constexpr int kTicksOnScreen = 500;

} // namespace

GenericTooltip::GenericTooltip(std::string text, const std::string& fontConfigFile, bool applyTween)
    : BubblePopup("GoldParlorMessageBubble", "MessagBg", kTicksOnScreen, applyTween), text(std::move(text)) {
    LoadFontConfig(fontConfigFile);
}

velisto::VLSDrawable* GenericTooltip::CreateEntry(const velisto::LayoutEntry& entry) {
    if (!entry.Is("Label", "Message")) return BubblePopup::CreateEntry(entry);
    velisto::TWBMFontLabel* label = AddLabel(entry, text);
    if (label) label->SetVisible(false);
    message = label;
    return label;
}

void GenericTooltip::ClosePopUp() {
    // A second call would shrink the bubble again and post kClosing twice.
    if (isClosing) return;
    if (message) message->SetVisible(false);
    Shrink();
    velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification(kClosing, false);
}

void GenericTooltip::BubbleTweenComplete() {
    // Without a "Message" label in the layout, the bubble works without text.
    if (message) message->SetVisible(true);
    BubblePopup::BubbleTweenComplete();
}

} // namespace tarnwick
