#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One entry of a machine list.
class TWIconContainerVO : public TWReadOnlyVO {
public:
    int index = 0;
    std::string id;
    int category = 0;
    int type = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("index", index);
        fields.Bind("id", id);
        fields.Bind("category", category);
        fields.Bind("type", type);
    }
};

} // namespace tarnwick
