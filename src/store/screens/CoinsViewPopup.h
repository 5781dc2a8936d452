#pragma once

#include "casino/app/popups/SCCPopupScreen.h"
#include "engine/base/Ref.h"

#include <string>

namespace tarnwick {
class TWPopupScreen;
class TWSalesVO;
} // namespace tarnwick

namespace velisto {
class PurchaseCartSaleController;
}

namespace sunnyCove {

/// The frame that every store popup shares: it holds the cart sale on show, wires the close button, closes itself when
/// the sales are refreshed and reports its opening and closing.
class PurchaseCartBase : public SCCPopupScreen {
public:
    explicit PurchaseCartBase(bool applyTween) : SCCPopupScreen(applyTween) {}
    ~PurchaseCartBase() override;

    void LoadContent() override;
    void UnloadContent() override;
    void HandleBackButton() override;

    virtual tarnwick::TWSalesVO* getSaleVO() const { return saleVO.Get(); }
    virtual void setSaleVO(tarnwick::TWSalesVO* sale);

    /// "950", "12,500" below the threshold; above it "1.25M", "12.5K", "100B": the digits are cut, never rounded.
    static std::string FormatNumberWithSuffix(long long value, long long threshold);

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }
    /// The sale's own file of that group if its asset pack has one, else the packaged file of that name.
    std::string LayoutFor(const std::string& group) const;
    /// The same for the layout of a widget that the popup places: one set of coordinates for every device.
    std::string WidgetLayoutFor(const std::string& group) const;
    static constexpr const char* kWidgetLayoutMark = "_layout_widget";

    /// The rows of the cart sale, at a holder entry's box: the sale's own layout and font configuration of the groups
    /// when it has them, the VIP reward points of each pack, and a controller registered under the name, which the
    /// popup removes as it unloads.
    velisto::PurchaseCartSaleController* AddSaleWidget(const velisto::LayoutEntry& holder,
                                                       const std::string& layoutGroup, const std::string& fontGroup,
                                                       const std::string& controllerName, bool divideValuesBy24);

    int vipTier = 0;
    int vipCoinPercent = 0;

private:
    void ArrangeLayoutObjects();
    void RefreshRequested(EngineObject*) { ClosePopUp(); }

    Ref<tarnwick::TWSalesVO> saleVO;
    bool observing = false;
    Weak<velisto::PurchaseCartSaleController> saleWidgetController;
};

/// The coin store of a cart sale: the sale widget sells its coin packs, and the store shows the player's VIP extra. It
/// closes as soon as a coin purchase succeeds.
class CoinsViewPopup : public PurchaseCartBase {
public:
    static Ref<tarnwick::TWPopupScreen> Create(tarnwick::TWSalesVO* sale, bool isPopup);

    CoinsViewPopup(tarnwick::TWSalesVO* sale, bool applyTween);
    ~CoinsViewPopup() override;

    void LoadContent() override;
    void UnloadContent() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    /// The pictures and the label of the player's VIP tier; null for a player without one, or for another tier's.
    velisto::VLSDrawable* VIPAssetConfig(const velisto::LayoutEntry& entry);
    void ArrangeLayoutObjects();
    void BenifitsBtnClicked();
    void OnCoinPackPurchaseSuccess(EngineObject*) { ClosePopUp(); }

    bool observingPurchases = false;
};

} // namespace sunnyCove
