#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace tarnwick {

/// The daily challenges and the weekly one. The game singleton makes a new one for each loading.
class TWDailyChallengeManager : public EngineObject {
public:
    void Initialize();
    void InitializeWithUserData();
    void ShowDailyChallengeIntroPopup();
    void TriggerLevelUpAction(int level);
    /// Offers a bonus to the quests: kind 0 is the hourly bonus, 1 the daily one.
    void TriggerBonusAction(int bonusKind, std::int64_t amount);
    /// The day of the weekly challenge, as text; empty while there is none.
    std::string GetDayOfQuest();
    /// The weekly challenge with its "status"; null while there is none.
    EngineDictionary* getCurrentMegaChallengeData();

private:
    bool questEnabled = false;
};

} // namespace tarnwick
