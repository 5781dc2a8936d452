/*
 * Draws a cart button whose Buy and Sale faces lie on top of each other and cross-fade while a
 * sale is on. Draw drives everything: it polls the sales manager, starts or stops the cycle, then
 * lets ProcessState count down and move the faces. All timing is therefore counted in Draw calls,
 * not in clock time. CreateEntry must have bound the frames and labels before anything shows, and
 * each later use checks them for null.
 */
#include "store/screens/SaleCartButtonWidget.h"

#include "display/sprites/VLSBasicObject.h"
#include "display/text/VLSBMFontLabel.h"
#include "store/sales/TWSalesManager.h"
#include "store/screens/TWCartButtonController.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetsManager.h"

using tarnwick::TWSalesManager;

namespace velisto {

// One value for the whole class, read from the buy label when its layout entry is built. Both
// labels are scaled against it, and the widget built last sets it.
float SaleCartButtonWidget::baseLabelScale = 1.0f;

std::unique_ptr<TWWidgetModel> SaleCartButtonWidgetModel::Create(const std::string& layoutName,
                                                                 const std::string& saleButtonLabel) {
    auto model = MakeModel<SaleCartButtonWidgetModel>(layoutName);
    if (!saleButtonLabel.empty()) model->setSaleButtonLabel(saleButtonLabel);
    return model;
}

Owned<TWWidgetView> SaleCartButtonWidget::Create(std::unique_ptr<TWWidgetModel> model) {
    if (!model) return nullptr;
    auto view = MakeOwned<SaleCartButtonWidget>();
    view->LoadFontConfig(kFontConfig);
    view->initWithModel(std::move(model));
    TWWidgetsManager::Register<tarnwick::TWCartButtonController>(view.get(), kControllerName, true);
    return view;
}

VLSDrawable* SaleCartButtonWidget::CreateEntry(const LayoutEntry& entry) {
    const auto* model = GetModel<SaleCartButtonWidgetModel>();
    const std::string buyText = model ? model->getBuyButtonLabel() : "BUY";
    const std::string saleText = model ? model->getSaleButtonLabel() : "SALE";
    Build(entry, {
                     {"Frame", "BuyFrame", AsSprite().Into(buyFrame)},
                     {"Frame", "SaleFrame", AsSprite().Then([](auto* face) { face->SetAlpha(0.0f); }).Into(saleFrame)},
                     {"Label", "BuyLbl",
                      AsLabel<VLSBMFontLabel>(buyText)
                          .Then([](auto* label) { baseLabelScale = label->GetScale(); })
                          .Into(buyLabel)},
                     {"Label", "SaleLbl",
                      AsLabel<VLSBMFontLabel>(saleText)
                          .Then([](auto* label) { label->SetAlpha(std::uint8_t{0}); })
                          .Into(saleLabel)},
                     {"Button", "BuyBtn",
                      [this](const LayoutEntry& button) {
                          SetValidTouchArea(button.Box());
                          buyButton = AddButton(button, {this, &SaleCartButtonWidget::OnBtnPressed});
                          return buyButton.Get();
                      }},
                 });
    // The faces are kept here: the layouter is handed none of them.
    return nullptr;
}

void SaleCartButtonWidget::OnViewLoad() { nativeSaleStatus = {{"BuyButton", true}, {"SaleButton", false}}; }

void SaleCartButtonWidget::OnViewUnload() { nativeSaleStatus.clear(); }

bool SaleCartButtonWidget::IsSaleActive() const {
    TWSalesManager* sales = TWSalesManager::GetInstance();
    return sales->GetActiveSale() || !sales->getSaleCartType().empty();
}

std::map<std::string, bool> SaleCartButtonWidget::GetNativeSaleStatus() {
    const bool sale = IsSaleActive();
    // Follows the sale itself and not the face on show, so SaleButton stays true while the cycle
    // is displaying Buy. Both keys are written here, so the call also works after OnViewUnload has
    // emptied the map.
    nativeSaleStatus["BuyButton"] = !sale;
    nativeSaleStatus["SaleButton"] = sale;
    return nativeSaleStatus;
}

void SaleCartButtonWidget::Draw() {
    const bool sale = IsSaleActive();
    // Only the change starts or stops the cycle. Calling EnableSale on every Draw would reset the
    // countdown each time and no flip would ever come.
    if (sale && state == Idle) {
        EnableSale();
    } else if (!sale && state != Idle) {
        DisableSale();
    }
    ProcessState();
    TWWidgetView::Draw();
}

void SaleCartButtonWidget::EnableSale() {
    state = ShowingBuy;
    flipValue = 1.0f;
    buyLabelScaleY = baseLabelScale;
    stateCountdown = kFaceFrames;
}

void SaleCartButtonWidget::DisableSale() {
    // Can cut in at any point, even mid-flip, so both faces are put back outright.
    state = Idle;
    if (buyFrame) buyFrame->SetAlpha(1.0f);
    if (saleFrame) saleFrame->SetAlpha(0.0f);
    if (buyLabel) {
        buyLabel->SetScaleFromCenter(baseLabelScale);
        buyLabel->SetAlpha(std::uint8_t{255});
        if (saleLabel) {
            saleLabel->SetScaleFromCenter(baseLabelScale);
            saleLabel->SetAlpha(std::uint8_t{0});
        }
    }
    // Zero means no timer: ProcessState neither counts it down nor calls NextState.
    stateCountdown = 0;
}

// Weight 1 is fully Buy, 0 fully Sale. The label scales add up to baseLabelScale: with a base of
// 0.8, a buy scale of 0.2 gives the sale label 0.6. Frames take alpha as 0 to 1, labels as 0 to
// 255, so a weight of 0.5 gives both labels 127.
void SaleCartButtonWidget::SetFaces(float buyWeight, float buyScaleY) {
    if (buyFrame) buyFrame->SetAlpha(buyWeight);
    if (saleFrame) saleFrame->SetAlpha(1.0f - buyWeight);
    if (!buyLabel) return;
    buyLabel->SetScaleYFromCenter(buyScaleY);
    buyLabel->SetAlpha(static_cast<std::uint8_t>(static_cast<int>(buyWeight * 255)));
    if (saleLabel) {
        saleLabel->SetScaleYFromCenter(baseLabelScale - buyScaleY);
        saleLabel->SetAlpha(static_cast<std::uint8_t>(static_cast<int>((1.0f - buyWeight) * 255)));
    }
}

void SaleCartButtonWidget::Recentre() {
    for (VLSBMFontLabel* label : {buyLabel.Get(), saleLabel.Get()}) {
        if (!label) continue;
        label->SetCenterX(label->GetCenterX());
        label->SetCenterY(label->GetCenterY());
    }
}

void SaleCartButtonWidget::ProcessState() {
    // NextState runs before the flip step, so the first step falls in the Draw that ends the
    // countdown. EnableSale's 120 is already 119 after its own Draw; the 120th Draw starts the
    // flip, and steps run through the 149th, 30 in all.
    if (stateCountdown != 0 && --stateCountdown == 0) NextState();
    if (state == FlipToSale) {
        flipValue -= flipStep;
        buyLabelScaleY -= baseLabelScale * flipStep;
        SetFaces(flipValue, buyLabelScaleY);
    } else if (state == FlipToBuy) {
        flipValue += flipStep;
        buyLabelScaleY += baseLabelScale * flipStep;
        SetFaces(flipValue, buyLabelScaleY);
    }
    Recentre();
}

void SaleCartButtonWidget::NextState() {
    switch (state) {
    case ShowingBuy:
        flipStep = 1.0f / kFlipFrames;
        flipValue = 1.0f;
        buyLabelScaleY = baseLabelScale;
        state = FlipToSale;
        stateCountdown = kFlipFrames;
        break;
    case FlipToSale:
        // Sets the exact end values, since thirty subtractions of a rounded 1/30 need not land on
        // zero.
        SetFaces(0.0f, 0.0f);
        state = ShowingSale;
        stateCountdown = kFaceFrames;
        break;
    case ShowingSale:
        flipStep = 1.0f / kFlipFrames;
        flipValue = 0.0f;
        buyLabelScaleY = 0.0f;
        state = FlipToBuy;
        stateCountdown = kFlipFrames;
        break;
    case FlipToBuy:
        SetFaces(1.0f, baseLabelScale);
        state = ShowingBuy;
        stateCountdown = kFaceFrames;
        break;
    default: break;
    }
}

void SaleCartButtonWidget::OnBtnPressed() {
    auto* cart = GetController<tarnwick::TWCartButtonController>();
    // The cart opens only when OpenSale returns false, whichever face is showing. Without a
    // controller a tap does nothing.
    if (cart && !cart->OpenSale()) cart->OpenPurchaseCart();
}

void SaleCartButtonWidget::TriggerCartView(const std::string& /*buttonName*/) { OnBtnPressed(); }

} // namespace velisto
