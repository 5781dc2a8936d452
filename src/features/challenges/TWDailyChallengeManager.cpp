#include "features/challenges/TWDailyChallengeManager.h"

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/NotBuiltYet.h"
#include "foundation/TreeReaders.h"

namespace tarnwick {

void TWDailyChallengeManager::Initialize() {
    questEnabled = tree::Bool(tree::At(TWGame::GetGameDataManager()->getSheetData("questConfig"), 0), "questEnabled");
    if (questEnabled) {
        NOT_BUILT_YET("TWDailyChallengeManager::GetDailyChallengeFromServer");
    } else {
        TWGame::GetUserDataManager()->UserDataRefreshServer("", nullptr);
    }
    velisto::TWSequenceController::ProcessCompleted(TWGameLoader::LoadingDailyChallenge);
}

void TWDailyChallengeManager::InitializeWithUserData() {
    if (questEnabled) NOT_BUILT_YET("TWDailyChallengeManager::UserDataRefreshCompleted");
}

void TWDailyChallengeManager::ShowDailyChallengeIntroPopup() {
    NOT_BUILT_YET("TWDailyChallengeManager::ShowDailyChallengeIntroPopup");
}

void TWDailyChallengeManager::TriggerLevelUpAction(int) {
    NOT_BUILT_YET("TWDailyChallengeManager::TriggerLevelUpAction");
}

void TWDailyChallengeManager::TriggerBingoQuestAfterSaveRefresh() {
    NOT_BUILT_YET("TWDailyChallengeManager::TriggerBingoQuestAfterSaveRefresh");
}

void TWDailyChallengeManager::TriggerBonusAction(int, std::int64_t) {
    NOT_BUILT_YET("TWDailyChallengeManager::TriggerBonusAction");
}

std::string TWDailyChallengeManager::GetDayOfQuest() {
    NOT_BUILT_YET("TWDailyChallengeManager::GetDayOfQuest");
    return {};
}

EngineDictionary* TWDailyChallengeManager::getCurrentMegaChallengeData() {
    NOT_BUILT_YET("TWDailyChallengeManager::getCurrentMegaChallengeData");
    return nullptr;
}

TWQuestConfig* TWDailyChallengeManager::getQuestConfig() const {
    NOT_BUILT_YET("TWDailyChallengeManager::getQuestConfig");
    return nullptr;
}

EngineObject* TWDailyChallengeManager::getCurrentDailyChallengeData() const {
    NOT_BUILT_YET("TWDailyChallengeManager::getCurrentDailyChallengeData");
    return nullptr;
}

void TWDailyChallengeManager::GetDailyChallengeListData() {
    NOT_BUILT_YET("TWDailyChallengeManager::GetDailyChallengeListData");
}

void TWDailyChallengeManager::ShowDailyChallengeListPopup() {
    NOT_BUILT_YET("TWDailyChallengeManager::ShowDailyChallengeListPopup");
}

void TWDailyChallengeManager::TriggerActionFromSpinMachine(int, const std::string&, std::int64_t, std::int64_t) {
    NOT_BUILT_YET("TWDailyChallengeManager::TriggerActionFromSpinMachine");
}

void TWDailyChallengeManager::TriggerActionFromHTMLMachine(const std::string&, EngineDictionary*) {
    NOT_BUILT_YET("TWDailyChallengeManager::TriggerActionFromHTMLMachine");
}

void TWDailyChallengeManager::CreateDailyChallengeIntroPopup() {
    NOT_BUILT_YET("TWDailyChallengeManager::CreateDailyChallengeIntroPopup");
}

void TWDailyChallengeManager::ShowMessageBubble() { NOT_BUILT_YET("TWDailyChallengeManager::ShowMessageBubble"); }

} // namespace tarnwick
