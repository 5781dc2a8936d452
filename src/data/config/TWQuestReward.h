#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// What finishing a quest or a quest set pays, a row of the sheet "QuestRewards".
class TWQuestReward : public TWReadOnlyVO {
public:
    std::string id;
    std::int64_t coins = 0;
    std::int64_t points = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("coins", coins);
        fields.Bind("points", points);
    }
};

} // namespace tarnwick
