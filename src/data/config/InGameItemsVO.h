#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace velisto {

/// Something the player buys with coins inside a game, a row of the in-game purchases' sheet, found by "id".
class InGameItemsVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    std::string name;
    std::string sink_type;
    /// The price in coins.
    std::int64_t sink_value = 0;
    std::string r_id;
    std::string r_type;
    std::string analyticsID;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("name", name);
        fields.Bind("sink_type", sink_type);
        fields.Bind("sink_value", sink_value);
        fields.Bind("r_id", r_id);
        fields.Bind("r_type", r_type);
        fields.Bind("analyticsID", analyticsID);
    }
};

} // namespace velisto
