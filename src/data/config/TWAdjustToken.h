#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The attribution event tokens of one store platform, from the sheet "adjustTokens".
class TWAdjustToken : public TWReadOnlyVO {
public:
    std::string platform;
    std::string install;
    std::string userfFTD;
    std::string levelUp10;
    std::string levelUp20;
    std::string level50;
    std::string maxBet;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("platform", platform);
        fields.Bind("install", install);
        fields.Bind("userfFTD", userfFTD);
        fields.Bind("levelUp10", levelUp10);
        fields.Bind("levelUp20", levelUp20);
        fields.Bind("level50", level50);
        fields.Bind("maxBet", maxBet);
    }
};

} // namespace tarnwick
