#include "core/popups/ActionSheetAutoShareScreen.h"

#include "data/config/ActionSheetConfigManager.h"
#include "display/EngineUtils.h"
#include "engine/base/Log.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/device/TWGenericUtils.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "ui/widgets/ActionSheetShareWidget.h"
#include "ui/widgets/ScreenArea.h"

namespace tarnwick {

using namespace velisto;

ActionSheetAutoShareScreen::ActionSheetAutoShareScreen(const std::string& shareConfigKey, const std::string& screenName,
                                                       const std::string& actionLabel, float alpha)
    : TWPopupScreen(false), backgroundAlpha(alpha) {
    const EngineUtils& display = *EngineUtils::GetInstance();
    const int middle = (display.screenWidth + 2 * display.getscreenWidthOffset()) / 2;
    auto made = ActionSheetShareWidget::CreateWidget(shareConfigKey, {static_cast<float>(middle), 0}, this, screenName,
                                                     actionLabel, true);
    widget = made.get();
    shareWidget = std::move(made);
    TWGenericUtils::ShowCustomLoader("ProgressSpinner");
}

void ActionSheetAutoShareScreen::LoadContent() {
    TWPopupScreen::LoadContent();
    if (TWWidgetView* added = addDisplayChild(std::move(shareWidget))) added->SetVisibility(false);
    Observe(kTWActionSheetAutoShareTriggered, this, &ActionSheetAutoShareScreen::AutoShareStarted);
    Observe(kTWActionSheetShareSuccessNotification, this, &ActionSheetAutoShareScreen::SharePostingCompleted);
    Observe(kTWActionSheetShareCancelNotification, this, &ActionSheetAutoShareScreen::SharePostingCompleted);
    Observe(ActionSheetConfigManager::SHARE_LINK_GENERATION_FAILED, this,
            &ActionSheetAutoShareScreen::LinkGenerationFailed);
    CatchUp();
}

// The widget asked for its link as it was made, while this popup may have waited in the queue behind others: the link,
// the share sheet it opened and that sheet's end may all have come before this popup listened, or the link may have
// failed then. Waiting for notifications gone by left the player under the dimmed screen with nothing to tap.
void ActionSheetAutoShareScreen::CatchUp() {
    if (widget && widget->HasOpenedSheet()) AutoShareStarted();
    if (!widget || widget->HasShareEnded()) return SharePostingCompleted();
    if (!widget->LinkCanStillCome()) LinkGenerationFailed();
}

void ActionSheetAutoShareScreen::UnloadContent() {
    TWPopupScreen::UnloadContent();
    for (const char* name :
         {kTWActionSheetAutoShareTriggered, kTWActionSheetShareSuccessNotification,
          kTWActionSheetShareCancelNotification, ActionSheetConfigManager::SHARE_LINK_GENERATION_FAILED}) {
        StopObserving(name, this);
    }
}

void ActionSheetAutoShareScreen::Draw() {
    TWPopupScreen::Draw();
    Darken(DesignArea(), backgroundAlpha);
}

void ActionSheetAutoShareScreen::AutoShareStarted() { TWGenericUtils::HideCustomLoader(); }

void ActionSheetAutoShareScreen::LinkGenerationFailed() {
    TWGenericUtils::HideCustomLoader();
    ClosePopUp();
}

void ActionSheetAutoShareScreen::ShareStatusChanged(bool status) {
    engine::Log("shareStatus : %s", status ? "true" : "false");
}

void ActionSheetAutoShareScreen::ShareCancelled() { engine::Log("Share Cancelled!"); }

void ActionSheetAutoShareScreen::ShareSuccessful() { engine::Log("Share Successful!"); }

} // namespace tarnwick
