#include "features/levels/TWLevelUp.h"

#include "casino/TWCasinoManager.h"
#include "core/FeatureDelegates.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/VLSUtils.h"
#include "services/analytics/AnalyticsVocabulary.h"
#include "services/analytics/PlayerReports.h"

namespace tarnwick {

using velisto::VLSUtils;

namespace {
constexpr const char* kCollectButton = "CollectBtn";
} // namespace

void TWLevelUp::SetLevelUpParams(TWLevelUpPopUpDelegate* collector, long reachedLevel, const std::string& screenName) {
    delegate = collector;
    level = reachedLevel;
    openedFrom = screenName;
}

void TWLevelUp::SetReward(const std::string& currency, std::int64_t amount) {
    if (currency == "PrimaryReward") reward = amount;
}

void TWLevelUp::LoadContent() {
    TWPopupScreen::LoadContent();
    // Opened by name alone, as a link may do, the popup has nobody to pay and must leave the piggy bank whole.
    if (delegate) {
        piggyBankPayout = TWLevelManager::GetInstance()->GetRoundedPiggyBankReward();
    } else {
        level = TWLevelManager::GetInstance()->GetCurrentLevel();
    }
    LoadFontConfig("LevelUpFontConfig.json");
    LoadLayout("LevelUp", 1);
    ReportGUI("level_up_popup", "open", openedFrom);
}

void TWLevelUp::UnloadContent() {
    Collect();
    TWPopupScreen::UnloadContent();
}

void TWLevelUp::ClosePopUp() {
    Collect();
    TWPopupScreen::ClosePopUp();
}

velisto::VLSDrawable* TWLevelUp::CreateEntry(const velisto::LayoutEntry& entry) {
    return Build(entry, {
                            {"Label", "Level", AsLabel(VLSUtils::FormatNumberWithComma(level))},
                            {"Label", "Reward", AsLabel(VLSUtils::FormatNumberWithComma(reward))},
                            {"Label", "PiggyReward", AsLabel(VLSUtils::FormatNumberWithComma(piggyBankPayout))},
                            {"Button", kCollectButton, AsCloseButton()},
                        });
}

// Broken on the collect, not on opening: emptied then, the bank went to the server with the next save, and a process
// that ended before the collect lost its coins with the level's reward.
void TWLevelUp::BreakPiggyBank() {
    piggyBankPayout = TWLevelManager::GetInstance()->CalculateRoundedPiggyBankReward();
    if (piggyBankPayout == 0) return;
    TWCasinoManager::GetInstance()->TriggerMachineEventCoinSource(SourceType::Free, AnalyticsVocabulary::piggy_bank,
                                                                  piggyBankPayout, "", std::to_string(level));
}

void TWLevelUp::Collect() {
    if (std::exchange(collected, true) || !delegate) return;
    BreakPiggyBank();
    const velisto::layoutData* button = FindLayoutEntry(kCollectButton);
    const EnginePoint from = button ? EnginePoint{button->x, button->y} : EnginePoint{};
    delegate->OnLevelUpBonusCollect(reward + piggyBankPayout, level, from, piggyBankPayout);
}

} // namespace tarnwick
