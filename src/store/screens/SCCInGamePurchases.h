#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class EngineDictionary;
template <class T>
class NumberBox;

namespace tarnwick {
class CoinPurchaseConfirmation;
}

namespace sunnyCove {

class PowerUpPacksVO;

/// The names of what a power-up pack purchase announces.
struct SCCInGamePurchasesEvents {
    static const char* OnPurchaseSuccess() { return "SCCInGamePurchasesEvents::OnPurchaseSuccess"; }
    static const char* OnPurchaseFailed() { return "SCCInGamePurchasesEvents::OnPurchaseFailed"; }
};

/// Buys one power-up pack from the player service and applies the result: the new power-up counts, the price taken
/// off the balance for a pack paid in coins, the success popup and the reports. The server takes the price from the
/// balance that it knows, so the coins it took are never sent again; a purchase whose answer was lost is never sent
/// again either, and the player's record tells whether it was paid. One purchase at a time; main loop only.
class SCCInGamePurchases : public EngineObject {
public:
    static constexpr const char* kMethod = "InGamePurchase.updatePowerUps";

    static SCCInGamePurchases* GetInstance();

    /// Returns at once; the result arrives on the main loop. The callers check the balance first.
    void PurchasePowerUp(PowerUpPacksVO* pack);
    void PurchasePowerUpSuccess(EngineDictionary* reply);
    void PurchasePowerUpFailed(EngineDictionary* reply);

    virtual PowerUpPacksVO* getSelectedPowerUp() const { return selectedPowerUp.Get(); }
    virtual void setSelectedPowerUp(PowerUpPacksVO* pack);
    /// Until its outcome is known: the answer, or the record after a lost one.
    bool IsPurchaseInFlight() const;

private:
    void SendPurchase();
    void OnDeltaSaved();
    void PurchaseNotAnswered(EngineObject* failure);
    void Settled(NumberBox<int>* added);
    void TellFailure();
    void TellBeingConfirmed();
    void ApplyPurchase(PowerUpPacksVO& pack, std::int64_t count);

    Ref<PowerUpPacksVO> selectedPowerUp;
    bool inFlight = false;
    int powerUpsBefore = 0;
    Ref<tarnwick::CoinPurchaseConfirmation> confirmation;
};

} // namespace sunnyCove
