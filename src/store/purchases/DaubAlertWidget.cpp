/*
 * Shows a sale in a purchase cart: the base class brings the common content, and this class adds
 * its own layout and puts a sale widget where the layout has its cart holder.
 */
#include "store/purchases/DaubAlertWidget.h"

#include "store/purchases/TWInAppManager.h"
#include "store/screens/PurchaseCartSaleView.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> DaubAlertWidget::Create(tarnwick::TWSalesVO* sale, bool isPopup) {
    return MakeRef<DaubAlertWidget>(sale, isPopup);
}

DaubAlertWidget::DaubAlertWidget(tarnwick::TWSalesVO* sale, bool applyTween) : PurchaseCartBase(applyTween) {
    setSaleVO(sale);
}

DaubAlertWidget::~DaubAlertWidget() { setSaleVO(nullptr); }

void DaubAlertWidget::LoadContent() {
    // Comes first, so that the check of a pending transaction is requested before the cart's
    // content is built.
    tarnwick::TWInAppManager::GetInstance()->ValidatePendingTransaction();
    PurchaseCartBase::LoadContent();
    LoadLayout(LayoutFor(kStoreLayout), 1);
}

velisto::VLSDrawable* DaubAlertWidget::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.Is("Holder", "PurchaseCartSale")) {
        AddSaleWidget(entry, velisto::PurchaseCartSaleModel::DAUBALERT_CART_LAYOUT,
                      velisto::PurchaseCartSaleModel::POWERUP_CART_FONT_CONFIG, kControllerName, true);
        // Returning here keeps the holder from the base class, which handles all other entries.
        return nullptr;
    }
    return PurchaseCartBase::CreateEntry(entry);
}

} // namespace sunnyCove
