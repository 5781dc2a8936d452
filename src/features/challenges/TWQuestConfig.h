#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The daily challenges' settings: the first row of the sheet "questConfig".
class TWQuestConfig : public TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "questConfig";

    bool questEnabled = false;
    /// A level.
    int unlockAt = 0;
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
