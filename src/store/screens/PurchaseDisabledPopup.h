#pragma once

#include "casino/app/popups/SCCPopupScreen.h"
#include "engine/base/Ref.h"

#include <string>

namespace tarnwick {
class TWPopupScreen;
}

namespace sunnyCove {

/// Shown in place of a purchase while coin purchases are switched off: the remote settings' message, two ways to
/// close it and, where the layout has one and a video is ready, a rewarded video instead.
class PurchaseDisabledPopup : public SCCPopupScreen {
public:
    static constexpr const char* kFallbackMessage =
        "Due to a recent court ruling, we are no longer able to sell virtual coins in the State of Washington.";

    /// The source tells what the player asked for: "purchase_cart", "sale", "ooc" or "loc".
    static Ref<tarnwick::TWPopupScreen> Create(const std::string& source);

    explicit PurchaseDisabledPopup(std::string openedFrom);

    void LoadContent() override;
    void HandleBackButton() override;

    const std::string& GetMessageText() const { return messageText; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();
    void CloseButtonPressed();
    void WatchAdsButtonPressed();
    void Report(const std::string& action) const;

    std::string messageText;
    std::string openedFrom;
    Weak<velisto::VLSDrawable> heading;
    Weak<tarnwick::TWButton> okayButton;
};

} // namespace sunnyCove
