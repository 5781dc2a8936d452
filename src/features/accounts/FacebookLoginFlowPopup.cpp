/*
 * Hosts the login progress widget that the game delegate makes, and passes each popup update on to
 * it. The popup hands itself to the widget's controller as delegate, so the widget's report of
 * completion comes back to FBLoadingFlowComplete, which closes the popup. The casino's HTML views
 * stay hidden from loading until unloading.
 */
#include "features/accounts/FacebookLoginFlowPopup.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "foundation/VLSNotificationCenter.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

Ref<TWPopupScreen> FacebookLoginFlowPopup::Create(bool flag) { return MakeRef<FacebookLoginFlowPopup>(flag); }

void FacebookLoginFlowPopup::LoadContent() {
    TWPopupScreen::LoadContent();
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    velisto::Owned<velisto::TWWidgetView> widget = TWGame::GetTWGameDelegate()->CreateFbLoginWidget();
    if (!widget) return;
    widget->SetOrigin(0, 0);
    // The controller goes with its view, so that no later reload finds a dead one.
    velisto::TWWidgetsManager::Register<velisto::FacebookLoginFlowController>(
        widget.get(), "FacebookLoginFlowController", true,
        static_cast<velisto::FacebookLoginFlowWidgetViewDelegate*>(this));
    flowWidget = AddTouchableWidget(std::move(widget));
}

void FacebookLoginFlowPopup::Update(std::int64_t) {
    if (flowWidget) flowWidget->OnViewUpdate();
}

void FacebookLoginFlowPopup::UnloadContent() {
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
    TWPopupScreen::UnloadContent();
    // Posted last, when the HTML views are visible again and the base class has unloaded its
    // content.
    velisto::Post(kCompleteNotification);
}

} // namespace tarnwick
