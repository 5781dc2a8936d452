/*
 * Hosts the watch-ad widget as a popup and decides how the popup leaves the screen. Data and
 * delegates given at construction are handed to the widget in LoadContent. The widget sends its
 * one answer back through CloseButtonClicked, which closes at once or, for a reward, after a short
 * tween. The back key takes the same path by way of the widget, and the HTML views stay hidden
 * from load to unload.
 */
#include "services/ads/TWGeneralAdPopup.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWGeneralAdPopupTextVO.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/ads/TWAdActionTriggeredDelegate.h"
#include "services/ads/VLSAdsManager.h"

namespace velisto {

using tarnwick::TWGeneralAdWidget;

namespace {

constexpr const char* kAdNotReadyPopup = "AdNotReadyPopup";
constexpr const char* kTextsSheet = "TWRewardedAdPopupConfig";

/// The parameters, with the title, subtitle and countdown text of the type's row where they give none.
Ref<EngineDictionary> WithTexts(int popupType, EngineDictionary* params) {
    const Ref<EngineDictionary> data = MakeRef<EngineDictionary>();
    const tarnwick::TWGameDataManager* gameData = tarnwick::TWGame::GetGameDataManager();
    const auto* texts = gameData
                            ? tree::Object<tarnwick::TWGeneralAdPopupTextVO>(
                                  gameData->GetVODictionary<tarnwick::TWGeneralAdPopupTextVO>(kTextsSheet, "popupType"),
                                  std::to_string(popupType))
                            : nullptr;
    if (texts) {
        data->Set("title", EngineString::Create(texts->title));
        data->Set("subTitle", EngineString::Create(texts->subTitle));
        data->Set("preTimerText", EngineString::Create(texts->preTimerText));
    }
    // Merged last, so that a parameter such as "title" replaces the text from the sheet.
    data->Merge(params);
    return data;
}

} // namespace

Ref<TWGeneralAdPopup> TWGeneralAdPopup::CreateWithTexts(int popupType, EngineDictionary* params) {
    // The temporary dictionary outlives the constructor call, and the popup takes its own
    // reference in setPopupData. No action delegate is set, so the widget's answer only closes the
    // popup.
    return MakeRef<TWGeneralAdPopup>(WithTexts(popupType, params).Get(), nullptr, popupType);
}

TWGeneralAdPopup::TWGeneralAdPopup(EngineDictionary* data, tarnwick::TWAdActionTriggeredDelegate* actionDelegate,
                                   int popupType, tarnwick::TWDailyChallengePopupDelegate* dailyChallengeDelegate)
    : actionDelegate(actionDelegate), popupType(popupType), dailyChallengeDelegate(dailyChallengeDelegate) {
    setPopupData(data);
}

void TWGeneralAdPopup::LoadContent() {
    backPressed = false;
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    TWPopupScreen::LoadContent();
    widget = AddTouchableWidget(TWGeneralAdWidget::CreateWidget(popupData.Get(), this, actionDelegate, popupType));
    // Must follow CreateWidget, which sets the static type that ReportAnalytics reads; earlier,
    // the event would go out under the previous popup's type.
    if (popupType == TWGeneralAdWidget::AdUnavailablePopup || popupType == TWGeneralAdWidget::MaxAdLimitPopup)
        TWGeneralAdWidget::ReportAnalytics("trigger");
}

void TWGeneralAdPopup::Update(std::int64_t) {
    if (widget) widget->UpdateWidgets();
}

void TWGeneralAdPopup::CloseButtonClicked() {
    // The widget answers once; this keeps a second close from starting a second way out.
    if (std::exchange(closing, true)) return;
    if (popupType == TWGeneralAdWidget::RewardPopup) {
        // Only the closing waits; the event at the end of this method is posted straight away.
        Tweener::AddTween(kTweenEaseNone, 0, 1, kRewardCloseFrames, {this, &TWGeneralAdPopup::ClosePopUp}, {});
    } else {
        ClosePopUp();
        if (dailyChallengeDelegate) dailyChallengeDelegate->CloseButtonClicked(kAdNotReadyPopup);
    }
    Post(tarnwick::VLSRewardVideoAdsEvents::HandleBiHourlyWatchAdButton());
}

void TWGeneralAdPopup::HandleBackButton() {
    if (std::exchange(backPressed, true)) return;
    if (widget) widget->HandleBackButton();
}

void TWGeneralAdPopup::UnloadContent() {
    // A reward popup unloaded during its wait would otherwise still have a ClosePopUp call
    // pending.
    Tweener::RemoveTweensInAScreen(this);
    TWPopupScreen::UnloadContent();
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

} // namespace velisto
