/*
 * Tracks a player's progress towards one target and decides when it is reached. SetVOVariables
 * sorts the conditions by role and restores the count and sink from the quest manager.
 * TriggerAction then filters an action by genre, tests it, changes the count and stores the result
 * through SaveProgress. The conditions and the player's progress must be in the quest manager
 * before this runs.
 */
#include "data/config/TWObjective.h"

#include "data/config/TWCondition.h"
#include "data/player/Saturating.h"
#include "features/challenges/TWQuestAction.h"
#include "features/challenges/TWQuestManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"

namespace tarnwick {

void TWObjective::SetVOVariables() {
    TWReadOnlyVO::SetVOVariables();
    TWQuestManager* quests = TWQuestManager::GetInstance();
    testedConditions.clear();
    prerequisiteConditions.clear();
    for (const std::string& conditionId : tree::Texts(conditions)) {
        TWCondition* condition = quests->GetCondition(conditionId);
        if (!condition) continue;
        if (condition->IsPrerequisite()) {
            prerequisiteConditions.push_back(condition);
        } else if (condition->IsGenreCondition()) {
            // The genre is kept as text and checked first in TriggerAction. If several genre
            // conditions are listed, the last one counts.
            genre = condition->GetGenre();
        } else {
            testedConditions.push_back(condition);
        }
    }
    currentCount = quests->GetUserObjectiveCount(id);
    currentSink = quests->GetUserObjectiveSink(id);
    // Completion is worked out from the count, not from the stored status: with a target of 5, a
    // stored 3 is open and a stored 5 is complete.
    status = currentCount >= count;
}

bool TWObjective::TriggerAction(TWQuestAction* action) {
    if (!action) return false;
    if (!genre.empty() && !action->CheckGenre(genre)) return false;
    if (status) return true;
    const bool passed = PassesConditions(*action);
    if (passed) {
        currentCount = SaturatingAdd(currentCount, action->UpdateCount(updateType));
    } else if (streak) {
        // A broken streak does not return here, so the zero also reaches the player record below.
        currentCount = 0;
    } else {
        // A failed action on an ordinary objective changes nothing, and its bet is not added to
        // the sink.
        return false;
    }
    // With a target of 5 and a count of 3, an accepted action worth 2 completes the objective.
    const bool completed = passed && currentCount >= count;
    if (completed) {
        status = true;
        TWQuestManager::GetInstance()->SetUserObjectiveStatus(id, 1);
        velisto::PostReplacing(TWQuestManager::TWQUEST_OBJECTIVE_COMPLETED);
    }
    SaveProgress(*action);
    return completed;
}

bool TWObjective::PassesConditions(TWQuestAction& action) {
    bool passed = true;
    for (const TWCondition* condition : testedConditions) {
        // The check runs before its result is combined, so an earlier failure does not skip it.
        // With no tested conditions the action passes.
        const bool result = condition->CheckAction(&action);
        // A counting objective learns, for good, which symbol it counts from its counting condition.
        if (condition->GetCondition() == "CNT" && updateType == "count") {
            const std::vector<std::string> values = tree::Texts(condition->GetValues());
            if (!values.empty()) updateType = values.front();
        }
        passed = passed && result;
    }
    return passed;
}

void TWObjective::SaveProgress(TWQuestAction& action) {
    TWQuestManager* quests = TWQuestManager::GetInstance();
    quests->SetUserObjectiveCount(id, currentCount);
    currentSink = SaturatingAdd(currentSink, action.UpdateCount("bet_amount"));
    quests->SetUserObjectiveSink(id, currentSink);
    // TriggerAction has already stored 1 for a completed objective, and this must not overwrite
    // it.
    if (!status) quests->SetUserObjectiveStatus(id, 0);
    if (TWQuestManagerNotificationDelegate* delegate = quests->getNotificationDelegate())
        delegate->TWQuestObjectiveCountUpdate(this);
}

bool TWObjective::GetActiveStatus() const {
    for (const TWCondition* condition : prerequisiteConditions) {
        if (!condition->GetActiveStatus()) return false;
    }
    // An objective without prerequisites is active.
    return true;
}

} // namespace tarnwick
