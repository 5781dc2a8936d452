#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The tuning of the tournaments: the row "internal" of the sheet "Duelora". Times are in seconds before a start.
class DueloraDataVO : public TWReadOnlyVO {
public:
    /// The timer shows from this long before the start.
    std::int64_t timerRevealTime = 0;
    std::int64_t toggleStartTime = 0;
    std::int64_t toggleEndTime = 0;
    /// How long the HUD shows each of the cart and the tournament while they alternate.
    std::int64_t toggleTimeInterval = 0;
    /// The last window before the start, and how long the countdown bubble stays after it.
    std::int64_t timeToShowToolTip = 0;
    /// The reveal lasts this long, ending `timerRevealTime` before the start.
    std::int64_t timeAboutToStart = 0;
    std::int64_t animationStartTime = 0;
    std::int64_t countDownStartTime = 0;
    std::int64_t userDataRefreshBuffer = 0;
    bool enableAnnouncementPopup = false;
    /// Server seconds.
    std::int64_t firstTournamentStartTime = 0;
    /// The length of the period in which the announcement shows once.
    std::int64_t dayInSec = 0;
    bool isDueloraEnabled = false;
    /// The schedule's times come from the test schedule.
    bool cheatEnabled = false;
    /// The page of the tournament's rules, opened outside the game.
    std::string DueloraRulesURL;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("TimerRevealTime", timerRevealTime);
        fields.Bind("ToggleStartTime", toggleStartTime);
        fields.Bind("ToggleEndTime", toggleEndTime);
        fields.Bind("ToggleTimeInterval", toggleTimeInterval);
        fields.Bind("TimeToShowToolTip", timeToShowToolTip);
        fields.Bind("TimeAboutToStart", timeAboutToStart);
        fields.Bind("AnimationStartTime", animationStartTime);
        fields.Bind("CountDownStartTime", countDownStartTime);
        fields.Bind("UserDataRefreshBuffer", userDataRefreshBuffer);
        fields.Bind("EnableAnnouncementPopup", enableAnnouncementPopup);
        fields.Bind("FirstTournamentStartTime", firstTournamentStartTime);
        fields.Bind("DayInSec", dayInSec);
        fields.Bind("isDueloraEnabled", isDueloraEnabled);
        fields.Bind("CheatEnabled", cheatEnabled);
        fields.Bind("DueloraRulesURL", DueloraRulesURL);
    }
};

} // namespace tarnwick
