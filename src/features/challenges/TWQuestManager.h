#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// The quest engine's one way in: a game result, matched against the active quests.
class TWQuestManager : public EngineObject {
public:
    static TWQuestManager* GetInstance();

    /// Does not keep the action.
    void TriggerAction(EngineObject* action);
};

} // namespace tarnwick
