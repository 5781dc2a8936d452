#pragma once

#include "lobby/screens/BubblePopup.h"

namespace tarnwick {

/// A bubble with one text, which shows while the bubble is at its full size.
class GenericTooltip : public BubblePopup {
public:
    /// Posted as the tooltip starts to close.
    static constexpr const char* kClosing = "LOYALTY_TOOLTIP_CLOSE";

    GenericTooltip(std::string text, const std::string& fontConfigFile, bool applyTween);

    /// Ignored once the tooltip is closing.
    void ClosePopUp() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
    void BubbleTweenComplete() override;

private:
    std::string text;
    Weak<velisto::TWBMFontLabel> message;
};

} // namespace tarnwick
