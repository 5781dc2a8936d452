#pragma once

#include "casino/app/popups/SCCPopupScreen.h"
#include "engine/base/Ref.h"
#include "features/vip/VIPStatus.h"

#include <cstdint>
#include <string>

namespace velisto {
class VLSParticleEmitter;
}

namespace sunnyCove {

/// Confirms a completed store purchase: what it added, the loyalty points and the player's VIP tier, counting the
/// coins up from the pack's base value for a VIP player.
class PurchaseSuccessPopup : public SCCPopupScreen {
public:
    /// The flag after the analytics name is not read; the store purchase passes false.
    static Ref<tarnwick::TWPopupScreen> Create(std::int64_t initialCoins, std::int64_t powerUps,
                                               std::int64_t daubAlertTime, const tarnwick::VIPBonusData& bonus,
                                               const tarnwick::VIPStatus& status, const std::string& analyticsName,
                                               bool flag, std::int64_t totalCoins, std::int64_t loyaltyPoints,
                                               bool applyTween, bool hasCoins, bool alreadyApplied, bool firstPurchase,
                                               bool subscriptionPurchase);

    /// Posted with the popup when the player closes it (Continue or the back key): what it tells has been seen.
    static constexpr const char* kThanked = "PurchaseSuccessPopup::Thanked";
    /// Updates between the popup's opening and the count-up, of the count-up itself, and of the close after Continue.
    static constexpr int kCountUpDelay = 40;
    static constexpr int kCountUpLength = 60;
    static constexpr int kCloseDelay = 96;
    /// The daub alert's time left is written again every this many updates, and once more.
    static constexpr int kDaubRefreshUpdates = 60;

    PurchaseSuccessPopup(std::int64_t initialCoins, std::int64_t powerUps, std::int64_t daubAlertTime,
                         const tarnwick::VIPStatus& status, std::int64_t totalCoins, std::int64_t loyaltyPoints,
                         bool applyTween, bool hasCoins, bool alreadyApplied, bool firstPurchase,
                         bool subscriptionPurchase);

    /// Whether it thanks for a pack bought with coins in the power-up store rather than for a store purchase.
    bool IsPowerUpStorePurchase() const { return powerUpStorePurchase; }
    /// The booking that this thanks is for, which closing it tells; none for a purchase told without one.
    const EngineObject* Booking() const { return booking.Get(); }
    void SetBooking(EngineObject* told) { booking = told; }

    /// A pack bought with coins in the power-up store: only what it gave, without reward points. The flag is not read.
    PurchaseSuccessPopup(std::int64_t coins, std::int64_t powerUps, std::int64_t daubAlertSeconds, bool flag,
                         bool applyTween);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t now) override;
    /// The same as Continue.
    void HandleBackButton() override { ContinueAction(); }

    int getDisplayType() const { return displayType; }

protected:
    /// The VIP pictures of the player's tier, or the invitation of a player without one.
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();
    void DisplayTypeConfig();
    void ContinueAction();
    /// The open machine or the lounge hears the balance that the purchase left.
    void TellRunningGamesTheBalance() const;
    /// The badge of the player's tier, still, on the entry's centre.
    velisto::VLSDrawable* AddTierBadge(const velisto::LayoutEntry& entry);
    void SetButtonsEnabled(bool enabled);
    void ShowDaubAlertLeft();
    void ShowCountAlone(const std::string& count);
    void AddStarBurst();

    bool powerUpStorePurchase = false;
    std::int64_t initialCoins;
    std::int64_t powerUps;
    std::int64_t totalCoins;
    std::int64_t loyaltyPoints;
    int displayType;
    tarnwick::VIPStatus vipStatus;
    bool countUpBonus;
    bool firstPurchase;
    bool subscriptionPurchase;
    /// Updates since the count-up was armed; negative while it is not running.
    int countUpFrame = -1;
    bool continued = false;
    bool closing = false;
    int closeCountdown = 0;
    /// The server time at which the bought daub alert ends, and the updates since its label was last refreshed.
    std::int64_t daubAlertEnd = 0;
    int daubRefreshCounter = 0;
    Weak<velisto::VLSParticleEmitter> stars;
    Ref<EngineObject> booking;
};

} // namespace sunnyCove
