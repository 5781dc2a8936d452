/*
 * Decides which feature reveals a player may still see, shows them, and remembers that they were
 * shown. Each reveal has a flag for being shown and one for being due; the latter is held in the
 * player's record and again in the device's user defaults. After a purchase, the mall and the VIP
 * reveal are tried first, and the subscription offer takes their place when neither may appear.
 * One reveal closes the session to further ones through `moveSurfacingToNextSession`.
 */
#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "data/config/TWCoinPackageVO.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "ui/animation/CurtainRaiserAnimationView.h"

using namespace tarnwick;
using namespace velisto;
using goldparlor::GoldParlorDefaultsVO;

namespace whitelabel {
namespace {

constexpr char kSubscriptionTag[] = "subscription";

void MarkShown(bool& shown, bool& armed, const char* armedKey) {
    shown = true;
    // Both copies must be cleared, since `IsSurfacingArmed` accepts either one and would otherwise
    // still report the reveal as due.
    armed = false;
    PlayerService().SaveModifiedUserData();
    UserDefaults().setBool(false, armedKey);
    UserDefaults().synchronize();
}

/// The sale's name and the digits of its first pack's price: "Monthly499".
std::string PriceLabel(TWSalesVO* sale) {
    // Without a tagged sale the tracking call below still goes out, with an empty label.
    if (!sale) return {};
    return sale->analyticsName + TWSalesManager::GetPriceDigits(tree::Text(sale->GetPackData(0), "inAppPack"));
}

} // namespace

bool WLUtility::IsSurfacingArmed(bool armed, const char* armedKey) {
    return armed || UserDefaults().getBool(armedKey, false);
}

void WLUtility::ArmSurfacing(bool& armed, const char* armedKey) {
    armed = true;
    // Without a player service (a lobby built on its own) only the device keeps the flag.
    if (TWUserDataManager* service = TWGame::GetUserDataManager()) service->SaveModifiedUserData();
    UserDefaults().setBool(true, armedKey);
    UserDefaults().synchronize();
}

void WLUtility::OfferSubscriptionOnce() {
    WLUserData& record = PlayerRecord();
    if (record.isSubscriptionAfterFirstPurchaseShown || PlayerService().GetSubscriptionActive()) return;

    TWSalesManager* sales = TWSalesManager::GetInstance();
    // Set before the tracking call, which reads the name back from the manager.
    sales->setSubscriptionSaleAnalyticsName("Sub_FP");
    TrackGUIAction("subscription_placement", "sale", sales->getSubscriptionSaleAnalyticsName(),
                   PriceLabel(sales->GetTaggedSale(kSubscriptionTag)));

    // Stored before the sale opens, so the offer counts as made whatever the player does with it.
    record.isSubscriptionAfterFirstPurchaseShown = true;
    PlayerService().SaveModifiedUserData();
    sales->ShowSaleWithTag(kSubscriptionTag, GameDelegate().getActiveScreenName());
}

void WLUtility::CreateCurtainRaiser(Text feature, int mode) {
    CurtainRaiserAnimationView::Show(feature, mode);
    // Set for every reveal, whichever feature it shows.
    moveSurfacingToNextSession = true;
}

bool WLUtility::CheckVipSurfacingCanBeShown() { return !PlayerRecord().isVipSurfacingShown; }

bool WLUtility::CheckLoyaltyMallSurfacingCanBeShown() { return !PlayerRecord().isLoyaltyEligiblePopupShown; }

bool WLUtility::CheckGpSurfacingCanBeShown() {
    // Without a row in the lounge's sheet there is no reveal.
    const auto lounge = GameData().GetFirstVO<GoldParlorDefaultsVO>(GoldParlorDefaultsVO::kSheet);
    return lounge && !PlayerRecord().isGpSurfacingShown && !lounge->disableGoldParlor && !lounge->maintenanceMode &&
           Casino().GetCurrentLevel() >= lounge->unlockLevel;
}

bool WLUtility::CheckPlayerTutorialCanBeShown() { return !PlayerRecord().playerTutorialShown; }

void WLUtility::SetBlobVariablesForVipSurfacing() {
    MarkShown(PlayerRecord().isVipSurfacingShown, PlayerRecord().triggerVipSurfacing, kVipSurfacingArmedKey);
}

void WLUtility::SetBlobVariablesForLoyaltyMallSurfacing() {
    MarkShown(PlayerRecord().isLoyaltyEligiblePopupShown, PlayerRecord().triggerLmSurfacing, kMallSurfacingArmedKey);
}

void WLUtility::SetBlobVariablesForGpSurfacing() {
    MarkShown(PlayerRecord().isGpSurfacingShown, PlayerRecord().triggerGpSurfacing, kLoungeSurfacingArmedKey);
}

void WLUtility::HandleSurfacingAfterPurchase() {
    // Both answers are taken before the curtain raiser runs, because it sets the very flag they
    // test.
    const bool mall = !moveSurfacingToNextSession && CheckLoyaltyMallSurfacingCanBeShown();
    const bool vip = !moveSurfacingToNextSession && CheckVipSurfacingCanBeShown();
    // This also holds when the session has had its reveal, so a player with features still to
    // discover can get the offer instead.
    if (!mall && !vip) {
        OfferSubscriptionOnce();
        return;
    }

    // Matters only when exactly one of the two is due; otherwise the combined name is used.
    const char* single = vip ? "VipUnlock" : "LMUnlock";
    CreateCurtainRaiser(mall && vip ? "VipLMBothUnlock" : single, 1);
    if (mall) SetBlobVariablesForLoyaltyMallSurfacing();
    if (vip) SetBlobVariablesForVipSurfacing();
}

} // namespace whitelabel
