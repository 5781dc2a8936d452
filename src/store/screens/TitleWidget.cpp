/*
 * Shows a purchase cart's title and animates it when the start state arrives. Its model is its
 * own, not the pack list's, and may hold back the sale's title layout until that state.
 */
#include "store/screens/TitleWidget.h"

#include "foundation/TreeReaders.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/SaleWidgetView.h"
#include "ui/animation/TWAnimationSequenceV2.h"

namespace velisto {

namespace {
constexpr const char* kTitleAnimationFile = "TitleAnimV2Config.json";
}

Owned<TWWidgetView> TitleWidget::Create(EngineDictionary* popupParams) {
    // The cart entry is only read and stays in the parameters.
    auto* sale = tree::Object<tarnwick::TWSalesVO>(tree::Dictionary(popupParams, "CartPopup"), "salevo");
    if (!sale) return nullptr;
    // The title reports no analytics, so origin and trigger are left blank.
    auto model = std::make_unique<SaleWidgetModel>(sale, "", 0);
    model->InitializeTitle(sale);
    auto view = MakeOwned<TitleWidget>();
    view->LazyInitWithModel(std::move(model));
    return view;
}

TitleWidget::TitleWidget()
    : TWWidgetView(kWidgetId), animationSequencer(MakeRef<tarnwick::TWAnimationSequenceV2>(this)) {}

TitleWidget::~TitleWidget() = default;

void TitleWidget::UpdateState(const std::string& state) {
    if (state != "StartAnimation") return;
    // A held-back layout is loaded before the animation starts, so that its objects exist by then.
    if (auto* model = GetModel<SaleWidgetModel>()) model->LoadTitle(this);
    StartAnimation();
}

void TitleWidget::StartAnimation() {
    const auto* model = GetModel<SaleWidgetModel>();
    tarnwick::TWSalesVO* sale = model ? model->GetSale() : nullptr;
    // Sales of other types keep a title without animation.
    if (!sale || sale->saleType != "purchase_cart") return;
    const std::string own = sale->GetResourcePathForCustomFile(kTitleAnimationFile);
    animationSequencer->PreLoadAnimations(own.empty() ? kTitleAnimationFile : own);
    const bool ready = sale->isAssetReady && sale->hasCategoryPacks;
    animationSequencer->PlayAnimationAndInit(ready ? "TitleAnimation" : "NoTitleAnimation", 0);
}

} // namespace velisto
