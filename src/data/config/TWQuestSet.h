#pragma once

#include "data/config/TWBasicVO.h"

#include <vector>

namespace tarnwick {

class TWQuest;
class TWQuestAction;

/// A row of the sheet "QuestSets": the quests offered together and the reward for finishing all of them.
class TWQuestSet : public TWReadOnlyVO {
public:
    void SetVOVariables() override;

    /// Whether the set is complete after the action: all its quests are, and the player's entry records it.
    bool TriggerAction(TWQuestAction* action);
    void UpdateActiveStatus();
    void SetStatus(bool complete) { status = complete; }
    bool GetStatus() const { return status; }

    const std::string& GetId() const { return id; }
    const std::string& GetRewardId() const { return rewardId; }
    EngineArray* GetQuestIds() const { return questList; }
    std::vector<TWQuest*> GetQuests() const { return quests; }
    /// The set's entry in the player's active quests, with its "id" and "st".
    EngineDictionary* getUserQuestSetData() const { return userQuestSetData; }
    void setUserQuestSetData(EngineDictionary* entry) { userQuestSetData = entry; }

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("rewardId", rewardId);
        fields.Bind("questList", questList);
    }

private:
    std::string id;
    std::string rewardId;
    Ref<EngineArray> questList;
    std::vector<TWQuest*> quests;
    bool status = false;
    Ref<EngineDictionary> userQuestSetData;
};

} // namespace tarnwick
