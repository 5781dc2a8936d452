#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// A row of the sheet "Quests": the texts and button of a quest, its reward, and the ids of the objective lists of
/// which one completes it.
class TWQuest : public TWReadOnlyVO {
public:
    const std::string& GetQuestId() const { return id; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetDescription() const { return description; }
    const std::string& GetRewardId() const { return rewardId; }
    int GetQuestActionType() const { return questActionType; }
    const std::string& GetQuestAction() const { return questAction; }
    const std::string& GetButtonText() const { return buttonText; }
    EngineArray* GetObjectiveListIds() const { return objectiveLists; }
    bool IsSkippabble() const { return skippable; }

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("title", title);
        fields.Bind("description", description);
        fields.Bind("rewardId", rewardId);
        fields.Bind("questActionType", questActionType);
        fields.Bind("questAction", questAction);
        fields.Bind("buttonText", buttonText);
        fields.Bind("objectiveLists", objectiveLists);
        fields.Bind("skippable", skippable);
    }

private:
    std::string id;
    std::string title;
    std::string description;
    std::string rewardId;
    int questActionType = 0;
    std::string questAction;
    std::string buttonText;
    Ref<EngineArray> objectiveLists;
    bool skippable = false;
};

} // namespace tarnwick
