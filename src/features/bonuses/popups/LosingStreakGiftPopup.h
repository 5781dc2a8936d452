#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// Consoles a player on a losing streak with a pick of three gift boxes, which all hold the same coins. It hides the
/// web game meanwhile, and closes by itself after the pick.
class LosingStreakGiftPopup : public SCCPopupScreen {
public:
    /// Posted as it closes.
    static constexpr const char* kCollected = "LOSING_STREAK_BONUS_COLLECTED";

    /// `lowOnCoins` only chooses the texts.
    LosingStreakGiftPopup(std::int64_t amount, bool lowOnCoins);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override {}
    void ClosePopUp() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    struct Gift {
        Weak<velisto::VLSBasicObject> box;
        Weak<velisto::BitmapFontLabel> rewardText;
    };

    void ArrangeLayoutObjects();
    void GiftBoxClicked();
    void SaveAfterLevelUP();
    bool IsPickedBoxOpen() const;
    void StartParticleAnim();
    void ParticleAnimUpdate(float progress);
    void FlyCoins();

    std::int64_t amount;
    bool shortOfLastBet;
    std::string title;
    std::string headlineBeforePick;
    std::string headlineAfterPick;

    std::vector<Gift> gifts;
    /// The gift under the finger and, once `chosen`, the one that was picked.
    const Gift* picked = nullptr;
    bool chosen = false;
    bool glowStarted = false;
    int closeCountdown = 400;
    Weak<velisto::VLSBasicObject> glow;
    Weak<velisto::BitmapFontLabel> headline;
    EnginePoint glowPosition;
};

} // namespace sunnyCove
