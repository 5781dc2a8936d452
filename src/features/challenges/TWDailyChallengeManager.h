#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>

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
    /// Offers a collected bonus to the quest engine.
    void TriggerBonusAction(int bonusKind, std::int64_t amount);

private:
    bool questEnabled = false;
    bool handleBingoQuestAction = false;
};

} // namespace tarnwick
