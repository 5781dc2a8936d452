#pragma once

#include "store/screens/ITWCartButtonView.h"
#include "ui/widgets/TWWidgetView.h"

#include <memory>

namespace tarnwick {
class TWButton;
}

namespace velisto {

class VLSBasicObject;

/// The two captions of the HUD's cart button: "BUY" and, while a sale is on, "SALE" (or the app's own word).
class SaleCartButtonWidgetModel : public TWWidgetModel {
public:
    SaleCartButtonWidgetModel() {
        setBuyButtonLabel("BUY");
        setSaleButtonLabel("SALE");
    }

    /// An empty sale label keeps "SALE".
    static std::unique_ptr<TWWidgetModel> Create(const std::string& layoutName,
                                                 const std::string& saleButtonLabel = {});

    virtual const std::string& getBuyButtonLabel() const { return buyButtonLabel; }
    virtual void setBuyButtonLabel(const std::string& label) { buyButtonLabel = label; }
    virtual const std::string& getSaleButtonLabel() const { return saleButtonLabel; }
    virtual void setSaleButtonLabel(const std::string& label) { saleButtonLabel = label; }

private:
    std::string buyButtonLabel;
    std::string saleButtonLabel;
};

/// The HUD's single cart button. While a sale or a sale cart is on it turns from its Buy face to its Sale face and
/// back, two seconds each with a half-second flip; a tap opens the running sale, or else the purchase cart.
class SaleCartButtonWidget : public TWWidgetView, public tarnwick::ITWCartButtonView {
public:
    enum State : int { Idle = 100, FlipToBuy = 101, FlipToSale = 102, ShowingSale = 103, ShowingBuy = 104 };
    static constexpr int kFaceFrames = 120;
    static constexpr int kFlipFrames = 30;
    static constexpr const char* kWidgetId = "SaleCartButton";
    static constexpr const char* kFontConfig = "SaleCartButtonFontConfig.json";
    static constexpr const char* kControllerName = "CartButtonController";

    explicit SaleCartButtonWidget(std::string widgetId = kWidgetId) : TWWidgetView(std::move(widgetId)) {}

    /// The view on its model, with its font configuration and its registered controller.
    static Owned<TWWidgetView> Create(std::unique_ptr<TWWidgetModel> model);

    void OnViewLoad() override;
    void OnViewUnload() override;
    void Draw() override;

    void TriggerCartView(const std::string& buttonName) override;
    std::map<std::string, bool> GetNativeSaleStatus() override;

    void EnableSale();
    void DisableSale();
    bool IsSaleActive() const;
    void ProcessState();
    void NextState();
    void OnBtnPressed();

    int GetState() const { return state; }
    int GetStateCountdown() const { return stateCountdown; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    void SetFaces(float buyWeight, float buyScaleY);
    void Recentre();

    static float baseLabelScale;

    Weak<tarnwick::TWButton> buyButton;
    Weak<VLSBasicObject> buyFrame;
    Weak<VLSBasicObject> saleFrame;
    Weak<VLSBMFontLabel> buyLabel;
    Weak<VLSBMFontLabel> saleLabel;
    std::map<std::string, bool> nativeSaleStatus;
    int stateCountdown = 0;
    float flipStep = 0;
    float flipValue = 1.0f;
    float buyLabelScaleY = baseLabelScale;
    int state = Idle;
};

} // namespace velisto
