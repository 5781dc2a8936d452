#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The daily challenges' switch and the texts that the side menu shows for them, the first row of "questConfig".
class TWQuestConfig : public TWBasicVO {
public:
    bool questEnabled = false;
    /// The level from which the challenges are open.
    int unlockAt = 0;
    /// The bubble's text once no challenge is left.
    std::string questUnavailableText;
    std::string questLockedText;
    std::string toasterText;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("questEnabled", questEnabled);
        fields.Bind("unlockAt", unlockAt);
        fields.Bind("questUnavailableText", questUnavailableText);
        fields.Bind("questLockedText", questLockedText);
        fields.Bind("toasterText", toasterText);
    }
};

} // namespace tarnwick
