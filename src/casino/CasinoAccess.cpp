/*
 * Wraps the HUD, game config and analytics calls that casino code shares. The HUD helpers do
 * nothing when their object is missing, while both trackers read the balances afresh for each
 * event.
 */
#include "casino/CasinoAccess.h"

#include "casino/TWCasinoHUD.h"
#include "foundation/TreeReaders.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/screens/TWCartButtonController.h"

using namespace tarnwick;

namespace whitelabel {

// The cast gives null both for a missing HUD and for one of another class, so callers must test
// the result.
TWGenericHud* GenericHud() { return dynamic_cast<TWGenericHud*>(Casino().getHUD()); }

void SetCasinoHudVisible(bool visible) {
    if (TWCasinoHUD* hud = Casino().getHUD()) hud->setIsHudVisible(visible);
}

bool HudVisibleInConfig() { return tree::Bool(GameData().getGameConfig(), "isHudVisible"); }

void SetCartInitiatingScreen(const std::string& screen) {
    TWGenericHud* hud = GenericHud();
    // A generic HUD may have no cart controller, hence the second test.
    if (hud && hud->getCartButtonController()) hud->getCartButtonController()->setInitiatingScreen(screen);
}

void TrackPlayerAction(const std::string& action, const std::string& label, const std::string& value1,
                       const std::string& value2, const std::string& value3) {
    const auto balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackAnalyticsEvent("player_action", action, label, value1, value2, value3,
                                                                 balances.coins, balances.xp, "");
}

void TrackGUIAction(const std::string& action, const std::string& label, const std::string& value1,
                    const std::string& value2, const std::string& value3) {
    const auto balances = PlayerBalances::Current();
    // TrackGUI takes value2 and value3 after the tracking target, unlike TrackAnalyticsEvent,
    // which takes the three values in a row.
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(action, label, value1, balances.coins, balances.xp, "",
                                                      TrackingTarget::All, value2, value3);
}

} // namespace whitelabel
