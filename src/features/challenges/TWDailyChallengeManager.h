#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// The daily challenges and the weekly one. The game singleton makes a new one for each loading.
class TWDailyChallengeManager : public EngineObject {
public:
    void Initialize();
    /// Whether the bingo machines' quest actions reach the challenges.
    void setHandleBingoQuestAction(bool handle) { handleBingoQuestAction = handle; }
    void InitializeWithUserData();
    void ShowDailyChallengeIntroPopup();
    void TriggerLevelUpAction(int level);
    /// Plays the pending bingo quest action once the player record is fresh, and saves it.
    void TriggerBingoQuestAfterSaveRefresh();

private:
    bool questEnabled = false;
    bool handleBingoQuestAction = false;
};

} // namespace tarnwick
