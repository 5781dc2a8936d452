/*
 * Completes a group of quests once every one of them is complete, and marks that in the player's
 * entry. SetVOVariables takes the starting status from the quests, which must be loaded before the
 * set.
 */
#include "data/config/TWQuestSet.h"

#include "data/config/TWQuest.h"
#include "features/challenges/TWQuestManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"

namespace tarnwick {

void TWQuestSet::SetVOVariables() {
    TWReadOnlyVO::SetVOVariables();
    quests.clear();
    for (const std::string& questId : tree::Texts(questList)) {
        if (TWQuest* quest = TWQuestManager::GetInstance()->GetQuest(questId)) quests.push_back(quest);
    }
    status = !quests.empty();
    for (const TWQuest* quest : quests) status = status && quest->GetStatus();
}

bool TWQuestSet::TriggerAction(TWQuestAction* action) {
    if (status) return true;
    if (quests.empty()) return false;
    bool all = true;
    // The call comes first so that each quest sees the action even when an earlier one is
    // unfinished.
    for (TWQuest* quest : quests) all = quest->TriggerAction(action) && all;
    if (!all) return false;
    // A refresh of the player record replaces the entry with a copy, so the record's own entry is looked up now.
    EngineDictionary* entry = TWQuestManager::GetInstance()->FindActiveQuestEntry(id);
    if (!entry) entry = userQuestSetData;
    // Without an entry the completion cannot be recorded, so the status stays false and a later
    // action tries again.
    if (!entry) return false;
    // Status and entry are both set before the notification, so its receivers find the set
    // complete.
    status = true;
    entry->Set("st", velisto::VLSString::createWithBool(true));
    velisto::PostReplacing(TWQuestManager::TWQUEST_SET_COMPLETED, this);
    return true;
}

void TWQuestSet::UpdateActiveStatus() {
    for (TWQuest* quest : quests) quest->UpdateActiveStatus();
}

} // namespace tarnwick
