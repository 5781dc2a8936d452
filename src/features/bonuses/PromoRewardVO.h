#pragma once

#include "data/config/TWBasicVO.h"

namespace sunnyCove {

/// The server's reply about a promotion link.
class PromoRewardVO : public tarnwick::TWReadOnlyVO {
public:
    Ref<EngineDictionary> data;

protected:
    void MapFields(tarnwick::VOFields& fields) override { fields.Bind("data", data); }
};

} // namespace sunnyCove
