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
    return nullptr;
}

void ActionSheetShareWidget::OnInitcompleted() {
    const bool amazon = TWGenericUtils::GetApplicationPlatform() == kPlatformAmazon;
    if (amazon && EngineUtils::GetInstance()->IsPortrait()) return HideWidget();
    Shares().RegisterForLinkGeneration(this);
    listening = true;
    Observe(kTWActionSheetShareSuccessNotification, this, &ActionSheetShareWidget::SharePostingCompleted);
    Observe(kTWActionSheetShareCancelNotification, this, &ActionSheetShareWidget::SharePostingCancelled);
    // The link is asked for now; a share asked for later must know whether it can still come.
    Observe(ActionSheetConfigManager::SHARE_LINK_GENERATION_FAILED, this,
            &ActionSheetShareWidget::LinkGenerationFailed);
}

void ActionSheetShareWidget::OnViewUnload() {
    if (!listening) return;
    listening = false;
    Shares().UnregisterForLinkGeneration();
    StopWaitingForLink();
    for (const char* name : {kTWActionSheetShareSuccessNotification, kTWActionSheetShareCancelNotification,
                             ActionSheetConfigManager::SHARE_LINK_GENERATION_FAILED}) {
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
    ticked = false;
    shareButton->SetVisible(false);
    if (tickMark) tickMark->SetVisible(false);
}

bool ActionSheetShareWidget::TriggerLinkShare() {
    if (!ticked) return false;
    const auto* model = GetModel<ActionSheetShareModel>();
    if (model && !model->GetShareLink().empty()) {
        OpenShareSheet();
        return true;
    }
    // Without the link request in flight nothing would ever end the wait.
    if (linkFailed || !listening) return false;
    if (!waitingForLink) {
        waitingForLink = true;
        ShowSpinner();
        Observe(ActionSheetConfigManager::SHARE_LINK_GENERATION_SUCCESS, this,
                &ActionSheetShareWidget::WaitForLinkGenerationOver);
    }
    return true;
}

void ActionSheetShareWidget::OpenShareSheet() {
    StopWaitingForLink();
    const tarnwick::ActionSheetConfigVO* config = Config();
    const auto* model = GetModel<ActionSheetShareModel>();
    Shares().ShareLink(model->GetShareLink(), config ? config->shareSubject : "", sheetAnchor, trackingPlace,
                       trackingSource, config ? config->shareImage : "", false);
}

void ActionSheetShareWidget::StopWaitingForLink() {
    if (!std::exchange(waitingForLink, false)) return;
    HideSpinner();
    StopObserving(ActionSheetConfigManager::SHARE_LINK_GENERATION_SUCCESS, this);
}

void ActionSheetShareWidget::WaitForLinkGenerationOver() {
    if (!waitingForLink) return;
    const auto* model = GetModel<ActionSheetShareModel>();
    if (model && !model->GetShareLink().empty()) return OpenShareSheet();
    StopWaitingForLink();
    linkFailed = true;
    // The owner waits for an outcome, so a share that cannot happen counts as cancelled.
    if (delegate) delegate->ShareCancelled();
}

void ActionSheetShareWidget::LinkGenerationFailed() {
    if (waitingForLink) return WaitForLinkGenerationOver();
    const auto* model = GetModel<ActionSheetShareModel>();
    if (model && model->GetShareLink().empty()) linkFailed = true;
}

void ActionSheetShareWidget::SharePostingCompleted(EngineObject* channel) {
    engine::Log("Share posting completed!");
    const std::string medium = tree::Text(channel);
    Shares().NotifyServerOfSuccessfulSharePosting(static_cast<long>(linkId), medium);
    const auto [coins, xp, other] = tarnwick::PlayerBalances::Current();
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackMultipleChannelSuccess(trackingPlace, medium, coins, xp,
                                                                                   other);
    if (delegate) delegate->ShareSuccessful();
}

void ActionSheetShareWidget::SharePostingCancelled() {
    engine::Log("Share posting cancelled!");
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
    linkFailed = false;
}

void ActionSheetShareWidget::SetLinkGenerationComplete() {
    if (!autoShare) return;
    TriggerLinkShare();
    Post(kTWActionSheetAutoShareTriggered);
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

EngineObject* ActionSheetShareWidget::GetShareLink() {
    const tarnwick::ActionSheetConfigVO* config = Config();
    return VLSString::createWithString(config ? config->shareLink : "");
}

} // namespace velisto
