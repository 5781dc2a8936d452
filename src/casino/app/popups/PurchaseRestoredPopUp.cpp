/*
 * Chooses title and text from the one result flag given at construction; a failed restore is
 * worded as nothing found, and Continue simply closes the popup.
 */
#include "casino/app/popups/PurchaseRestoredPopUp.h"

namespace sunnyCove {

void PurchaseRestoredPopUp::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("RestorePurchasePopup", 1);
    BindButton("Continue", {this, &PurchaseRestoredPopUp::ClosePopUp});
    WriteLabel("Title", success ? "PURCHASE RESTORE SUCCESS!" : "PURCHASE RESTORE ERROR!", kTitleFont, 0.4f);
    WriteLabel("Text", success ? "Your purchase has been successfully restored." : "No restorable purchase found.",
               kBodyFont, 0.4f);
}

} // namespace sunnyCove
