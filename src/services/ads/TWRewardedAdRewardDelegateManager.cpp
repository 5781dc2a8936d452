/*
 * Pays the reward of a watch-ad popup and refreshes the game once the payment is saved. Either
 * button leads to UpdateReward, which credits coins and XP, starts a save, tells the response
 * delegate and starts the cooldown. When the save reports completion, SaveAfterAds reloads the
 * spin game and stops listening.
 */
#include "services/ads/TWRewardedAdRewardDelegateManager.h"

#include "casino/CasinoAccess.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/web/SpinGameManager.h"
#include "services/ads/RewardedVideoResponseDelegateHandler.h"
#include "services/ads/TWPlatformEventManager.h"

namespace tarnwick {
namespace {

/// Bingo machines are the screens whose names hold this.
constexpr char kBingoScreenMark[] = "B_";

} // namespace

TWRewardedAdRewardDelegateManager::TWRewardedAdRewardDelegateManager(TWRewardedAdResponseDelegate* responseDelegate,
                                                                     EngineDictionary* rewardsData)
    : responseDelegate(responseDelegate), rewardsData(rewardsData) {}

// The observer is still registered if the popup paid and no save has completed since.
TWRewardedAdRewardDelegateManager::~TWRewardedAdRewardDelegateManager() {
    velisto::StopObserving(TWUserDataManager::kDeltaSaveCompleted, this);
}

void TWRewardedAdRewardDelegateManager::setRewardsData(EngineDictionary* data) { rewardsData = data; }

void TWRewardedAdRewardDelegateManager::ContinueBtnClicked(int x, int y) { UpdateReward(x, y); }

void TWRewardedAdRewardDelegateManager::CloseBtnClicked(int x, int y) { UpdateReward(x, y); }

void TWRewardedAdRewardDelegateManager::UpdateReward(int x, int y) {
    // The popup may report continue and close, or the back key after either: the reward is one.
    if (granted) return;
    // Set before anything is paid, so a call that comes back in from the delegate finds it already
    // true.
    granted = true;
    UpdateRewardsAnalytics();
    if (responseDelegate) {
        responseDelegate->OnRewardedAdBonusCollect(rewardsData, {static_cast<float>(x), static_cast<float>(y)});
    }
    TWPlatformEventManager::GetInstance()->EnableCooldownTimer();
}

void TWRewardedAdRewardDelegateManager::UpdateRewardsAnalytics() {
    const EngineDictionary* rewards = tree::Dictionary(rewardsData.Get(), "rewards");
    // Without a rewards dictionary nothing is credited or saved, though UpdateReward still goes on
    // to the delegate and the cooldown.
    if (!rewards) return;
    for (const auto& [name, value] : *rewards) {
        // Names must match exactly: coin 200, Xp 5 and gem 1 add 200 coins and 5 XP, and gem is
        // ignored.
        const std::int64_t amount = tree::Int64(value.Get());
        if (name == "coin") whitelabel::Casino().AddPrimaryCurrency(amount);
        if (name == "Xp") whitelabel::Casino().AddXP(amount);
    }
    whitelabel::PlayerService().SaveOffsetUserData();
    velisto::Observe(TWUserDataManager::kDeltaSaveCompleted, this, &TWRewardedAdRewardDelegateManager::SaveAfterAds);
}

void TWRewardedAdRewardDelegateManager::SaveAfterAds() {
    // The mark counts anywhere in the name, not just at its start.
    if (whitelabel::GameDelegate().getActiveScreenName().find(kBingoScreenMark) != std::string::npos) {
        dorodavir::SpinGameManager::PostMessageToTWMachines("PURCHASE_SUCESS_DATA", "result updated",
                                                            whitelabel::PlayerKey(), "BINGO");
    }
    dorodavir::SpinGameManager::Reload(true);
    // One payment, one reload: later saves of user data must not reload the game again.
    velisto::StopObserving(TWUserDataManager::kDeltaSaveCompleted, this);
}

} // namespace tarnwick
