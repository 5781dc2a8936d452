#pragma once

#include "store/sales/LTInfoVO.h"

namespace tarnwick {

/// The envelope of one limited-time event.
class LTEMEventVO : public TWReadOnlyVO {
public:
    /// Null for an offer.
    LTInfoVO* getLTInfoVO() const { return info; }
    void setLTInfoVO(LTInfoVO* record) { info = record; }

    /// In server seconds.
    std::int64_t currentEndTime = 0;
    std::string eventId;
    /// "infoPopup" for an event that only informs.
    std::string type;

private:
    Ref<LTInfoVO> info;
};

} // namespace tarnwick
