// The app's side of the daily bonus: it builds the screen, from loading or over the lobby of a player's first day.

#include "casino/CasinoAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "data/config/VIPGameDataVO.h"
#include "display/screens/VLSScreenManager.h"
#include "features/bonuses/daily/DailyBonusScreen.h"
#include "features/vip/TWVIPManager.h"

using namespace tarnwick;
using namespace whitelabel;

namespace sunnyCove {
namespace {

constexpr const char* kFontConfig = "DailyBonusFontConfig.json";
constexpr const char* kBackground = "DailyBonusScreen_02";
constexpr int kScreenSheets = 3;

} // namespace

Ref<velisto::VLSGameScreen> SCCGameDelegate::CreateDailyBonusScreen(bool stayOnClose) {
    const TWVIPManager& vip = *TWVIPManager::GetInstance();
    const VIPGameDataVO* tier = vip.GetTier(vip.GetCurrentVIPTier());
    const TWUserDataManager& player = PlayerService();
    // With the day collected, the screen is up for a spin that the player bought and has not been paid.
    const bool boughtSpin = !player.isDailyBonusAvailable && player.dailyBonusBoughtSpins > 0;
    auto screen = MakeRef<DailyBonusScreen>(this, kFontConfig, player.dailyBonusPickedCount, player.daysSinceJoining,
                                            boughtSpin, tier ? static_cast<int>(tier->bonusMultiplier) : 0, stayOnClose,
                                            kBackground, tier ? tier->dailyBonusPercent : 0, true);
    screen->SetLayoutConfigurations(
        {{DailyBonusScreen::DailyBonusLayoutConfig::_dailyBonusScreenLayout, kScreenSheets}});
    DailyBonusScreen::DailyBonusLayoutConfig::_coinAnimationSequence = "CoinFallAnimation_00/CoinCollectionAnim";
    return screen;
}

void SCCGameDelegate::ShowDailyBonusScreen() {
    velisto::VLSScreenManager::GetInstance()->AddScreen(CreateDailyBonusScreen(true));
}

// The screen never asks for one.
void SCCGameDelegate::ShowAd() {}

} // namespace sunnyCove
