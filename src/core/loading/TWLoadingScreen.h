#pragma once

#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSplashWidgetController.h"
#include "core/loading/UserFBReConnectViewDelegate.h"
#include "core/loading/UserLoginWidgetView.h"
#include "ui/popups/TWInteractiveScreen.h"

namespace tarnwick {

/// The first screen of every loading: the splashes, then the panel with the app's loading widget and, on request,
/// panels for login, reconnection and support.
class TWLoadingScreen : public TWInteractiveScreen,
                        public velisto::LoadingSplashWidgetViewDelegate,
                        public velisto::UserLoginViewDelegate,
                        public TWGameLoaderScreen,
                        public velisto::UserFBReConnectViewDelegate {
public:
    TWLoadingScreen();

    void LoadContent() override;
    void Update(std::int64_t milliseconds) override;
    /// Asks whether to quit, as the lobby does: a loading that waits on the server would otherwise hold the player.
    void HandleBackButton() override;

    void InitFlowLoader() override {}
    void InitFlowCompleted() override {}
    void LoadSplashes() override;
    void ShowLoginFlow() override;
    void ShowLoadingFlow() override;
    void ShowLoadingScreen() override;
    void ShowSupportLink() override;
    void ShowFBReconnectWidget();
    void HandleFBLogin(bool loggedIn) override;
    void LoadBackGroundSound(const std::string& name, bool loop) override { PlayBackgroundMusic(name, loop); }

    void CompletedAllSplshes() override;
    void NotifyUserAcceptedLogin() override;
    void NotifyUserRejectedLogin() override;
    void NotifyFbReconnectAgree() override { NotifyUserAcceptedLogin(); }
    void NotifyFbReconnectCancel() override;

private:
    using Panel = Weak<velisto::TWWidgetPanel>;

    /// Replaces the panel, and puts the delegate's background widget on it, if there is one.
    void OpenPanel(Panel& panel, const std::string& id, const std::string& backgroundId);
    void RemovePanel(Panel& panel);
    void CloseReconnectPanel();

    Weak<velisto::TWSplashWidgetController> splashController;
    Panel splashPanel;
    Panel loginPanel;
    Panel loadingPanel;
    Panel reconnectPanel;
    Panel supportLinkPanel;
    /// Otherwise a spinner stands in for the loading widget.
    bool showsLoadingWidget;
};

} // namespace tarnwick
