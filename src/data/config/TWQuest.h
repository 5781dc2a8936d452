#pragma once

#include "data/config/TWBasicVO.h"

#include <vector>

namespace tarnwick {

class TWObjectiveList;
class TWQuestAction;

/// A row of the sheet "Quests": the texts and button of a quest, its reward, and the ids of the objective lists of
/// which one completes it. A complete quest's button collects its reward.
class TWQuest : public TWReadOnlyVO {
public:
    /// The button's action type that collects the reward.
    static constexpr int kCollectAction = 0;

    void SetVOVariables() override;

    /// Whether the quest is complete after the action. An inactive quest only looks at its prerequisites again.
    bool TriggerAction(TWQuestAction* action);
    void UpdateActiveStatus();

    const std::string& GetQuestId() const { return id; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetDescription() const { return description; }
    const std::string& GetRewardId() const { return rewardId; }
    int GetQuestActionType() const { return questActionType; }
    const std::string& GetQuestAction() const { return questAction; }
    const std::string& GetButtonText() const { return buttonText; }
    EngineArray* GetObjectiveListIds() const { return objectiveLists; }
    std::vector<TWObjectiveList*> GetObjectiveLists() const { return lists; }
    bool GetStatus() const { return status; }
    bool IsInactive() const { return inactive; }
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
    void Complete();

    std::string id;
    std::string title;
    std::string description;
    std::string rewardId;
    int questActionType = 0;
    std::string questAction;
    std::string buttonText;
    Ref<EngineArray> objectiveLists;
    bool skippable = false;
    std::vector<TWObjectiveList*> lists;
    bool status = false;
    bool inactive = false;
};

} // namespace tarnwick
