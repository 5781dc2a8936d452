#pragma once

#include "engine/base/Ref.h"

namespace sunnyCove {

class LosingStreakBonusVO;
class SunnyCoveUtils;

/// Decides when a player who has just bought coins, and is losing them, is due a gift. The state is the utility's.
class LosingStreakWatch {
public:
    static constexpr const char* kSheet = "losingStreakBonus";

    LosingStreakWatch();

    /// After a round: ends a watch that has run out, or makes the gift due once enough of the purchase is lost.
    void CheckLoss();
    /// Out of coins: makes the gift due if the watch is running, and says whether it did.
    bool MakeGiftDue();
    void ShowGiftIfDue();

private:
    bool HasRunOut() const;
    bool IsWaitingForLoss() const;
    void End();

    SunnyCoveUtils& state;
    /// Null when the sheet is empty.
    Ref<LosingStreakBonusVO> rule;
};

} // namespace sunnyCove
