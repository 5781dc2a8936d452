#pragma once

#include "store/purchases/InGameCurrencyCartControllerDelegate.h"
#include "store/screens/CoinsViewPopup.h"

#include <utility>

namespace velisto {
class InGameCurrencyCartController;
class PurchaseCartSaleController;
} // namespace velisto

namespace sunnyCove {

/// The power-up store of a cart sale: the items sold for coins, the sale's packs sold in the store, the panel of the
/// power-ups that the player owns, and a way to the coin store. The store sells no pack of the sheet "powerUpPacks"
/// itself. The my-power-ups button glows, until it is pressed, when the coin purchases announce such a pack bought
/// (`SCCInGamePurchasesEvents::OnPurchaseSuccess`), which nothing in the game buys today, so it does not glow after
/// a purchase made here.
class PowerUpViewPopup : public PurchaseCartBase, public velisto::InGameCurrencyCartControllerDelegate {
public:
    static constexpr const char* kStoreLayout = "PowerupsViewPopup";

    PowerUpViewPopup(tarnwick::TWSalesVO* sale, bool applyTween);
    ~PowerUpViewPopup() override;

    static constexpr const char* kItemCartController = "InGamePurchaseCartSaleController";
    static constexpr const char* kPanelLayout = "UserPowerUpsView";
    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t elapsed) override;

    void CoinsButtonPressed();
    void MyPowerUpsBtnAction();
    /// What a button of a pack of "powerUpPacks" does, for a store that offers those packs: no button of this one
    /// calls them. A pack sold for real money only reports the tap, as the coin store sells it; one sold for coins is
    /// bought when the balance covers it, and otherwise the player is offered the losing-streak gift or more coins.
    void BuyWithCredits(EngineObject* package);
    void BuyWithCoins(EngineObject* pack);
    void PowerUpPurchaseSuccessful(EngineObject* pack);
    bool IsGlowing() const { return glowing; }
    /// Null when the layout has no place for the items sold for coins.
    velisto::InGameCurrencyCartController* GetItemCartController() const { return itemCartController.Get(); }

    void OnUserPowerUpsViewClosed() override;
    void OnUserPowerUpSpawned() override;
    void InGamePurchaseSuccess(EngineDictionary* reply) override;
    void InGamePurchaseFailed(EngineDictionary* reply) override;
    void OnCreditPurchaseSuccess(EngineDictionary* reply) override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();
    void ConfigInGamePurchaseCart(const velisto::LayoutEntry& holder);
    void ConfigWidgetDelegates();
    void StartGlowing();
    void StartGlow();
    void MyPowerUpsBtnGlowUpdate(float brightness);
    void MyPowerUpsBtnGlowComplete();
    void SendBingoDataAfterPurchase();
    void LeaveForCoinStore();

    Weak<tarnwick::TWButton> myPowerUpsButton;
    bool glowing = false;
    float glowEnd = 0;
    float glowStart = 0;
    bool observing = false;
    Weak<velisto::PurchaseCartSaleController> saleWidgetController;
    Weak<velisto::InGameCurrencyCartController> itemCartController;
    /// Where the panel of the player's own power-ups opens.
    std::pair<int, int> panelPosition;
};

} // namespace sunnyCove
