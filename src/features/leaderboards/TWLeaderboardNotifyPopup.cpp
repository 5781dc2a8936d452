/*
 * Builds the popup for a week that ended without a prize and leads the player back to the board.
 * Create puts the model, view and close notification into a generic popup configuration. The OK
 * button and the popup's own close action both end in ClosePopUp, which posts that notification;
 * when the view unloads, the board is requested again.
 */
#include "features/leaderboards/TWLeaderboardNotifyPopup.h"

#include "casino/CasinoAccess.h"
#include "features/leaderboards/DummyLeaderboardScreen.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWGenericPopup.h"

using namespace whitelabel;

namespace tarnwick {

Ref<TWPopupScreen> TWLeaderboardNotifyPopup::Create(EngineDictionary* rewardStatus) {
    TWGenericPopupConfiguration configuration;
    configuration.popupSize = PopupSize::Medium;
    configuration.contentLayoutName = "TWLeaderboardNotifyPopup_layout_widget";
    configuration.fontConfigFile = "LeaderboardFontConfig.json";
    // Must be the same name that ClosePopUp posts, or the button would no longer close the popup.
    configuration.closeNotificationName = TWLeaderboardNotifyPopupView::kCloseNotification;
    configuration.customContentModel = std::make_unique<TWLeaderboardNotifyPopupModel>(rewardStatus);
    configuration.customContentView = velisto::MakeOwned<TWLeaderboardNotifyPopupView>("TWLeaderboardNotifyPopupView");
    return MakeRef<TWGenericPopup>(std::move(configuration));
}

velisto::VLSDrawable* TWLeaderboardNotifyPopupView::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.Is("Button", "OkBtn")) return AddButton(entry, {this, &TWLeaderboardNotifyPopupView::ClosePopUp});
    return TWGenericPopupContainerView::CreateEntry(entry);
}

void TWLeaderboardNotifyPopupView::OnInitcompleted() {
    TWGenericPopupContainerView::OnInitcompleted();
    // Copied once, after the base class has set up, so the tracking call reports the rank as it
    // stood when the popup opened.
    rankText = TWGame::GetLeaderboardManager()->getUserRank();
    TWCasinoManager& casino = Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        "leaderboard", "tournament_end_popup", "open_from_" + GameDelegate().getActiveLobbyNameForAnalytics(),
        std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()),
        std::to_string(casino.GetSecondaryCurrency()), TrackingTarget::InHouse, rankText, "");
    if (TWGenericPopup* popup = GetPopup()) popup->SetCloseAction({this, &TWLeaderboardNotifyPopupView::ClosePopUp});
}

void TWLeaderboardNotifyPopupView::ClosePopUp() { velisto::Post(kCloseNotification); }

// The board opens again on the new week.
void TWLeaderboardNotifyPopupView::OnViewUnload() {
    // Done on unload and not in ClosePopUp, so it doesn't depend on which control closed the
    // popup. The dummy screen goes up before the board is requested.
    DummyLeaderboardScreen::Show();
    TWGame::GetLeaderboardManager()->ShowLeaderboard(false);
}

} // namespace tarnwick
