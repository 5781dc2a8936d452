#include "features/challenges/TWQuestManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

TWQuestManager* TWQuestManager::GetInstance() {
    static auto* const instance = new TWQuestManager;
    return instance;
}

void TWQuestManager::TriggerAction(EngineObject*) { NOT_BUILT_YET("TWQuestManager::TriggerAction"); }

} // namespace tarnwick
