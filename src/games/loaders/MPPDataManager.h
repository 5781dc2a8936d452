#pragma once

#include "engine/base/EngineObject.h"
#include "lobby/catalogue/PokerMachineVO.h"

#include <cstdint>

namespace whitelabel {

/// The bets and pay table of the video-poker machine being played.
class MPPDataManager : public EngineObject {
public:
    static MPPDataManager* GetInstance();

    std::int64_t getNewMaxBet() const;
    /// Tells the open poker machine of the bets that the player's level now allows.
    void UpdateMaxBet();
    tarnwick::PokerMachineVO* getMachineConfigVo() const;
    /// Tells the open poker machine of the player's balance.
    void UpdateCoins(std::int64_t coins);
};

} // namespace whitelabel
