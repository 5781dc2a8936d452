#pragma once

#include "ui/popups/TWPopupScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace velisto {
class GetFreeCoinsWidgetController;
class PlatformFontAssetManager;
class VLSBMFontLabel;
} // namespace velisto

namespace tarnwick {

class TWSalesVO;

/// Shows one sale of the first layout version from the sale's own downloaded layout: a buy button, a price, a reward
/// and a bought mark per pack, a countdown and a close button. Closing it decides what follows at a coin moment and
/// after the new-player and standard sales; a purchase or the sale's end closes it too.
class TWSalePopup : public TWPopupScreen {
public:
    static constexpr const char* kFontConfig = "TWSalePopupFontConfig.json";

    TWSalePopup(TWSalesVO* sale, int triggerType, std::string source);
    ~TWSalePopup() override;

    void LoadContent() override;
    void ScreenRevealed() override;
    void Update(std::int64_t now) override;
    void UnloadContent() override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;

    void BuyButtonAction(EngineObject* packIndex);
    void CloseButtonAction(EngineObject* ignored);
    void OnTOSButtonClicked(EngineObject* button);
    void OnInfoSubscriptionButtonClicked(EngineObject* button);
    /// A purchase of this sale was applied.
    void SalePurchased(EngineDictionary* purchase);
    void SaleTimeoutAction(EngineObject* sale);

    /// The pack's price in the store's currency.
    std::string GetLocalPrice(int packIndex) const;
    std::string RemainingTimeString() const;
    void TriggerLOCOOCAnimation();

    TWSalesVO* getSalesVo() const { return salesVo; }
    void setSalesVo(TWSalesVO* sale);
    int getTriggerType() const { return triggerType; }
    bool getPurchased() const { return purchased; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ObserveSale();
    void StopObservingSale();
    void SetUpPack(int index);
    velisto::VLSDrawable* AddTimerLabel(const velisto::LayoutEntry& entry);
    void AddPriceLabel(const std::string& placeholder, const std::string& text, bool isPrice);
    /// The word that the sale's tag gives its analytics.
    std::string AnalyticsWord() const;
    std::string PriceTag(int packIndex) const;
    void TrackPurchaseInitiated(const std::string& label, const std::string& priceTag) const;
    void StartNextFlow();
    void EndMoments();

    int triggerType = 0;
    bool showTimer = false;
    std::string source;
    Ref<TWSalesVO> salesVo;
    bool purchased = false;
    Weak<velisto::VLSBasicObject> sweepstakeInfoButton;
    bool sweepstakeInfoPressed = false;
    Weak<velisto::VLSBMFontLabel> timerLabel;
    std::unique_ptr<velisto::PlatformFontAssetManager> fontAssetManager;
    bool observing = false;
    /// The free-coins tiles of the carousel; the widgets manager owns them until this popup unloads.
    std::vector<Weak<velisto::GetFreeCoinsWidgetController>> carouselControllers;
};

} // namespace tarnwick
