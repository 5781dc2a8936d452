#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>
#include <vector>

namespace tarnwick {

class TWCondition;
class TWQuestAction;

/// What a quest counts, a row of the sheet "Objectives": the target, how each accepted result adds to it, and the ids
/// of the conditions that a result must pass. The progress itself lives in the player record, through the quest
/// manager, which must hold it before the objectives are read.
class TWObjective : public TWReadOnlyVO {
public:
    void SetVOVariables() override;

    /// Whether the objective is complete after the action; false whenever the genre does not match.
    bool TriggerAction(TWQuestAction* action);
    /// Whether every prerequisite is met.
    bool GetActiveStatus() const;

    const std::string& GetID() const { return id; }
    const std::string& GetDescription() const { return description; }
    const std::string& GetUpdateType() const { return updateType; }
    const std::string& GetGenre() const { return genre; }
    std::int64_t GetCount() const { return count; }
    std::int64_t GetCurrentCount() const { return currentCount; }
    std::int64_t GetCurrentSink() const { return currentSink; }
    bool GetStatus() const { return status; }
    /// A result that fails the conditions starts the count again.
    bool IsStreak() const { return streak; }
    EngineArray* GetConditionIds() const { return conditions; }
    /// The conditions tested against each result (neither prerequisites nor the genre).
    std::vector<TWCondition*> GetConditions() const { return testedConditions; }

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("description", description);
        fields.Bind("count", count);
        fields.Bind("streek", streak);
        fields.Bind("conditions", conditions);
        fields.Bind("updateType", updateType);
    }

private:
    /// Whether the action passes every tested condition; each one is asked, also after one has failed.
    bool PassesConditions(TWQuestAction& action);
    void SaveProgress(TWQuestAction& action);

    bool status = false;
    std::string genre;
    std::string id;
    std::string description;
    std::string updateType;
    std::int64_t count = 0;
    std::int64_t currentCount = 0;
    std::int64_t currentSink = 0;
    bool streak = false;
    Ref<EngineArray> conditions;
    // Borrowed from the quest manager's dictionaries, which outlive every objective.
    std::vector<TWCondition*> testedConditions;
    std::vector<TWCondition*> prerequisiteConditions;
};

} // namespace tarnwick
