#include "services/ads/TWGeneralAdPopup.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/config/TWGeneralAdPopupTextVO.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/ads/TWAdActionTriggeredDelegate.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/ads/TWRewardedAdPopupDelegateManager.h"
#include "services/ads/TWRewardedAdRewardDelegateManager.h"
#include "services/ads/VLSAdsManager.h"

namespace velisto {

using tarnwick::TWGeneralAdWidget;

namespace {

constexpr const char* kAdNotReadyPopup = "AdNotReadyPopup";
/// The parameters, with the title, subtitle and countdown text of the type's row where they give none.
Ref<EngineDictionary> WithTexts(int popupType, EngineDictionary* params) {
    const Ref<EngineDictionary> data = MakeRef<EngineDictionary>();
    if (const Ref<tarnwick::TWGeneralAdPopupTextVO> texts =
            tarnwick::TWPlatformEventManager::GetInstance()->GetPopupVOStrings(std::to_string(popupType))) {
        data->Set("title", EngineString::Create(texts->title));
        data->Set("subTitle", EngineString::Create(texts->subTitle));
        data->Set("preTimerText", EngineString::Create(texts->preTimerText));
    }
    data->Merge(params);
    return data;
}

} // namespace

Ref<TWGeneralAdPopup> TWGeneralAdPopup::CreateWithTexts(int popupType, EngineDictionary* params) {
    const Ref<EngineDictionary> data = WithTexts(popupType, params);
    Ref<tarnwick::TWRewardedAdRewardDelegateManager> reward;
    std::unique_ptr<tarnwick::TWAdActionTriggeredDelegate> offer;
    if (popupType == TWGeneralAdWidget::RewardPopup && tree::Dictionary(data.Get(), "rewards")) {
        reward = MakeRef<tarnwick::TWRewardedAdRewardDelegateManager>(
            tarnwick::TWPlatformEventManager::GetInstance()->getRewardedAdResponseDelegate(), data.Get());
    } else if (popupType == TWGeneralAdWidget::ConfirmationPopup) {
        offer = std::make_unique<tarnwick::TWRewardedAdPopupDelegateManager>();
    }
    tarnwick::TWAdActionTriggeredDelegate* delegate = reward ? reward.Get() : offer.get();
    const Ref<TWGeneralAdPopup> popup = MakeRef<TWGeneralAdPopup>(data.Get(), delegate, popupType);
    popup->KeepActionDelegate(reward);
    popup->ownedDelegate = std::move(offer);
    return popup;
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
    Tweener::RemoveTweensInAScreen(this);
    TWPopupScreen::UnloadContent();
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

} // namespace velisto
