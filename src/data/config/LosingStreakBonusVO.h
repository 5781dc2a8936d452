/*
 * Holds the settings of the losing-streak gift as plain public values and binds them to their keys
 * in MapFields. It computes nothing itself: the percentages and gift box values are kept as the
 * data gives them.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace sunnyCove {

/// The rule and texts of the losing-streak gift, from the sheet "losingStreakBonus".
class LosingStreakBonusVO : public tarnwick::TWReadOnlyVO {
public:
    // The numbers start at zero and the switch at false, so an object that has not been filled yet
    // reads as disabled.
    std::int64_t time = 0;
    float lossPercent = 0;
    float rewardPercent = 0;
    float giftbox2 = 0;
    float giftbox3 = 0;
    bool isEnabled = false;
    std::string bonusPickTextPre;
    std::string bonusPickTextPost;
    std::string bonusPickTextTitle;
    // The LOC texts are separate fields with keys of their own; nothing here falls back from one
    // set to the other.
    std::string bonusPickTextPreLOC;
    std::string bonusPickTextPostLOC;
    std::string bonusPickTextTitleLOC;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("time", time);
        fields.Bind("lossPercent", lossPercent);
        fields.Bind("rewardPercent", rewardPercent);
        fields.Bind("giftbox2", giftbox2);
        fields.Bind("giftbox3", giftbox3);
        fields.Bind("isEnabled", isEnabled);
        fields.Bind("bonusPickTextPre", bonusPickTextPre);
        fields.Bind("bonusPickTextPost", bonusPickTextPost);
        fields.Bind("bonusPickTextTitle", bonusPickTextTitle);
        fields.Bind("bonusPickTextPreLOC", bonusPickTextPreLOC);
        fields.Bind("bonusPickTextPostLOC", bonusPickTextPostLOC);
        fields.Bind("bonusPickTextTitleLOC", bonusPickTextTitleLOC);
    }
};

} // namespace sunnyCove
