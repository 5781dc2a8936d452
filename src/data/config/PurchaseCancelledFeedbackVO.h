#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One reason that the feedback popup offers after a cancelled purchase, a row of the sheet
/// "purchaseCancelledFeedback", found by its "priority".
class PurchaseCancelledFeedbackVO : public TWReadOnlyVO {
public:
    int priority = 0;
    std::string option;
    bool enabled = false;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("priority", priority);
        fields.Bind("option", option);
        fields.Bind("enabled", enabled);
    }
};

} // namespace tarnwick
