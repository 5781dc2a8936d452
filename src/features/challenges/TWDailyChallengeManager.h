#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// The daily challenges and the weekly one. The game singleton makes a new one for each loading.
class TWDailyChallengeManager : public EngineObject {
public:
    void Initialize();
    void InitializeWithUserData();
    void ShowDailyChallengeIntroPopup();
    void TriggerLevelUpAction(int level);
    /// Plays the pending bingo quest action once the player record is fresh, and saves it.
    void TriggerBingoQuestAfterSaveRefresh();

private:
    bool questEnabled = false;
};

} // namespace tarnwick
