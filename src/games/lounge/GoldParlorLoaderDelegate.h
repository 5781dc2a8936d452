#pragma once

#include "engine/base/CallbackTarget.h"

#include <cstdint>
#include <string>

namespace goldparlor {

/// Opens the lounge on behalf of the buttons and popups that lead there.
class GoldParlorLoaderDelegate : public virtual CallbackTarget {
public:
    /// The machine, when named, is loaded as soon as the lounge is open. Empty texts and a bet of 0 mean none.
    virtual void LoadGoldParlorFromCasino(const std::string& /*machineName*/, const std::string& /*machineId*/,
                                          const std::string& /*loungeName*/, bool /*isSpinGame*/,
                                          std::int64_t /*jackpotDefaultBet*/, const std::string& /*triggeredFrom*/) {}
    virtual void LoadGoldParlorFromCasinoAristocratMachine(const std::string& /*machineId*/) {}
};

} // namespace goldparlor
