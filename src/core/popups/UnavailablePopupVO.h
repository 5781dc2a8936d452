#pragma once

#include "data/config/TWBasicVO.h"

namespace sunnyCove {

/// The texts of the sheet "unavailablePopup" for one `UnavailablePopupType`.
class UnavailablePopupVO : public tarnwick::TWReadOnlyVO {
public:
    int id = 0;
    std::string title;
    std::string subTitle;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("title", title);
        fields.Bind("subTitle", subTitle);
    }
};

} // namespace sunnyCove
