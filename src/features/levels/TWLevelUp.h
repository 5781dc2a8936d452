#pragma once

#include "ui/popups/TWPopupScreen.h"

#include <cstdint>

namespace tarnwick {

class TWLevelUpPopUpDelegate;

/// The level-up popup. It shows the level's reward and the piggy bank's payout, and hands both to its delegate exactly
/// once, whichever way it is closed.
class TWLevelUp : public TWPopupScreen {
public:
    void SetLevelUpParams(TWLevelUpPopUpDelegate* collector, long reachedLevel, const std::string& screenName);
    /// Coins are the only currency that this popup pays.
    void SetReward(const std::string& currency, std::int64_t amount);

    void LoadContent() override;
    void UnloadContent() override;
    void ClosePopUp() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void BreakPiggyBank();
    void Collect();

    Weak<TWLevelUpPopUpDelegate> delegate;
    long level = 0;
    std::string openedFrom;
    std::int64_t reward = 0;
    std::int64_t piggyBankPayout = 0;
    bool collected = false;
};

} // namespace tarnwick
