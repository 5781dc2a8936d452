#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The daily challenges' switch and the texts that the side menu shows for them.
class TWQuestConfig : public TWReadOnlyVO {
public:
    bool questEnabled = false;
    /// The level from which the challenges are open.
    int unlockAt = 0;
    std::string toasterText;
    std::string questUnavailableText;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("questEnabled", questEnabled);
        fields.Bind("unlockAt", unlockAt);
        fields.Bind("toasterText", toasterText);
        fields.Bind("questUnavailableText", questUnavailableText);
    }
};

} // namespace tarnwick
