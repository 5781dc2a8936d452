#pragma once

#include "core/TWGameDelegate.h"
#include "core/TWMachineLoaderDelegate.h"

namespace whitelabel {

/// The casino layer's game delegate.
class WLGameDelegate : public tarnwick::TWGameDelegate, public tarnwick::TWMachineLoaderDelegate {
public:
    /// Counts one spin of the active slot in the player's statistics.
    void UpdateSlotMachineSpinStats();
    /// Stores how many gifted spins a machine has left.
    void UpdateFreeSpinCount(int count, const std::string& machineId);

    virtual void UserLowOnCoins(bool flag, std::int64_t amount);

    const std::string& getCasinoName() const { return casinoName; }
    void setCasinoName(const std::string& value) { casinoName = value; }
    const std::string& getCasinoNameShort() const { return casinoNameShort; }
    void setCasinoNameShort(const std::string& value) { casinoNameShort = value; }

private:
    std::string casinoName;
    std::string casinoNameShort;
};

} // namespace whitelabel
