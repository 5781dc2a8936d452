#pragma once

#include "core/loading/TWGameLoader.h"
#include "engine/base/Ref.h"
#include "features/accounts/FacebookLoginFlowWidgetView.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

/// Stands in for the loading screen while the game reloads the player after a social login: it is the flow's
/// loader screen as well as a popup, and shows the flow's progress until it closes itself at the end, announcing
/// "FB_SYNC_WITHOUT_RELOAD_COMPLETE".
class FacebookLoginFlowPopup : public TWPopupScreen,
                               public velisto::FacebookLoginFlowWidgetViewDelegate,
                               public TWGameLoaderScreen {
public:
    static constexpr const char* kCompleteNotification = "FB_SYNC_WITHOUT_RELOAD_COMPLETE";

    /// The loading flow passes false.
    static Ref<TWPopupScreen> Create(bool flag);

    explicit FacebookLoginFlowPopup(bool) : TWPopupScreen(false) {}

    void LoadContent() override;
    void Update(std::int64_t time) override;
    void UnloadContent() override;
    void FBLoadingFlowComplete() override { ClosePopUp(); }

    // The loading flow drives the loading screen through these; the popup shows its progress by itself.
    void InitFlowLoader() override {}
    void InitFlowCompleted() override {}
    void ShowLoginFlow() override {}
    void ShowLoadingFlow() override {}
    void ShowLoadingScreen() override {}
    void LoadSplashes() override {}
    void ShowSupportLink() override {}
    void HandleFBLogin(bool) override {}
    void LoadBackGroundSound(const std::string&, bool) override {}

private:
    Weak<velisto::TWWidgetView> flowWidget;
};

} // namespace tarnwick
