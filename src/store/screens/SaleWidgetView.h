#pragma once

#include "display/sprites/VLSDrawable.h"
#include "engine/base/Ref.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/OOCCarouselSurfacingView.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <cstdint>

class EngineDictionary;

namespace tarnwick {
class SalePackVO;
class TWAnimationSequenceV2;
} // namespace tarnwick

namespace velisto {

class TWBMFontLabel;

/// The sale or cart that a data-driven sale popup shows, where it was opened from, and its layouts. The title widget of
/// a cart popup shares it.
class SaleWidgetModel : public TWWidgetModel {
public:
    static constexpr const char* kSaleLayout = "TWSalePopup_SaleWidget_layout_widget";
    static constexpr const char* kCartLayout = "TWCartPopup_SaleWidget_layout_widget";
    static constexpr const char* kTitleLayout = "TWCartPopup_TitleWidget_layout_widget";

    SaleWidgetModel(tarnwick::TWSalesVO* sale, std::string initiatedFrom, int triggeringType);
    ~SaleWidgetModel() override;

    void OnModelUnload() override { salesVO = nullptr; }

    /// The sale's own widget layout: a sale has no packaged one.
    void InitializeSale(tarnwick::TWSalesVO* sale);
    void InitializeCart(tarnwick::TWSalesVO* sale);
    /// The packaged title, with the sale's own on top; that one waits for the carousel while one is still to play.
    void InitializeTitle(tarnwick::TWSalesVO* sale);
    /// Adds the sale's own title to the view once the carousel is over.
    void LoadTitle(TWWidgetView* view);

    tarnwick::TWSalesVO* GetSale() const { return salesVO.Get(); }
    const std::string& GetInitiatedFrom() const { return initiatedFrom; }
    int GetTriggeringType() const { return triggeringType; }
    bool GetPlayCarouselAnimation() const { return playCarouselAnimation; }

private:
    void UseFonts(tarnwick::TWSalesVO* sale, const std::string& file);

    Ref<tarnwick::TWSalesVO> salesVO;
    std::string initiatedFrom;
    int triggeringType = 0;
    bool playCarouselAnimation = false;
    bool deferTitleLayout = false;
};

/// The packs of a sale or of a purchase cart in a data-driven popup: amounts, local prices, strike-outs, bonus items,
/// stamps of bought packs, buy buttons and the time left. It plays the carousel first at an out-of-coins moment, then
/// its open animation, and closes its popup once a sale is bought or runs out.
class SaleWidgetView : public TWWidgetView,
                       public tarnwick::TWSalePurchaseDelegate,
                       public tarnwick::TWSaleTimeOutDelegate,
                       public TWWidgetViewParentWrapper,
                       public tarnwick::OOCCarouselSurfacingDelegate {
public:
    static constexpr const char* kWidgetId = "SaleWidget";

    /// For the sale or cart that the popup parameters hold for the popup on its way; a sale's entry is used up.
    static Owned<TWWidgetView> Create(EngineDictionary* popupParams);

    SaleWidgetView();
    ~SaleWidgetView() override;

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;

    void UpdateSalePurchaseStatus() override;
    void ClosingParent() override;
    void ParentRevealed() override;
    void SaleTimeOut() override;
    void OOCCarouselSurfacingAnimationCompleted() override;
    void UpdateState(const std::string& state) override;

    void BuyButtonPressed(EngineObject* value);
    void CloseButtonPressed();

    std::int64_t GetSecondsLeft() const { return secondsLeft; }
    bool GetSalePurchased() const { return salePurchased; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    SaleWidgetModel* Model() const { return GetModel<SaleWidgetModel>(); }
    tarnwick::TWSalesVO* Sale() const;
    /// The pack that the buy button of row `number` buys.
    Ref<tarnwick::SalePackVO> PackOfRow(int number) const;
    bool Purchased(int index) const;
    VLSDrawable* AddPriceLabel(const LayoutEntry& entry, const std::string& price);
    VLSDrawable* AddRowLabel(const LayoutEntry& entry, const char* prefix,
                             std::string (*text)(const tarnwick::SalePackVO&));
    void TriggerSaleOpenAnimation(tarnwick::TWSalesVO* sale);
    void TriggerLOCOOCAnimation();
    void ReportPurchase(int index);
    std::string ScreenName() const;
    void CloseParent();

    Ref<tarnwick::TWAnimationSequenceV2> animationSequencer;
    std::int64_t secondsLeft = 0;
    Weak<TWBMFontLabel> timerLabel;
    bool hasStrikeOutPrice = true;
    bool salePurchased = false;
    bool closeOnTimeOut = true;
};

} // namespace velisto
