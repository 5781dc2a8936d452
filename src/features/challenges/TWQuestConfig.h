#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The daily challenges' switch and the texts that the side menu shows for them.
class TWQuestConfig : public TWReadOnlyVO {
public:
    bool questEnabled = false;
    std::string toasterText;
    std::string questUnavailableText;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("questEnabled", questEnabled);
        fields.Bind("toasterText", toasterText);
        fields.Bind("questUnavailableText", questUnavailableText);
    }
};

} // namespace tarnwick
