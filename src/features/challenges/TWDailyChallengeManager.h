#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>

namespace tarnwick {

/// The daily challenges and the weekly one. The game singleton makes a new one for each loading.
class TWDailyChallengeManager : public EngineObject {
public:
    void Initialize();
    void InitializeWithUserData();
    void ShowDailyChallengeIntroPopup();
    void TriggerLevelUpAction(int level);
    /// Offers a collected bonus to the quest engine.
    void TriggerBonusAction(int bonusKind, std::int64_t amount);

private:
    bool questEnabled = false;
};

} // namespace tarnwick
