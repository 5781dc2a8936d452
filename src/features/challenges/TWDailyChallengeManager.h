#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace tarnwick {

class TWQuestConfig;

/// The daily challenges and the weekly one. The game singleton makes a new one for each loading.
class TWDailyChallengeManager : public EngineObject {
public:
    void Initialize();
    /// Whether the bingo machines' quest actions reach the challenges.
    void setHandleBingoQuestAction(bool handle) { handleBingoQuestAction = handle; }
    void InitializeWithUserData();
    void ShowDailyChallengeIntroPopup();
    /// Schedules the side menu's bubble about the day's challenges.
    void ShowMessageBubble();
    void TriggerLevelUpAction(int level);
    /// Plays the pending bingo quest action once the player record is fresh, and saves it.
    void TriggerBingoQuestAfterSaveRefresh();
    /// Offers a bonus to the quests: kind 0 is the hourly bonus, 1 the daily one.
    void TriggerBonusAction(int bonusKind, std::int64_t amount);
    /// The day of the weekly challenge, as text; empty while there is none.
    std::string GetDayOfQuest();
    /// The weekly challenge with its "status"; null while there is none.
    EngineDictionary* getCurrentMegaChallengeData();
    /// Null until the challenges are configured.
    TWQuestConfig* getQuestConfig() const;
    void CreateDailyChallengeIntroPopup();
    /// Null while there is no challenge today.
    EngineObject* getCurrentDailyChallengeData() const;
    /// Rebuilds the list, and raises the side menu's badge for each newly completed challenge.
    void GetDailyChallengeListData();
    void ShowDailyChallengeListPopup();
    /// One round of a web game; the game type is 0 for slots and 1 for keno.
    void TriggerActionFromSpinMachine(int gameType, const std::string& machineId, std::int64_t bet, std::int64_t win);
    /// An in-house web game's message.
    void TriggerActionFromHTMLMachine(const std::string& eventName, EngineDictionary* message);

private:
    bool questEnabled = false;
    bool handleBingoQuestAction = false;
};

} // namespace tarnwick
