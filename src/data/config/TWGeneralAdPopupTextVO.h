#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The texts of one kind of rewarded-video popup, a row of the sheet "TWRewardedAdPopupConfig" found by "popupType".
class TWGeneralAdPopupTextVO : public TWReadOnlyVO {
public:
    std::string popupType;
    std::string title;
    std::string subTitle;
    std::string preTimerText;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("popupType", popupType);
        fields.Bind("title", title);
        fields.Bind("subTitle", subTitle);
        fields.Bind("preTimerText", preTimerText);
    }
};

} // namespace tarnwick
