#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// The double-or-nothing game's opponent, from the sheet "externalGamesConfig".
class ExternalGamesConfigVO : public tarnwick::TWReadOnlyVO {
public:
    std::string DoDImageURL;
    std::string DoDUserName;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("DoDImageURL", DoDImageURL);
        fields.Bind("DoDUserName", DoDUserName);
    }
};

} // namespace whitelabel
