#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// A row of the sheet "QuestSets": the quests offered together and the reward for finishing all of them.
class TWQuestSet : public TWReadOnlyVO {
public:
    const std::string& GetId() const { return id; }
    const std::string& GetRewardId() const { return rewardId; }
    EngineArray* GetQuestIds() const { return questList; }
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
    Ref<EngineDictionary> userQuestSetData;
};

} // namespace tarnwick
