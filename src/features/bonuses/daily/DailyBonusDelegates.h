#pragma once

#include "engine/base/CallbackTarget.h"
#include "features/bonuses/daily/TWCurrencyType.h"

#include <cstdint>

namespace velisto {

/// Hears from the daily bonus's wheel widget.
class DailyBonusWidgetDelegate : public virtual CallbackTarget {
public:
    virtual void BonusGameOver(std::int64_t payout, tarnwick::TWCurrencyType currency, bool quickStopped,
                               int wedgeIndex) = 0;
};

/// Hears from the daily bonus's buttons. Each point is the pressed button's centre on the screen.
class DailyBonusBaseWidgetViewDelegate : public virtual CallbackTarget {
public:
    virtual void CollectBtnPressed(float x, float y) = 0;
    virtual void CollectAndBuyBtnPressed(float x, float y) = 0;
    virtual void CollectAndShowAd(float x, float y) = 0;
    virtual void ShareBtnPressed(float x, float y) = 0;
};

} // namespace velisto
