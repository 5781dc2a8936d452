#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One timed sale or cart.
class TWSalesVO : public TWReadOnlyVO {
public:
    std::string type;
    std::string tag;
    std::string analyticsName;

    EngineDictionary* GetPackData(int index);
    /// The downloaded layout of one of the sale's asset groups; empty when it has none.
    std::string GetResourcePathForFileGroup(const std::string& group) const;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("type", type);
        fields.Bind("tag", tag);
        fields.Bind("analyticsName", analyticsName);
    }
};

} // namespace tarnwick
