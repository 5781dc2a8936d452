#include "store/screens/PurchaseFailedPopup.h"

#include "casino/WLUtility.h"
#include "foundation/VLSNotificationCenter.h"
#include "store/purchases/TWInAppEvents.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> PurchaseFailedPopup::Create(int errorType, bool applyTween) {
    return MakeRef<PurchaseFailedPopup>(errorType, applyTween);
}

void PurchaseFailedPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("CoinPurchaseFailurePopup", 1);
    ArrangeLayoutObjects();
    if (errorType == kPurchaseBeingConfirmed)
        velisto::Observe(tarnwick::TWInAppEvents::PurchaseConfirmationEnded, this,
                         &PurchaseFailedPopup::ConfirmationEnded);
}

void PurchaseFailedPopup::UnloadContent() {
    velisto::StopObserving(tarnwick::TWInAppEvents::PurchaseConfirmationEnded, this);
    SCCPopupScreen::UnloadContent();
}

void PurchaseFailedPopup::ArrangeLayoutObjects() {
    BindButton("ContactSupport", {this, &PurchaseFailedPopup::OpenSupport});
    if (tarnwick::TWButton* close =
            BindSmallButton("CloseBtnMediumBg", {this, &PurchaseFailedPopup::HandleBackButton})) {
        closeButton = close;
    }
    // A purchase whose answer was lost may well have been charged and booked: it is told as being confirmed, never as
    // not charged, and the try-again button that would buy it a second time goes.
    const bool beingConfirmed = errorType == kPurchaseBeingConfirmed;
    WriteLabel("InfoTop", beingConfirmed ? kBeingConfirmedText : kNotChargedText, "SourceSansBoldPurple_60", 0.6f);
    // An unknown type keeps an empty heading and a try-again button that does nothing.
    const char* title = "";
    if (beingConfirmed) {
        SetObjectVisible("TryAgain", false);
        title = "CONFIRMING";
    } else if (errorType == kPurchaseError || errorType == kCoinPurchaseError) {
        BindButton("TryAgain", {this, &PurchaseFailedPopup::TryAgainBtnAction});
        title = "PURCHASE ERROR";
    } else if (errorType == kPurchaseCancelled) {
        SetObjectVisible("TryAgain", false);
        title = "PURCHASE CANCELLED";
    }
    WriteLabel("Heading", title, kTitleFont, 0.55f);
}

void PurchaseFailedPopup::OpenSupport() { whitelabel::WLUtility::GetInstance()->OpenHelpShift("purchase_fail", ""); }

} // namespace sunnyCove
