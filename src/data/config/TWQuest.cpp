#include "data/config/TWQuest.h"

#include "data/config/TWObjectiveList.h"
#include "features/challenges/TWQuestManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"

namespace tarnwick {

// A quest completes in play when any of its lists passes, so on reading any complete list completes it too:
// otherwise a restart would complete it again and its reward could be collected twice.
void TWQuest::SetVOVariables() {
    TWReadOnlyVO::SetVOVariables();
    lists.clear();
    for (const std::string& listId : tree::Texts(objectiveLists)) {
        if (TWObjectiveList* list = TWQuestManager::GetInstance()->GetObjectiveList(listId)) lists.push_back(list);
    }
    status = false;
    for (const TWObjectiveList* list : lists) status = status || list->GetStatus();
    if (status) {
        questActionType = kCollectAction;
        questAction = rewardId;
    }
}

bool TWQuest::TriggerAction(TWQuestAction* action) {
    if (inactive) {
        // The action that makes the quest active is not counted.
        UpdateActiveStatus();
        return false;
    }
    if (status) return true;
    bool passed = false;
    for (TWObjectiveList* list : lists) passed = list->TriggerAction(action) || passed;
    if (passed) Complete();
    return passed;
}

void TWQuest::Complete() {
    status = true;
    questActionType = kCollectAction;
    questAction = rewardId;
    velisto::Post(TWQuestManager::TWQUEST_COMPLETED, this);
}

void TWQuest::UpdateActiveStatus() {
    bool active = true;
    for (const TWObjectiveList* list : lists) active = active && list->GetActiveStatus();
    inactive = !active;
}

} // namespace tarnwick
