#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// A row of the sheet "ObjectiveLists": the ids of objectives that must all be complete together.
class TWObjectiveList : public TWReadOnlyVO {
public:
    const std::string& GetId() const { return id; }
    EngineArray* GetObjectiveIds() const { return objectives; }

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("objectives", objectives);
    }

private:
    std::string id;
    Ref<EngineArray> objectives;
};

} // namespace tarnwick
