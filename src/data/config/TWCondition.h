#pragma once

#include "data/config/TWBasicVO.h"

#include <map>

namespace tarnwick {

class TWQuestAction;

/// One question that a quest asks of a game result, a row of the sheet "Conditions": an operator code, the key of the
/// result that it tests and the values it compares with.
class TWCondition : public TWReadOnlyVO {
public:
    /// The operator that counts how often each of its values occurs.
    static constexpr const char* kCountOperator = "C";
    /// With this operator, the types below make a condition that the quest engine does not test against a result.
    static constexpr const char* kEqualOperator = "E";
    /// Names quests that must be complete first.
    static constexpr const char* kPrerequisiteType = "QIDS";
    /// Names the genre of game that the objective counts.
    static constexpr const char* kGenreType = "GENRE";

    void SetVOVariables() override;

    /// Whether the action passes the operator over every value.
    bool CheckAction(TWQuestAction* action) const;
    /// For a prerequisite: whether the quests it names are complete. A quest that does not exist does not block.
    bool GetActiveStatus() const;

    const std::string& GetId() const { return id; }
    const std::string& GetCondition() const { return condition; }
    const std::string& GetType() const { return type; }
    EngineArray* GetValues() const { return values; }
    /// For the counting operator: how many times the value stands in the list.
    int GetValueCount(const std::string& value) const;
    bool IsPrerequisite() const { return prerequisite; }
    bool IsGenreCondition() const { return genreCondition; }
    /// The last value of a genre condition.
    const std::string& GetGenre() const { return genre; }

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
    std::string genre;
    bool prerequisite = false;
    bool genreCondition = false;
};

} // namespace tarnwick
