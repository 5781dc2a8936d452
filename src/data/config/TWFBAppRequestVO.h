#pragma once

#include "data/config/TWGiftingDataVO.h"

#include <cstdint>

namespace tarnwick {

/// The data that goes with an app request of the social network: a gift sent, or a gift asked for. The gift travels as
/// its own JSON text under "gift_type".
class TWFBAppRequestVO : public TWBasicVO {
public:
    /// A request whose gift does not parse counts as sent at time 0.
    void SetVOVariables() override;
    /// Leaves "gift_type" escaped for the JSON writer, so the parameters are then only fit to be written out.
    void SetVODictionary() override;

    /// Server seconds.
    std::int64_t request_time = 0;
    /// "send" or "request".
    std::string action_type;
    std::string gift_type;
    Ref<TWGiftingDataVO> gift = MakeRef<TWGiftingDataVO>();
};

} // namespace tarnwick
