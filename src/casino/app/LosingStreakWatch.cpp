/*
 * Follows the coin balance after a purchase, using the time, amount and balance kept in
 * SunnyCoveUtils. CheckLoss or MakeGiftDue raises the popup flag, and ShowGiftIfDue later opens
 * the popup, zeroes those figures and lowers the flag. While the flag is up, or once the figures
 * are zero, no new gift falls due.
 */
#include "casino/app/LosingStreakWatch.h"

#include "casino/CasinoAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/config/LosingStreakBonusVO.h"

using namespace whitelabel;

namespace sunnyCove {

LosingStreakWatch::LosingStreakWatch()
    : state(*SunnyCoveUtils::GetInstance()), rule(GameData().GetFirstVO<LosingStreakBonusVO>(kSheet)) {}

void LosingStreakWatch::CheckLoss() {
    if (state.getCoinPackPurchaseTime() < 1 || !rule) return;
    if (!rule->isEnabled) return End();
    if (!IsWaitingForLoss()) return;
    if (HasRunOut()) return End();

    // lossPercent works as a fraction. With 0.25, a purchase of 10000 and a balance on purchase of
    // 12000, the bearable loss is 2500, and the gift falls due below 9500, not at it.
    const auto bearableLoss =
        static_cast<std::int64_t>(rule->lossPercent * static_cast<float>(state.getPurchasedCoinAmount()));
    if (Casino().GetPrimaryCurrency() < state.getCoinBalanceOnPurchase() - bearableLoss) {
        state.setShowLosingStreakPopup(true);
    }
}

bool LosingStreakWatch::MakeGiftDue() {
    if (!rule || !rule->isEnabled || !IsWaitingForLoss() || HasRunOut()) return false;
    state.setShowLosingStreakPopup(true);
    return true;
}

void LosingStreakWatch::ShowGiftIfDue() {
    if (!state.getShowLosingStreakPopup()) return;
    // The popup is sized from the purchase, so it is made before the watch ends.
    tarnwick::TWGame::GetInstance()->LoadPopup("LoosingStreak");
    End();
    state.setShowLosingStreakPopup(false);
}

bool LosingStreakWatch::HasRunOut() const {
    return PlayerService().GetCurrentServerTime() > state.getCoinPackPurchaseTime() + rule->time;
}

bool LosingStreakWatch::IsWaitingForLoss() const {
    return state.getCoinBalanceOnPurchase() >= 1 && !state.getShowLosingStreakPopup();
}

void LosingStreakWatch::End() {
    state.setCoinPackPurchaseTime(0);
    state.setPurchasedCoinAmount(0);
    state.setCoinBalanceOnPurchase(0);
}

} // namespace sunnyCove
