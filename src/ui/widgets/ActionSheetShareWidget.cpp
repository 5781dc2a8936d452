/*
 * Carries a share check box from its layout to the outcome of the share. Once initialised, the
 * widget registers with the configuration manager for a link and observes the two notifications
 * that end a share. The manager reads the share's details through the getters and answers through
 * the setters. A share triggered before the link is there leaves `waitingForLink` set and the
 * spinner showing, until completion opens the sheet or failure reports a cancelled share.
 * Unloading the view ends the wait and undoes the registrations.
 */
#include "ui/widgets/ActionSheetShareWidget.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "display/EngineUtils.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "ui/widgets/ActionSheetShareDelegate.h"
#include "ui/widgets/TWButton.h"

namespace velisto {

using tarnwick::ActionSheetConfigManager;

namespace {

constexpr const char* kViewIdPrefix = "ActionShareWidget_";

ActionSheetConfigManager& Shares() { return *ActionSheetConfigManager::GetInstance(); }

void ShowSpinner() { tarnwick::TWGame::GetTWGameDelegate()->ShowLoadSpinner(ActionSheetShareWidget::kSpinnerTag); }

void HideSpinner() { tarnwick::TWGame::GetTWGameDelegate()->HideLoadSpinner(ActionSheetShareWidget::kSpinnerTag); }

} // namespace

// The lookup reads the member because the parameter has already been moved from. It also needs
// `sheetName` to stay declared before `sheetConfig`, since fields are initialised in that order.
ActionSheetShareModel::ActionSheetShareModel(std::string sheetName)
    : sheetName(std::move(sheetName)), sheetConfig(Shares().GetActionSheetConfig(this->sheetName)) {}

ActionSheetShareWidget::ActionSheetShareWidget(ActionSheetShareDelegate* delegate, std::string widgetId)
    : TWWidgetView(std::move(widgetId)), delegate(delegate) {}

Owned<ActionSheetShareWidget> ActionSheetShareWidget::CreateWidget(const std::string& sheetName, EnginePoint position,
                                                                   ActionSheetShareDelegate* delegate,
                                                                   const std::string& trackingPlace,
                                                                   const std::string& trackingSource, bool autoShare) {
    auto widget = MakeWidget<ActionSheetShareWidget>(MakeModel<ActionSheetShareModel>(kLayoutName, sheetName), delegate,
                                                     kViewIdPrefix + sheetName);
    widget->SetOrigin(static_cast<int>(position.x), static_cast<int>(position.y));
    const EngineUtils& display = *EngineUtils::GetInstance();
    const auto factor = static_cast<float>(display.GetDisplayFactor());
    // Scales to pixels and turns the vertical axis over. With a factor of 2 and a screen height of
    // 320, the position (100, 80) becomes (200, 480).
    widget->sheetAnchor = {position.x * factor, (static_cast<float>(display.screenHeight) - position.y) * factor};
    // After the layout, so that an automatic share starts ticked with its tick mark hidden.
    widget->autoShare = autoShare;
    if (autoShare) widget->ticked = true;
    widget->trackingPlace = trackingPlace;
    widget->trackingSource = trackingSource;
    return widget;
}

VLSDrawable* ActionSheetShareWidget::CreateEntry(const LayoutEntry& entry) {
    Build(entry, {
                     {"Button", "ShareButton",
                      AsButton({this, &ActionSheetShareWidget::OnShareButtonClick}).Into(shareButton)},
                     {"Share", "Tick", AsSprite().Into(tickMark).Then([this](VLSBasicObject*) { ShowTick(); })},
                 });
    // The rows have already added their objects to the view and stored them in the fields, so the
    // result of `Build` is not passed on.
    return nullptr;
}

void ActionSheetShareWidget::OnInitcompleted() {
    const bool amazon = TWGenericUtils::GetApplicationPlatform() == kPlatformAmazon;
    // Here the widget hides without registering. `listening` stays false, so a trigger without a
    // link is refused instead of waiting, and unloading finds nothing to undo.
    if (amazon && EngineUtils::GetInstance()->IsPortrait()) return HideWidget();
    Shares().RegisterForLinkGeneration(this);
    listening = true;
    Observe(kTWActionSheetShareSuccessNotification, this, &ActionSheetShareWidget::SharePostingCompleted);
    Observe(kTWActionSheetShareCancelNotification, this, &ActionSheetShareWidget::SharePostingCancelled);
}

void ActionSheetShareWidget::OnViewUnload() {
    // Covers both a widget that never registered and a second unload. Past this point the flag is
    // down, so no new wait for a link can begin.
    if (!listening) return;
    listening = false;
    Shares().UnregisterForLinkGeneration(this);
    StopWaitingForLink();
    for (const char* name : {kTWActionSheetShareSuccessNotification, kTWActionSheetShareCancelNotification}) {
        StopObserving(name, this);
    }
}

void ActionSheetShareWidget::ShowTick() {
    if (tickMark) tickMark->SetVisible(ticked);
}

void ActionSheetShareWidget::OnShareButtonClick() {
    engine::Log("Share Widget Tapped");
    ticked = !ticked;
    ShowTick();
    if (delegate) delegate->ShareStatusChanged(ticked);
}

void ActionSheetShareWidget::EnableWidget() {
    if (shareButton) shareButton->EnableTouch();
}

void ActionSheetShareWidget::DisableWidget() {
    if (shareButton) shareButton->DisableTouch();
}

void ActionSheetShareWidget::HideWidget() {
    if (!shareButton) return;
    // A hidden box must not share: with the tick gone, `TriggerLinkShare` refuses.
    ticked = false;
    shareButton->SetVisible(false);
    if (tickMark) tickMark->SetVisible(false);
}

// True means that the sheet was opened or that the widget is now waiting. A link already in the
// model is used first, whatever `linkFailed` says, and repeated calls during a wait return true
// without showing the spinner again.
bool ActionSheetShareWidget::TriggerLinkShare() {
    if (!ticked) return false;
    const auto* model = GetModel<ActionSheetShareModel>();
    if (model && !model->GetShareLink().empty()) {
        OpenShareSheet();
        return true;
    }
    // Without the link request in flight nothing would ever end the wait.
    if (linkFailed || !listening) return false;
    // The manager tells this widget of its own link alone; another requester's answer does not end the wait.
    if (!std::exchange(waitingForLink, true)) ShowSpinner();
    return true;
}

// Makes the same tests as `TriggerLinkShare` apart from the tick, so the two have to change
// together.
bool ActionSheetShareWidget::LinkCanStillCome() const {
    const auto* model = GetModel<ActionSheetShareModel>();
    return (model && !model->GetShareLink().empty()) || (listening && !linkFailed);
}

// The model must exist, since its link is read without a test, while a missing configuration only
// leaves the subject and image empty. The flags are set before the manager is called because the
// outcome handlers record an end only once `sheetOpened` is true.
void ActionSheetShareWidget::OpenShareSheet() {
    StopWaitingForLink();
    sheetOpened = true;
    shareEnded = false;
    const tarnwick::ActionSheetConfigVO* config = Config();
    const auto* model = GetModel<ActionSheetShareModel>();
    Shares().ShareLink(model->GetShareLink(), config ? config->shareSubject : "", sheetAnchor, trackingPlace,
                       trackingSource, config ? config->shareImage : "", false);
}

void ActionSheetShareWidget::StopWaitingForLink() {
    // The exchange pairs each hiding of the spinner with the wait that showed it, so calling this
    // without a wait does nothing.
    if (!std::exchange(waitingForLink, false)) return;
    HideSpinner();
}

void ActionSheetShareWidget::SharePostingCompleted(EngineObject* channel) {
    engine::Log("Share posting completed!");
    const std::string medium = tree::Text(channel);
    Shares().NotifyServerOfSuccessfulSharePosting(static_cast<long>(linkId), medium);
    const auto [coins, xp, other] = tarnwick::PlayerBalances::Current();
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackMultipleChannelSuccess(trackingPlace, medium, coins, xp,
                                                                                   other);
    // The notification is observed by name and may concern a sheet opened elsewhere, so the end is
    // recorded only if this widget has opened one. The delegate is told either way.
    if (sheetOpened) shareEnded = true;
    if (delegate) delegate->ShareSuccessful();
}

void ActionSheetShareWidget::SharePostingCancelled() {
    engine::Log("Share posting cancelled!");
    if (sheetOpened) shareEnded = true;
    if (delegate) delegate->ShareCancelled();
}

tarnwick::ActionSheetConfigVO* ActionSheetShareWidget::Config() const {
    const auto* model = GetModel<ActionSheetShareModel>();
    return model ? model->getSheetConfig() : nullptr;
}

std::string ActionSheetShareWidget::GetShareLinkPreText() {
    const tarnwick::ActionSheetConfigVO* config = Config();
    return config ? config->shareText : "";
}

void ActionSheetShareWidget::SetShareLink(const std::string& link) {
    if (auto* model = GetModel<ActionSheetShareModel>()) model->SetShareLink(link);
    // A link that arrives after a failure makes sharing possible again.
    linkFailed = false;
}

// Expects `SetShareLink` to have come first, because the sheet takes its link from the model. A
// manual widget opens the sheet only if a trigger is already waiting; otherwise the link stays in
// the model for a later trigger. An automatic one triggers itself.
void ActionSheetShareWidget::SetLinkGenerationComplete() {
    if (waitingForLink && !autoShare) return OpenShareSheet();
    if (!autoShare) return;
    TriggerLinkShare();
    Post(kTWActionSheetAutoShareTriggered);
}

// A failure counts for nothing once a link is held. Without a waiting share it is only remembered,
// and the next trigger returns false at once.
void ActionSheetShareWidget::SetLinkGenerationFailed() {
    const auto* model = GetModel<ActionSheetShareModel>();
    if (model && !model->GetShareLink().empty()) return;
    linkFailed = true;
    if (!waitingForLink) return;
    StopWaitingForLink();
    // The owner waits for an outcome, so a share that cannot happen counts as cancelled.
    if (delegate) delegate->ShareCancelled();
}

std::string ActionSheetShareWidget::GetActionName() {
    const auto* model = GetModel<ActionSheetShareModel>();
    return model ? model->GetSheetName() : "";
}

EngineObject* ActionSheetShareWidget::GetEventID() {
    const tarnwick::ActionSheetConfigVO* config = Config();
    return VLSString::createWithInt(config ? config->eventID : 0);
}

EngineObject* ActionSheetShareWidget::GetEventType() {
    const tarnwick::ActionSheetConfigVO* config = Config();
    return VLSString::createWithString(config ? config->id : "");
}

// This is the link from the configuration, not the generated one that `SetShareLink` stores in the
// model.
EngineObject* ActionSheetShareWidget::GetShareLink() {
    const tarnwick::ActionSheetConfigVO* config = Config();
    return VLSString::createWithString(config ? config->shareLink : "");
}

} // namespace velisto
