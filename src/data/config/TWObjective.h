#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// What a quest counts, a row of the sheet "Objectives": the target, how each accepted result adds to it, and the ids
/// of the conditions that a result must pass. The progress itself lives in the player record.
class TWObjective : public TWReadOnlyVO {
public:
    const std::string& GetID() const { return id; }
    const std::string& GetDescription() const { return description; }
    const std::string& GetUpdateType() const { return updateType; }
    std::int64_t GetCount() const { return count; }
    /// A result that fails the conditions starts the count again.
    bool IsStreak() const { return streak; }
    EngineArray* GetConditionIds() const { return conditions; }

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("description", description);
        fields.Bind("updateType", updateType);
        fields.Bind("count", count);
        fields.Bind("streek", streak);
        fields.Bind("conditions", conditions);
    }

private:
    std::string id;
    std::string description;
    std::string updateType;
    std::int64_t count = 0;
    bool streak = false;
    Ref<EngineArray> conditions;
};

} // namespace tarnwick
