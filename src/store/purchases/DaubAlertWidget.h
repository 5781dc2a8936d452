#pragma once

#include "engine/base/Ref.h"
#include "store/screens/CoinsViewPopup.h"

namespace tarnwick {
class TWPopupScreen;
class TWSalesVO;
} // namespace tarnwick

namespace sunnyCove {

/// The cart of daub-alert time: the store frame with the rows of a "daubAlert" cart sale, whose amounts are hours and
/// are shown in days. A purchase goes through the sales manager, whose refresh closes the cart.
class DaubAlertWidget : public PurchaseCartBase {
public:
    static constexpr const char* kStoreLayout = "DaubAlertViewPopup";
    static constexpr const char* kControllerName = "PurchaseCartSaleController";

    static Ref<tarnwick::TWPopupScreen> Create(tarnwick::TWSalesVO* sale, bool isPopup);

    DaubAlertWidget(tarnwick::TWSalesVO* sale, bool applyTween);
    ~DaubAlertWidget() override;

    void LoadContent() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
};

} // namespace sunnyCove
