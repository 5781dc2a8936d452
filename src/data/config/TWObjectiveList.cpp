/*
 * Combines several objectives into one goal that needs all of them. SetVOVariables resolves the
 * ids through the quest manager, so the objectives must be loaded first.
 */
#include "data/config/TWObjectiveList.h"

#include "data/config/TWObjective.h"
#include "features/challenges/TWQuestManager.h"
#include "foundation/TreeReaders.h"

namespace tarnwick {

void TWObjectiveList::SetVOVariables() {
    TWReadOnlyVO::SetVOVariables();
    objectives.clear();
    for (const std::string& objectiveId : tree::Texts(objectiveIds)) {
        // An id that does not resolve is dropped, and the remaining objectives decide alone.
        if (TWObjective* objective = TWQuestManager::GetInstance()->GetObjective(objectiveId))
            objectives.push_back(objective);
    }
    status = !objectives.empty();
    for (const TWObjective* objective : objectives) status = status && objective->GetStatus();
}

// A list with no objective that resolves is never complete, or its quest would pay on any action.
bool TWObjectiveList::TriggerAction(TWQuestAction* action) {
    if (status) return true;
    if (objectives.empty()) return false;
    bool all = true;
    // The call stands left of && so that an objective still counts the action after an earlier one
    // returned false.
    for (TWObjective* objective : objectives) all = objective->TriggerAction(action) && all;
    return all;
}

bool TWObjectiveList::GetActiveStatus() const {
    for (const TWObjective* objective : objectives) {
        if (!objective->GetActiveStatus()) return false;
    }
    // An empty list counts as active, although it is never complete.
    return true;
}

} // namespace tarnwick
