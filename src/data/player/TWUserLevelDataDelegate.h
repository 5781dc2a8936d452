#pragma once

#include "engine/base/CallbackTarget.h"

#include <cstdint>

namespace tarnwick {

/// Where the level manager keeps the player's progress. A record without a piggy bank leaves those parts alone.
class TWUserLevelDataDelegate : public virtual CallbackTarget {
public:
    virtual std::int64_t GetLevelXpOffset() const = 0;
    virtual void SetLevelXpOffset(std::int64_t offset) = 0;
    virtual double GetLevelFactor() const = 0;
    virtual void SetLevelFactor(double factor) = 0;
    virtual std::int64_t GetUserLevel() const = 0;
    virtual void SetUserLevel(std::int64_t newLevel) = 0;
    /// Told every XP gain, before the level moves.
    virtual void UpdateCumulativeXp(std::int64_t gain) = 0;

    virtual std::int64_t GetCoinsInForLevel() const { return 0; }
    virtual void SetCoinsInForLevel(std::int64_t) {}
    virtual std::int64_t GetXpFraction() const { return 0; }
    virtual void SetXpFraction(std::int64_t) {}
    virtual std::int64_t GetPiggyBankBonus() const { return 0; }
    virtual void SetPiggyBankBonus(std::int64_t) {}
    virtual bool IsPiggyBonusAvailable() const { return false; }
};

} // namespace tarnwick
