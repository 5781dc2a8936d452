#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The tuning of the tournaments.
class DueloraDataVO : public TWReadOnlyVO {
public:
    bool enableAnnouncementPopup = false;
    /// The page of the tournament's rules, opened outside the game.
    std::string DueloraRulesURL;
    bool isDueloraEnabled = false;
    // In seconds.
    std::int64_t toggleTimeInterval = 0;
    std::int64_t animationStartTime = 0;
    std::int64_t countDownStartTime = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("EnableAnnouncementPopup", enableAnnouncementPopup);
        fields.Bind("DueloraRulesURL", DueloraRulesURL);
        fields.Bind("isDueloraEnabled", isDueloraEnabled);
        fields.Bind("ToggleTimeInterval", toggleTimeInterval);
        fields.Bind("AnimationStartTime", animationStartTime);
        fields.Bind("CountDownStartTime", countDownStartTime);
    }
};

} // namespace tarnwick
