/*
 * Wraps the settings widget in a popup and sits between it and the app. Loading builds the view
 * and registers a controller with this popup as its delegate, so the view's events arrive here.
 * They are passed on to the app's delegate if there is one, and some of them also close the popup.
 * Unloading undoes what loading did to shared managers.
 */
#include "services/settings/TWSettingsPopup.h"

#include "casino/TWCasinoManager.h"
#include "core/FeatureDelegates.h"
#include "core/TWGame.h"
#include "services/ads/TWPlatformEventManager.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kPopupName = "Settings";

} // namespace

TWSettingsPopup::TWSettingsPopup(TWSettingsPopupDelegate* delegate, std::string termsUrl, std::string privacyUrl,
                                 bool consumablePacksPresent)
    : delegate(delegate), termsUrl(std::move(termsUrl)), privacyUrl(std::move(privacyUrl)),
      consumablePacksPresent(consumablePacksPresent) {}

void TWSettingsPopup::LoadContent() {
    TWPopupScreen::LoadContent();
    TWSettingsWidgetView* view = AddTouchableWidget(
        MakeWidget<TWSettingsWidgetView>(MakeModel<TWSettingsWidgetModel>("TWSettingsPopup"), "SettingsWidgetView",
                                         termsUrl, privacyUrl, consumablePacksPresent));
    // Passing this as the delegate is what connects the view's events to the overrides below.
    controller = TWWidgetsManager::Register<TWSettingsWidgetController>(view, "SettingsController", false, this);
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    TWPlatformEventManager::GetInstance()->TriggerEvent("PopupOpen", kPopupName);
}

void TWSettingsPopup::UnloadContent() {
    TWPlatformEventManager::GetInstance()->TriggerEvent("PopupClose", kPopupName);
    TWPopupScreen::UnloadContent();
    // Pairs with the call in LoadContent; without it the HTML views would stay hidden after the
    // settings are gone.
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
    TWWidgetsManager::GetInstance()->RemoveController(controller);
}

void TWSettingsPopup::Update(std::int64_t time) {
    TWPopupScreen::Update(time);
    // The reference is weak and empty until LoadContent has run, hence the check.
    if (controller) controller->RefreshUI();
}

void TWSettingsPopup::NotifySettingsClose() {
    if (delegate) delegate->CloseButtonClicked();
    ClosePopUp();
}

void TWSettingsPopup::OpenPlayerSupport() {
    if (delegate) delegate->ShowPlayerSupport();
}

void TWSettingsPopup::RestorePurchase() {
    if (delegate) delegate->RestorePurchase();
}

void TWSettingsPopup::VolumeUpdated(bool music, bool effects) {
    if (delegate) delegate->VolumeUpdated(music, effects);
}

void TWSettingsPopup::FeatureUpdated(const std::string& feature, bool on) {
    // These two switches are also handed to TWGame. They still reach the delegate below, as every
    // other feature does.
    if (feature == TWGame::kVoiceCalloutKey) TWGame::GetInstance()->setStatusVoiceCallout(on);
    if (feature == TWGame::kDaubKey) TWGame::GetInstance()->setStatusDaub(on);
    if (delegate) delegate->FeatureStateChanged(feature, on);
}

void TWSettingsPopup::LikeUsTapped() {
    if (delegate) delegate->LikeUsTapped();
    ClosePopUp();
}

// The widget has already opened the rating and remembered it, so closing is all that is left.
void TWSettingsPopup::RateUsTapped() { ClosePopUp(); }

} // namespace tarnwick
