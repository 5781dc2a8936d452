#pragma once

#include "data/config/TWBasicVO.h"

#include <vector>

namespace tarnwick {

class TWObjective;
class TWQuestAction;

/// A row of the sheet "ObjectiveLists": the ids of objectives that must all be complete together.
class TWObjectiveList : public TWReadOnlyVO {
public:
    void SetVOVariables() override;

    /// Offers the action to every objective; true when all are complete.
    bool TriggerAction(TWQuestAction* action);
    bool GetActiveStatus() const;
    /// Complete when read.
    bool GetStatus() const { return status; }
    const std::string& GetId() const { return id; }
    EngineArray* GetObjectiveIds() const { return objectiveIds; }
    std::vector<TWObjective*> GetObjectives() const { return objectives; }

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("objectives", objectiveIds);
    }

private:
    std::string id;
    Ref<EngineArray> objectiveIds;
    std::vector<TWObjective*> objectives;
    bool status = false;
};

} // namespace tarnwick
