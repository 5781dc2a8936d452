#pragma once

#include "store/purchases/InGameCurrencyCartControllerDelegate.h"
#include "store/screens/CoinsViewPopup.h"

#include <utility>
#include <vector>

namespace sunnyCove {

class PowerUpPacksVO;

/// The power-up store of a cart sale: a row for each pack of the sheet "powerUpPacks" that its layout has room for,
/// bought with coins or in the store, and a way to the coin store. A pack bought with coins makes the my-power-ups
/// button glow until it is pressed.
class PowerUpViewPopup : public PurchaseCartBase, public velisto::InGameCurrencyCartControllerDelegate {
public:
    static constexpr const char* kStoreLayout = "PowerupsViewPopup";

    PowerUpViewPopup(tarnwick::TWSalesVO* sale, bool applyTween);
    ~PowerUpViewPopup() override;

    void LoadContent() override;
    void UnloadContent() override;

    void CoinsButtonPressed();
    void MyPowerUpsBtnAction();
    void BuyWithCredits(EngineObject* package);
    void BuyWithCoins(EngineObject* pack);
    void PowerUpPurchaseSuccessful(EngineObject* pack);
    bool IsGlowing() const { return glowing; }

    void OnUserPowerUpsViewClosed() override;
    void OnUserPowerUpSpawned() override;
    void InGamePurchaseSuccess(EngineDictionary* reply) override;
    void InGamePurchaseFailed(EngineDictionary* reply) override;
    void OnCreditPurchaseSuccess(EngineDictionary* reply) override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();
    void FillPackRow(int row, PowerUpPacksVO& pack, bool firstPurchase);
    void StartGlow();
    void MyPowerUpsBtnGlowUpdate(float brightness);
    void MyPowerUpsBtnGlowComplete();
    void SendBingoDataAfterPurchase();
    void LeaveForCoinStore();

    Weak<tarnwick::TWButton> myPowerUpsButton;
    std::vector<Ref<PowerUpPacksVO>> packs;
    bool glowing = false;
    float glowEnd = 0;
    float glowStart = 0;
    bool observing = false;
    /// Where the panel of the player's own power-ups opens.
    std::pair<int, int> panelPosition;
};

} // namespace sunnyCove
