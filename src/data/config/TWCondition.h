#pragma once

#include "data/config/TWBasicVO.h"

#include <map>

namespace tarnwick {

/// One question that a quest asks of a game result, a row of the sheet "Conditions": an operator code, the key of the
/// result that it tests and the values it compares with.
class TWCondition : public TWReadOnlyVO {
public:
    /// The operator that counts how often each of its values occurs.
    static constexpr const char* kCountOperator = "C";

    void SetVOVariables() override;

    const std::string& GetId() const { return id; }
    const std::string& GetCondition() const { return condition; }
    const std::string& GetType() const { return type; }
    EngineArray* GetValues() const { return values; }
    /// For the counting operator: how many times the value stands in the list.
    int GetValueCount(const std::string& value) const;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("values", values);
        fields.Bind("condition", condition);
        fields.Bind("type", type);
    }

private:
    std::map<std::string, int> valueTally;
    std::string id;
    Ref<EngineArray> values;
    std::string condition;
    std::string type;
};

} // namespace tarnwick
