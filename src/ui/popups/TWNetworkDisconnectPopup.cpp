/*
 * Shows the connection-lost overlay and drives its retry. The popup builds the view and its model,
 * registers a controller for them and passes its updates to that controller. Both buttons and the
 * connection-gained notification end in `HandleRetry`, which either raises a spinner or asks the
 * popup, through the controller's weak delegate, to close. Adding and removing the controller runs
 * the view's `OnViewLoad` and `OnViewUnload`, which start and end its observing.
 */
#include "ui/popups/TWNetworkDisconnectPopup.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWGameEvents.h"
#include "core/TWNetworkEvents.h"
#include "core/TWNetworkManager.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWMessageTextVO.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/analytics/PlayerReports.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace velisto {

using tarnwick::TWGame;

namespace {

constexpr const char* kLayoutName = "TWNetworkDisconnectPopup";
constexpr const char* kViewId = "TWNetworkDisconnectView";
constexpr const char* kFontConfig = "NetworkDisconnectFontConfig.json";
constexpr const char* kMessageSheet = "platformMessageTexts";
constexpr const char* kMessageKey = "NetworkDisconnectText";
constexpr const char* kBuiltInText =
    "Oops! Your connection to the internet \nwas temporarily lost.\nPlease check WiFi or Cellular connection.";

void TrackConnectionLost(const std::string& action) { tarnwick::ReportGUI("connection_lost", "", action); }

// The sheet writes a line break as the two characters backslash and n.
void ReplaceEscapedLineBreaks(std::string& text) {
    // With the sheet's `a\nb`, the match at 1 shrinks from two characters to one, and the search
    // goes on at 2, the `b`.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
}

} // namespace

std::string TWNetworkDisconnectPopupWidgetModel::GetNetworkDisconnectText() const {
    const tarnwick::TWGameDataManager* gameData = TWGame::GetGameDataManager();
    if (!gameData) return kBuiltInText;
    auto rows = gameData->GetVOMap<tarnwick::TWMessageTextVO>(kMessageSheet, "messageKey");
    auto found = rows.find(kMessageKey);
    // A row without an object counts as missing.
    if (found == rows.end() || !found->second) return kBuiltInText;
    // This rewrites the text inside the row's object. Repeating it is harmless, since a rewritten
    // text has no escaped break left.
    ReplaceEscapedLineBreaks(found->second->messageBody);
    return found->second->messageBody;
}

TWNetworkDisconnectPopupWidgetView::TWNetworkDisconnectPopupWidgetView(std::string widgetId)
    : TWWidgetView(std::move(widgetId)) {
    LoadFontConfig(kFontConfig, "");
    // Raised on construction but lowered in `OnViewUnload`, so a view that has been built must
    // also go through its controller's removal.
    tarnwick::TWNetworkManager::SetPopupStatus(true);
}

VLSDrawable* TWNetworkDisconnectPopupWidgetView::CreateEntry(const LayoutEntry& entry) {
    using View = TWNetworkDisconnectPopupWidgetView;
    const auto* model = GetModel<TWNetworkDisconnectPopupWidgetModel>();
    // The message is fetched while the entry is being created, so the label shows the sheet as it
    // stood then.
    return Build(entry,
                 {
                     {"Button", "TryAgain", AsButton({this, &View::TryAgainBtnAction})},
                     {"Button", "CloseBtn", AsButton({this, &View::CloseButtonPressed})},
                     {"Label", "ConnectionLostText", AsLabel(model ? model->GetNetworkDisconnectText() : kBuiltInText)},
                 });
}

void TWNetworkDisconnectPopupWidgetView::OnViewLoad() {
    // Lets the popup close without a press once the connection returns. This path is reported as a
    // retry too.
    Observe(tarnwick::TWNetworkEvents::NetworkConnectionGain(), this, [this](EngineObject*) { TryAgainBtnAction(); });
}

void TWNetworkDisconnectPopupWidgetView::OnViewUnload() {
    tarnwick::TWNetworkManager::SetPopupStatus(false);
    StopObserving(tarnwick::TWNetworkEvents::NetworkConnectionGain(), this);
    // A spinner left up would keep touches off for good.
    if (retrying) TWGame::GetTWGameDelegate()->HideLoadSpinner(kSpinnerTag);
    retrying = false;
}

void TWNetworkDisconnectPopupWidgetView::TryAgainBtnAction() { HandleRetry(); }

void TWNetworkDisconnectPopupWidgetView::CloseButtonPressed() { HandleRetry(); }

void TWNetworkDisconnectPopupWidgetView::HandleRetry() {
    TrackConnectionLost("retry");
    // Read before the retry event is handled, so whatever that event sets going does not count for
    // this attempt.
    const bool connected = tarnwick::TWNetworkManager::IsConnected();
    TWGame::GetInstance()->HandleEvent(tarnwick::TWGameEvents::NetworkRetry);
    tarnwick::TWGameDelegate* game = TWGame::GetTWGameDelegate();
    if (!connected) {
        // The popup stays open. `OnViewUpdate` takes the spinner down again after its countdown,
        // and the player can then try once more.
        retrying = true;
        game->ShowLoadSpinner(kSpinnerTag);
        return;
    }
    if (retrying) game->HideLoadSpinner(kSpinnerTag);
    // Cleared before the close, so that `OnViewUnload` does not hide the spinner a second time.
    retrying = false;
    auto* owner = GetController<TWNetworkDisconnectPopupWidgetController>();
    if (TWNetworkDisconnectPopupWidgetViewDelegate* delegate = owner ? owner->GetDelegate() : nullptr)
        delegate->NotifyPopupClose();
}

void TWNetworkDisconnectPopupWidgetView::OnViewUpdate() {
    if (!retrying) return;
    // Three refreshes take the count from 3 to 0, and the next one falls through, hides the
    // spinner and sets the count back to 3.
    if (retryCountdown >= 1) {
        --retryCountdown;
        return;
    }
    retrying = false;
    retryCountdown = kRetryRefreshes;
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kSpinnerTag);
}

void TWNetworkDisconnectPopupWidgetController::OnControllerAdded() {
    if (auto* shown = GetView()) shown->OnViewLoad();
}

void TWNetworkDisconnectPopupWidgetController::OnControllerRemoved() {
    if (auto* shown = GetView()) shown->OnViewUnload();
}

void TWNetworkDisconnectPopup::LoadContent() {
    TWPopupScreen::LoadContent();
    auto view = MakeOwned<TWNetworkDisconnectPopupWidgetView>(kViewId);
    view->SetOrigin(0, 0);
    auto model = std::make_unique<TWNetworkDisconnectPopupWidgetModel>();
    // The layout has to be in the model before `initWithModel` hands the model over to the view.
    model->AddLayout(kLayoutName, 1);
    view->initWithModel(std::move(model));
    TWNetworkDisconnectPopupWidgetView* added = AddTouchableWidget(std::move(view));
    // Passing `this` as the delegate gives a successful retry its way back to `NotifyPopupClose`.
    widgetController =
        TWWidgetsManager::Register<TWNetworkDisconnectPopupWidgetController>(added, kControllerName, false, this);
    TrackConnectionLost("trigger");
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    // The queue holds this popup as well, but the `Pause` it inherits does nothing.
    tarnwick::TWPopupManager::GetInstance()->PauseAllOtherPopups();
}

void TWNetworkDisconnectPopup::UnloadContent() {
    // The base class takes this popup out of the queue, so the resume at the end reaches just the
    // popups that remain.
    TWPopupScreen::UnloadContent();
    TWWidgetsManager::GetInstance()->RemoveController(widgetController.Get());
    TrackConnectionLost("close");
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
    tarnwick::TWPopupManager::GetInstance()->ResumeAllOtherPopups();
}

void TWNetworkDisconnectPopup::Update(std::int64_t time) {
    TWPopupScreen::Update(time);
    // The link is empty until `LoadContent` has registered the controller.
    if (widgetController) widgetController->RefreshUIOnUpdate(time);
}

} // namespace velisto
