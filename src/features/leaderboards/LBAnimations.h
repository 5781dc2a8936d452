#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <cstdint>

namespace tarnwick {

class TWPopupScreen;

enum class LBAnimationType { RankUp = 0, WeeklyWinner = 1, TournamentWinner = 2 };

/// Builds the celebrations of the leaderboard and the tournaments.
class LBAnimations : public EngineObject {
public:
    static LBAnimations* GetInstance();

    /// The caller shows the popup.
    Ref<TWPopupScreen> PlayAnimation(LBAnimationType type);
    void SetRank(std::int64_t value) { rank = value; }
    void SetRewardAmount(std::int64_t coins) { rewardAmount = coins; }
    bool getRankUpShownInSession() const { return rankUpShownInSession; }
    void setRankUpShownInSession(bool shown) { rankUpShownInSession = shown; }

private:
    std::int64_t rank = 0;
    std::int64_t rewardAmount = 0;
    bool rankUpShownInSession = false;
};

} // namespace tarnwick
