#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

class TWQuestConfig;

/// The daily challenges and the weekly one. The game singleton makes a new one for each loading.
class TWDailyChallengeManager : public EngineObject {
public:
    void Initialize();
    void InitializeWithUserData();
    void ShowDailyChallengeIntroPopup();
    void TriggerLevelUpAction(int level);
    /// Null until the challenges are configured.
    TWQuestConfig* getQuestConfig() const;
    /// Null while there is no challenge today.
    EngineObject* getCurrentDailyChallengeData() const;
    /// Rebuilds the list, and raises the side menu's badge for each newly completed challenge.
    void GetDailyChallengeListData();
    void ShowDailyChallengeListPopup();

private:
    bool questEnabled = false;
};

} // namespace tarnwick
