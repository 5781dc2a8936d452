/*
 * Responds to a player who is losing, low on coins or out of them, and offers a sale at launch. A
 * losing-streak gift that is due takes the place of the low-coins placement, and with purchases
 * disabled a popup stands in for the out-of-coins triggers. The launch sale is limited by a flag
 * in SunnyCoveUtils, which MayOfferSaleAtLaunch reads and TriggerSalePopup sets.
 */
#include "casino/CasinoAccess.h"
#include "casino/app/LosingStreakWatch.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/SunnyUserData.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlacementObject.h"
#include "services/ads/TWPlatformEventManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/PurchaseDisabledPopup.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;
using namespace velisto;
using namespace whitelabel;

namespace sunnyCove {
namespace {

// All three must hold; while they do, the launch sale is held back.
bool IsSweepstakesResultDue() {
    return PlayerRecord().isSweepstakesSurfacingShown && PlayerService().GetIsSweepStakesPopupShown() &&
           PlayerService().GetIsSweepStakesEnabled();
}

bool MayOfferSaleAtLaunch() {
    SunnyCoveUtils* utility = SunnyCoveUtils::GetInstance();
    // Day 0 in session 1 fails; day 0 in session 2 passes, and so does day 1 in session 1.
    const bool isReturningPlayer = utility->GetNumberOfDays() > 0 || utility->getSessionCounter() > 1;
    return GameData().isPurchaseEnabled() && isReturningPlayer &&
           SunnyUserData::GetInstance()->isCommonWelcomeBonusAwarded && !utility->getSaleAlreadyShownForSession() &&
           !IsSweepstakesResultDue();
}

} // namespace

// Each call makes a new LosingStreakWatch, so whatever must last from one call to the next cannot
// live in its fields.
void SCCGameDelegate::LoosingStreakUpdates() { LosingStreakWatch().CheckLoss(); }

void SCCGameDelegate::HandleLosingStreak(bool) { LosingStreakWatch().ShowGiftIfDue(); }

void SCCGameDelegate::UserLowOnCoins(bool flag, std::int64_t amount) {
    WLGameDelegate::UserLowOnCoins(flag, amount);
    // The base class has been told by now, but a gift that is due skips both the placement event
    // and the low-coins attribute below.
    if (LosingStreakWatch().MakeGiftDue()) {
        HandleLosingStreak(false);
        return;
    }
    const auto moment = MakeRef<TWPlacementObject>("OOCMoment");
    moment->amount = amount;
    TWPlacementManager::GetInstance()->NotifyEventTriggerToPlacementManager(moment);
    TWPlatformSDKManager::GetInstance()->SetUserAttributeLowOnCoins(true);
}

void SCCGameDelegate::HandleLOCState(bool outOfCoins) {
    // The cast gives null both without an active machine and for a machine that is no slot; either
    // way there is no auto spin to stop.
    if (const auto* slot = dynamic_cast<SlotMachineVO*>(getActiveMachine())) {
        dorodavir::SpinGameManager::StopSlotsAutoSpin(PlayerService().GetUserIdWithPrefix(), slot->name);
    }

    if (!GameData().isPurchaseEnabled()) {
        const Ref<TWPopupScreen> popup = PurchaseDisabledPopup::Create(outOfCoins ? "ooc" : "loc");
        TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
    } else if (outOfCoins) {
        TWPlatformEventManager::GetInstance()->TriggerOOC(getActiveScreenName());
    } else {
        TWPlatformEventManager::GetInstance()->TriggerLOCToolTip(getActiveScreenName());
    }
}

void SCCGameDelegate::TriggerSalePopup() {
    TWSalesManager* sales = TWSalesManager::GetInstance();
    if (!MayOfferSaleAtLaunch()) return;
    const Ref<TWSalesVO> sale = sales->GetActiveSale();
    if (!sale) return;

    // Must come before the check below, because the rules that this event runs can trigger the
    // subscription offer.
    TWPlatformEventManager::GetInstance()->TriggerEvent("Subscription", "SubscriptionBeforeNps");
    // When a rule answered with the subscription offer, the sale follows that popup.
    if (sales->getIsSubscriptionSaleTriggered()) return;
    sales->ShowSaleWithTag(sale->tag, "main_lobby");
    // Set only once a sale was asked for: the early returns above leave the flag alone, so a later
    // call in the session can still offer one.
    SunnyCoveUtils::GetInstance()->setSaleAlreadyShownForSession(true);
}

} // namespace sunnyCove
