#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The tuning of the tournaments.
class DueloraDataVO : public TWReadOnlyVO {
public:
    bool enableAnnouncementPopup = false;
    /// The page of the tournament's rules, opened outside the game.
    std::string DueloraRulesURL;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("EnableAnnouncementPopup", enableAnnouncementPopup);
        fields.Bind("DueloraRulesURL", DueloraRulesURL);
    }
};

} // namespace tarnwick
