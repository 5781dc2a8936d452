#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// The chance of a free ride for one video-poker hand.
class FreeRideProbabilityVO : public tarnwick::TWReadOnlyVO {
public:
    int hand = 0;
    float value = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("hand", hand);
        fields.Bind("value", value);
    }
};

} // namespace whitelabel
