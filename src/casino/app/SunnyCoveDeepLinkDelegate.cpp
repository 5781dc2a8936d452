/*
 * Turns deep-link ids into popups, screens or a permission request by comparing them with fixed
 * names. The three handlers share no state, and an id that none of their names match has no
 * effect. Popup links also depend on whether purchases are enabled and whether the player is
 * connected to Facebook.
 */
#include "casino/app/SunnyCoveDeepLinkDelegate.h"

#include "casino/CasinoAccess.h"
#include "features/social/FbConnectPopup.h"
#include "features/social/TWFacebookAdapter.h"
#include "services/device/TWGenericUtils.h"
#include "store/sales/TWSalesManager.h"
#include "store/screens/PurchaseDisabledPopup.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;
using namespace whitelabel;

namespace sunnyCove {
namespace {

constexpr std::pair<std::string_view, const char*> kScreens[] = {
    {"MAIN_LOBBY", "main_lobby"},  {"SLOTS_LOBBY", "slots_lobby"},         {"POKER_LOBBY", "poker_lobby"},
    {"BINGO_LOBBY", "keno_lobby"}, {"BLACKJACK_LOBBY", "blackjack_lobby"}, {"VIP_LOBBY", "vip_lobby"},
    {"KENO_LOBBY", "keno_lobby"},
};

void ShowPurchasesDisabled(const std::string& source) {
    TWPopupManager::GetInstance()->AddPopup(PurchaseDisabledPopup::Create(source).Get(), false);
}

} // namespace

// The purchase switch is read once. With it off, a cart link fails the first test and falls to the
// second, which explains that purchases are disabled. A connect link does nothing for a player
// already logged in.
void SunnyCoveDeepLinkDelegate::LoadPopup(const std::string& id) {
    const bool canPurchase = GameData().isPurchaseEnabled();
    if (id == kPURCHASE_CART && canPurchase) {
        TWSalesManager::GetInstance()->ShowPurchaseCart("coin", false, GameDelegate().getActiveScreenName());
    } else if (id == kPURCHASE_CART) {
        ShowPurchasesDisabled("purchase_cart");
    } else if (id == kLTEM_SALE && !canPurchase) {
        ShowPurchasesDisabled("sale");
    } else if (id == kFB_CONNECT && !TWFacebookAdapter::GetInstance()->IsLoggedIn()) {
        TWPopupManager::GetInstance()->AddPopup(FbConnectPopup::Create().Get(), false);
    }
}

void SunnyCoveDeepLinkDelegate::NavigateToScreen(const std::string& id) {
    for (const auto& [linkId, screen] : kScreens) {
        // The loop runs on after a match, but the ids in the table are unique, so at most one
        // screen loads.
        if (id == linkId) TWGame::GetInstance()->LoadScreen(screen, true);
    }
}

void SunnyCoveDeepLinkDelegate::HandleEvent(const std::string& id) {
    if (id == "LOCATION_PERMISSION") velisto::TWGenericUtils::AskForUserLocationPermission();
}

} // namespace sunnyCove
