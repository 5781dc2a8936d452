#pragma once

#include "casino/app/popups/SCCPopupScreen.h"
#include "engine/base/Ref.h"

namespace tarnwick {
class TWPopupScreen;
}

namespace sunnyCove {

/// Tells the player that a purchase did not go through and that nothing was charged; offers customer support and, for
/// a failure, a way back to the store. A purchase whose answer never came is no refusal: the popup then says that it
/// is being confirmed, and offers no second purchase of it.
class PurchaseFailedPopup : public SCCPopupScreen {
public:
    /// Error types 0 and 1 give the purchase-error form, 2 the purchase-cancelled form, 3 the being-confirmed form.
    static constexpr int kPurchaseError = 0;
    static constexpr int kCoinPurchaseError = 1;
    static constexpr int kPurchaseCancelled = 2;
    static constexpr int kPurchaseBeingConfirmed = 3;
    static constexpr const char* kNotChargedText = "Don't worry, you have not been charged.";
    static constexpr const char* kBeingConfirmedText = "Your purchase is being confirmed\nand will be added.";

    static Ref<tarnwick::TWPopupScreen> Create(int errorType, bool applyTween);

    PurchaseFailedPopup(int errorType, bool applyTween) : SCCPopupScreen(applyTween), errorType(errorType) {}

    void LoadContent() override;
    void UnloadContent() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    void ArrangeLayoutObjects();
    void OpenSupport();
    /// Only closes: the screen that started the purchase is still there to try again.
    void TryAgainBtnAction() { ClosePopUp(); }
    /// The purchase that was being confirmed has been told otherwise: this popup would say so no more.
    void ConfirmationEnded() { ClosePopUp(); }

    int errorType;
};

} // namespace sunnyCove
