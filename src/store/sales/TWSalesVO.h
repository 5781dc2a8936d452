#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One timed sale or cart.
class TWSalesVO : public TWReadOnlyVO {
public:
    std::string tag;
    std::string analyticsName;

    EngineDictionary* GetPackData(int index);

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("tag", tag);
        fields.Bind("analyticsName", analyticsName);
    }
};

} // namespace tarnwick
