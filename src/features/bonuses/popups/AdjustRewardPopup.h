#pragma once

#include "casino/app/AdjustRewardState.h"
#include "casino/app/popups/SCCPopupScreen.h"

namespace QuillonCasino {
class CoinAndCardsEmitter;
}

namespace sunnyCove {

class PromoRewardVO;

/// Tells the player what came of a promotion link. The server has paid already: claiming only brings the reward onto
/// the display, and closing the popup claims too.
class AdjustRewardPopup : public SCCPopupScreen {
public:
    /// The key picks a row of the sheet "popupMessages".
    AdjustRewardPopup(AdjustRewardState state, PromoRewardVO* reward, std::string messageKey);

    void LoadContent() override;
    void Update(std::int64_t milliseconds) override;
    void ClosePopUp() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void SetRewardType();
    void AddCoinShower();
    void ArrangeLayoutObjects();
    void ShowAmounts();
    void ShowAmount(const char* iconName, int frame, const char* labelName, float scale, std::int64_t amount);
    void ClaimRewardAction();
    void ClaimCoins();
    void ClaimPowerUps();

    AdjustRewardState state;
    Ref<PromoRewardVO> reward;
    std::string messageKey;
    std::int64_t coinAmount = 0;
    std::int64_t powerUpCount = 0;
    bool rewardPending = false;
    Weak<tarnwick::TWButton> claimButton;
    Weak<QuillonCasino::CoinAndCardsEmitter> coinShower;
};

} // namespace sunnyCove
