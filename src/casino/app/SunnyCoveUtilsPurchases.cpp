#include "casino/CasinoAccess.h"
#include "casino/app/AppAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "casino/app/popups/PurchaseRestoredPopUp.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/player/MobileDefaultsVO.h"
#include "display/screens/VLSScreenManager.h"
#include "features/bonuses/daily/DailyBonusScreen.h"
#include "features/vip/TWVIPManager.h"
#include "features/vip/VIPPopups.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/support/HelpShiftManager.h"
#include "services/support/HelpShiftTagsVO.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/screens/PurchaseFailedPopup.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;
using namespace velisto;
using namespace whitelabel;

namespace sunnyCove {
namespace {

constexpr double kUtilsMonetizationPerDollar = 0.2;

struct SpendingClass {
    bool spender = false;
    bool whale = false;
};

SpendingClass ClassifySpending() {
    const auto settings = MobileDefaultsVO::Current();
    const float factor = PlayerRecord().monetizationFactor;
    const bool whale = factor >= settings->whaleSpender;
    return {whale || factor >= settings->spender, whale};
}

Ref<HelpShiftTagsVO> DescribePlayer() {
    const EngineDictionary* saved = PlayerRecord().getParameters();
    auto player = MakeRef<HelpShiftTagsVO>();
    player->numberOfPurchases = tree::Int(saved, "monetization_count");
    player->level = Casino().GetCurrentLevel();
    player->xp = Casino().GetXP();
    player->coins = Casino().GetPrimaryCurrency();
    player->lastLogin = tree::Int64(saved, "lastLogin");
    player->joiningDate = tree::Int64(saved, "joiningDate");
    return player;
}

int CurrentVIPTier() {
    const TWVIPManager* vip = TWVIPManager::GetInstance();
    const EngineDictionary* saved = tree::Dictionary(PlayerRecord().getParameters(), "vipData");
    return vip->getVipManagerInitialized() || !saved ? vip->GetCurrentVIPTier() : tree::Int(saved, "tier");
}

const char* VIPTierName(int tier) {
    static constexpr const char* kNames[] = {"NO_STAR", "BLUE", "BRONZE", "SILVER", "GOLD", "PLATINUM"};
    return kNames[tier > 0 && tier < std::ssize(kNames) ? tier : 0];
}

void ReportTierUp(int tier) {
    const VIPStatus status = TWVIPManager::GetInstance()->GetVIPStatus();
    const auto balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackVIPTierUp(tier, VIPTierName(tier), status.statusPoints,
                                                            status.rewardPoints, balances.coins, balances.xp, "");
}

} // namespace

void SunnyCoveUtils::OpenHelpShift(Text source, Text) {
    const auto player = DescribePlayer();
    HelpShiftManager::GetInstance()->ShowFAQ(player, GetHSTags(), source, player->numberOfPurchases >= 1);
}

void SunnyCoveUtils::OpenHelpShiftFAQSection(Text section, Text source) {
    const auto player = DescribePlayer();
    HelpShiftManager::GetInstance()->ShowFAQSection(section, player, GetHSTags(), source,
                                                    player->numberOfPurchases >= 1);
}

Ref<HelpShiftHSTagsVO> SunnyCoveUtils::GetHSTags() {
    const SpendingClass spending = ClassifySpending();
    auto tags = MakeRef<HelpShiftHSTagsVO>();
    tags->isMonetizer = spending.spender;
    tags->isWhale = spending.whale;
    return tags;
}

void SunnyCoveUtils::SetUserProperties() {
    const SpendingClass spending = ClassifySpending();
    TWPlatformSDKManager* marketing = TWPlatformSDKManager::GetInstance();
    marketing->SetUserAttributes(spending.spender, spending.whale, CurrentVIPTier());
    if (!spending.spender) return;

    const WLUserData& record = PlayerRecord();
    const auto spend = static_cast<float>(record.monetizationFactor / kUtilsMonetizationPerDollar);
    marketing->SetUserAttributeSpend(spend);
    TarnwickAnalyticsManager* analytics = TarnwickAnalyticsManager::GetInstance();
    analytics->SetUserAttributeWithPrecision(spend, "total_amount", 2);
    analytics->SetUserAttribute(static_cast<long>(record.monetizationCount), "txn_count");
    HelpShiftManager::GetInstance()->SetNumberOfPurchases(record.monetizationCount);
}

void SunnyCoveUtils::PurchaseSuccessCallback() {
    HelpShiftManager* support = HelpShiftManager::GetInstance();
    support->SetNumberOfPurchases(PlayerRecord().monetizationCount);
    support->SetLastPurchaseDate(static_cast<double>(PlayerService().GetCurrentServerTime()));
}

/// A spin of the daily wheel bought on a screen that closed before the server booked it is the player's all the same:
/// once the server has, it is spun over the lobby, on the wedge that the server named for the next spin. Inside a
/// machine, or with the day's bonus still to come, it waits for the daily bonus to offer it.
void SunnyCoveUtils::OfferBoughtDailySpin(EngineObject* pack) {
    const auto* bought = dynamic_cast<const TWCoinPackageVO*>(pack);
    const EngineDictionary* booking = bought ? bought->getResultBundle() : nullptr;
    // One booked in an earlier run was counted by the status that this run's loading asked for. One bought in this run
    // whose first answer was lost is answered "already applied" when it goes again, and was counted nowhere: taken
    // for an earlier run's, the spin that the player has just paid for waited for the next start.
    if (!tree::Bool(booking, "dailyBonusSpin")) return;
    if (tree::Bool(booking, "alreadyApplied") && !TWInAppManager::GetInstance()->BookedSinceStart(booking)) return;
    // Nor does one whose thanks a closed game cut off, told again now: it was answered in that run, and the spin that
    // it owes is this start's, or was spun already.
    if (TWInAppManager::GetInstance()->ToldAgain(booking)) return;
    const auto& screens = velisto::VLSScreenManager::GetInstance()->GetScreens();
    if (std::any_of(screens.begin(), screens.end(),
                    [](const auto& screen) { return dynamic_cast<const DailyBonusScreen*>(screen.Get()); }))
        return;
    TWUserDataManager& player = PlayerService();
    ++player.dailyBonusBoughtSpins;
    // While the game loads again (back after a long while away), this start's daily status is still to come. Shown
    // over the loading, the screen reported the spin on the last start's wedge for a day that had turned, which the
    // server refused, and the loading under it never went on: once the screen closed, the player was left with no
    // screen under the HUD. The loading's own status counts the spin, and its first screen is then the daily bonus.
    if (!TWGame::GetInstance()->getGameLoadingCompleted()) return;
    if (player.isDailyBonusAvailable || GameDelegate().getActiveMachine()) return;
    // Spun over the lobby at the start's multiplier, a spin bought on a multiplied day would show its wedge plain while
    // the server pays it at the day's: the booking names the multiplier it is paid at.
    if (tree::Has(booking, "dailyBonusMultiplier"))
        player.dailyBonusMultiplier = tree::Int(booking, "dailyBonusMultiplier");
    AppDelegate()->ShowDailyBonusScreen();
}

void SunnyCoveUtils::OnVIPTierUpgrade(NumberBox<int>* tier) {
    if (!tier) return;
    ReportTierUp(tier->getValue());
    SetUserProperties();

    if (CheckVipSurfacingCanBeShown()) {
        // The VIP room's reveal tells the tier, now or, for a payer, after the popups of the purchase.
        velisto::Post(TWVIPManager::kTierTold);
        if (PlayerRecord().monetizationFactor == 0) RevealVipRoom();
    } else if (GameDelegate().getIsGoldParlorActive()) {
        load.showVIPOnExitFromLounge = true;
    } else {
        const Ref<VIPTierUpPopup> popup = MakeRef<VIPTierUpPopup>();
        popup->outlastsReveal = true;
        TWPopupManager::GetInstance()->AddPopup(popup);
    }
}

void SunnyCoveUtils::RevealVipRoom() {
    if (GameDelegate().getActiveMachine() || getMoveSurfacingToNextSession()) {
        ArmSurfacing(PlayerRecord().triggerVipSurfacing, kVipSurfacingArmedKey);
        return;
    }
    CreateCurtainRaiser("VipUnlock", 1);
    SetBlobVariablesForVipSurfacing();
}

void SunnyCoveUtils::ShowPurchaseFailPopup(EngineObject* purchase) {
    // Without a purchase under way, it was the player who cancelled.
    const bool cancelled = !TWInAppManager::GetInstance()->getCurrentInAppVO();
    TWSalesManager* sales = TWSalesManager::GetInstance();
    const int timesAsked = sales->getPurchaseCancelledFeedbackCount();
    if (cancelled && timesAsked < MobileDefaultsVO::Current()->purchaseCancelledFeedbackCount) {
        TWGame::GetInstance()->LoadPopup("PurchaseCancelledFeedbackQuestion", true, true,
                                         tree::MakeDictionary({{"currentInAppVO", purchase}}));
        sales->setPurchaseCancelledFeedbackCount(timesAsked + 1);
        return;
    }
    const auto* pack = dynamic_cast<const TWCoinPackageVO*>(purchase);
    // One whose answer was lost may have been charged and booked: it is being confirmed, not refused.
    const bool awaitsConfirmation = pack && TWInAppManager::GetInstance()->AwaitsConfirmation(pack->id);
    const int errorType = cancelled            ? PurchaseFailedPopup::kPurchaseCancelled
                          : awaitsConfirmation ? PurchaseFailedPopup::kPurchaseBeingConfirmed
                                               : PurchaseFailedPopup::kPurchaseError;
    const Ref<TWPopupScreen> popup = PurchaseFailedPopup::Create(errorType, true);
    // The screen that bought may leave as the purchase ends, as the daily bonus's does for the lobby: the popup stays
    // over the next screen until the player closes it, or the player would be left unpaid with no word.
    popup->keepOnStack = true;
    TWPopupManager::GetInstance()->AddPopup(popup.Get(), true);
}

void SunnyCoveUtils::PurchaseRestoringFailed() {
    TWPopupManager::GetInstance()->AddPopup(MakeRef<PurchaseRestoredPopUp>(false), true);
}

} // namespace sunnyCove
