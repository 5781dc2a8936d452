#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>

namespace tarnwick {

/// The weekly leaderboard of wins. The game singleton makes a new one for each loading.
class TWLeaderboardManager : public EngineObject {
public:
    void InitializeLeaderboard();
    void UpdateStatus();
    void SetUserLeaderboard(std::int64_t win);
    void setIsTournamentTopPlayers(bool topPlayers);
    void ShowTournamentLeaderboard();
    void ShowLeaderboard(bool silently);
    bool getShowWeeklyWinner() const { return showWeeklyWinner; }
    void setShowWeeklyWinner(bool value) { showWeeklyWinner = value; }
    bool getShowRankUpAnimation() const { return showRankUpAnimation; }
    void setShowRankUpAnimation(bool value) { showRankUpAnimation = value; }
    bool getTriggeredWithClick() const { return triggeredWithClick; }
    void setTriggeredWithClick(bool value) { triggeredWithClick = value; }

private:
    bool showWeeklyWinner = false;
    bool showRankUpAnimation = false;
    bool triggeredWithClick = false;
};

} // namespace tarnwick
