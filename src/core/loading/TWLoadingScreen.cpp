/*
 * Shows the stages of a loading as panels: first the splashes, then the loading widget or a
 * spinner, and login, reconnection or support when asked. The end of the splashes is reported to
 * the sequencer, and the player's answers come back through the Notify methods, which pass them to
 * the Facebook adapter or the game loader. The panels are held by weak references and replaced
 * through OpenPanel and RemovePanel, so reopening one first removes its predecessor.
 */
#include "core/loading/TWLoadingScreen.h"

#include "core/TWGame.h"
#include "core/loading/TWSequenceController.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/social/UserFBReconnectWidgetView.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/widgets/SupportLinkWidgetView.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

using namespace velisto;

TWLoadingScreen::TWLoadingScreen() : showsLoadingWidget(TWGame::GetGameLoader()->IsLoadingWithOnboardingFlow()) {}

void TWLoadingScreen::LoadContent() {
    RevealScreen();
    LoadSplashes();
}

void TWLoadingScreen::Update(std::int64_t milliseconds) {
    if (splashController) splashController->RefreshUIOnUpdate(milliseconds);
    if (loadingPanel) loadingPanel->UpdateWidgets();
}

void TWLoadingScreen::HandleBackButton() { TWGenericUtils::ShowQuitAlert(); }

void TWLoadingScreen::LoadSplashes() {
    // A repeated call clears the earlier splashes and also the loading panel, so that the new
    // splashes do not share the screen with it.
    if (splashPanel) {
        RemovePanel(splashPanel);
        RemovePanel(loadingPanel);
    }
    auto model = std::make_unique<TWSplashScreenWidgetModel>();
    // The delegate must add its splashes now, since the model is moved into the panel on the next
    // line.
    TWGame::GetTWGameDelegate()->AddCustomSplashes(model.get());
    splashPanel = AddTouchableWidget(MakeWidget<TWWidgetPanel>(std::move(model), "SplashPanel"));
    splashController = TWWidgetsManager::GetInstance()->AddController(
        std::make_unique<TWSplashWidgetController>(splashPanel, this), TWSplashWidgetController::kName, true);
    splashController->StartSplash();
}

void TWLoadingScreen::CompletedAllSplshes() {
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingSplashes);
    ShowLoadingFlow();
}

void TWLoadingScreen::ShowLoadingFlow() {
    OpenPanel(loadingPanel, "LoadingPanel", "LoadingBgWidget");
    if (showsLoadingWidget) {
        loadingPanel->AddTouchableWidget(TWGame::GetTWGameDelegate()->CreateLoadingWidget());
    } else {
        TWGame::GetTWGameDelegate()->ShowLoadSpinner("LoadingScreen");
    }
    // With the onboarding flow, showing this panel does not advance the consent sequence.
    if (!TWGame::GetGameLoader()->IsLoadingWithOnboardingFlow())
        TWSequenceController::ProcessCompleted(TWGameLoader::LoadingCCPA);
}

// Can be called before or after the panel exists: an open panel gets the widget at once, otherwise
// the flag makes ShowLoadingFlow add it later.
void TWLoadingScreen::ShowLoadingScreen() {
    if (loadingPanel) {
        loadingPanel->AddTouchableWidget(TWGame::GetTWGameDelegate()->CreateLoadingWidget());
    } else {
        showsLoadingWidget = true;
    }
}

void TWLoadingScreen::ShowLoginFlow() {
    OpenPanel(loginPanel, "LoginPanel", "PlayerLoginBGWidget");
    loginPanel->AddTouchableWidget(
        MakeWidget<UserLoginWidgetView>(MakeModel<UserLoginWidgetModel>("LoginScreen"), "LoginWidget", this));
    TarnwickAnalyticsManager::GetInstance()->TrackLoginScreenLoading();
}

void TWLoadingScreen::ShowSupportLink() {
    OpenPanel(supportLinkPanel, "SupportLinkPanel", "SupportLinkBgWidget");
    supportLinkPanel->AddTouchableWidget(MakeWidget<SupportLinkWidgetView>(
        MakeModel<SupportLinkWidgetModel>(SupportLinkWidgetView::kLayoutName), SupportLinkWidgetView::kViewId));
}

void TWLoadingScreen::ShowFBReconnectWidget() {
    OpenPanel(reconnectPanel, "FBReconnectPanel", "FBReconnectBgWidget");
    reconnectPanel->AddTouchableWidget(UserFBReconnectWidgetView::Create("FBReconnectWidget", this));
    TarnwickAnalyticsManager::GetInstance()->TrackFBReconnectScreenLoading();
}

void TWLoadingScreen::HandleFBLogin(bool loggedIn) {
    // A failed login leaves the panels up, so the player can still choose.
    if (!loggedIn) return;
    RemovePanel(loginPanel);
    // RemovePanel accepts a null panel, but closing this one also tracks an exit, which must not
    // be counted for a panel that was not open.
    if (reconnectPanel) CloseReconnectPanel();
}

void TWLoadingScreen::NotifyUserAcceptedLogin() { TWFacebookAdapter::GetInstance()->LogIntoFBWithPresetPermissions(); }

void TWLoadingScreen::NotifyUserRejectedLogin() {
    RemovePanel(loginPanel);
    ShowLoadingFlow();
    // TWPlayerLoginLoadingFlow may answer by calling this screen's HandleFBLogin with false, which
    // returns at once and leaves the new loading panel alone.
    TWGame::GetGameLoader()->HandleFBLogin(false);
}

void TWLoadingScreen::NotifyFbReconnectCancel() {
    CloseReconnectPanel();
    ShowLoginFlow();
}

void TWLoadingScreen::OpenPanel(Panel& panel, const std::string& id, const std::string& backgroundId) {
    RemovePanel(panel);
    panel = AddTouchableWidget(MakeOwned<TWWidgetPanel>(id));
    panel->AddTouchableWidget(TWGame::GetTWGameDelegate()->CreateWidgetView(backgroundId));
}

void TWLoadingScreen::RemovePanel(Panel& panel) {
    // The member is cleared before the panel is destroyed, so code that runs during the removal
    // finds null in it. A panel that was never opened ends at the check below.
    TWWidgetPanel* shown = std::exchange(panel, nullptr);
    if (!shown) return;
    RemoveInteractiveList(shown);
    removeAndDestroyDisplayChild(shown);
}

void TWLoadingScreen::CloseReconnectPanel() {
    TarnwickAnalyticsManager::GetInstance()->TrackFBReconnectScreenExit();
    RemovePanel(reconnectPanel);
}

} // namespace tarnwick
