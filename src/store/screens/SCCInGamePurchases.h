#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <string>

class EngineDictionary;

namespace sunnyCove {

class PowerUpPacksVO;

/// The names of what a power-up pack purchase announces.
struct SCCInGamePurchasesEvents {
    static const char* OnPurchaseSuccess() { return "SCCInGamePurchasesEvents::OnPurchaseSuccess"; }
    static const char* OnPurchaseFailed() { return "SCCInGamePurchasesEvents::OnPurchaseFailed"; }
};

/// Buys one power-up pack from the player service and applies the result: the new power-up counts, the price taken
/// off the balance for a pack paid in coins, the success popup and the reports. The server books the purchase once
/// per request id and takes the price from the balance that it knows, so the coins it took are never sent again.
/// One purchase at a time; main loop only.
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
    bool IsPurchaseInFlight() const { return inFlight; }

private:
    void SendPurchase();
    void OnDeltaSaved();
    void PurchaseNotAnswered(EngineObject* failure);

    Ref<PowerUpPacksVO> selectedPowerUp;
    /// What makes the purchase one on the server: a repeat of the request is answered as the first was.
    std::string requestId;
    bool inFlight = false;
};

} // namespace sunnyCove
