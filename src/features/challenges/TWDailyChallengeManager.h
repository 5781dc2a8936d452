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
    /// The first row of the sheet "questConfig"; null before it is read.
    TWQuestConfig* getQuestConfig() const;
    void CreateDailyChallengeIntroPopup();

private:
    bool questEnabled = false;
};

} // namespace tarnwick
