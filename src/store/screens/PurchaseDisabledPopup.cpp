/*
 * Builds the popup from two layouts, fills in a message settled at construction and wires the
 * buttons. LoadContent loads both layouts before ArrangeLayoutObjects, which looks its objects up
 * by name and would find nothing earlier. Opening, closing and the ad button each send a platform
 * event and also a tracking record that carries openedFrom.
 */
#include "store/screens/PurchaseDisabledPopup.h"

#include "casino/CasinoAccess.h"
#include "data/player/MobileDefaultsVO.h"
#include "display/text/TWBMFontLabel.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/ads/VLSAdsManager.h"
#include "ui/widgets/TWButton.h"

using namespace tarnwick;

namespace sunnyCove {
namespace {

constexpr const char* kPopupName = "PurchaseDisabled";
constexpr const char* kScreen = "purchase_disable_popup";
constexpr const char* kWatchAdEvent = "ClickToWatchAd";

void TriggerPlatformEvent(const char* type, bool first, bool second) {
    TWPlatformEventManager::GetInstance()->TriggerEvent(type, kPopupName, first, second, false);
}

} // namespace

Ref<TWPopupScreen> PurchaseDisabledPopup::Create(const std::string& source) {
    return MakeRef<PurchaseDisabledPopup>(source);
}

PurchaseDisabledPopup::PurchaseDisabledPopup(std::string openedFrom)
    : SCCPopupScreen(true), openedFrom(std::move(openedFrom)) {
    // Copied once here, so an open popup keeps its text even if the settings change later.
    messageText = MobileDefaultsVO::Current()->disabledPurchasesMessage;
    if (messageText.empty()) messageText = kFallbackMessage;
}

velisto::VLSDrawable* PurchaseDisabledPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Text") return AddObject<velisto::TWBMFontLabel>(entry);
    if (entry.type == "Button") return AddObject<TWButton>(entry);
    return SCCPopupScreen::CreateEntry(entry);
}

void PurchaseDisabledPopup::LoadContent() {
    TriggerPlatformEvent("PopupOpen", false, false);
    SCCPopupScreen::LoadContent();
    LoadLayout("TextDisplayPopup", 1);
    LoadLayout("PurchaseDisabledPopup", 1);
    // Closing is left to CloseBtnMediumBg and OkayBtn, which share one handler, so this button is
    // taken out of play. A layout without it is skipped.
    if (TWButton* ok = GetButtonByName("Ok")) {
        ok->SetVisible(false);
        ok->DisableButton();
    }
    ArrangeLayoutObjects();
    Report("trigger");
}

void PurchaseDisabledPopup::ArrangeLayoutObjects() {
    WriteLabel("Heading", messageText, kBodyFont, 0.3f);
    if (TWButton* close = BindSmallButton("CloseBtnMediumBg", {this, &PurchaseDisabledPopup::CloseButtonPressed})) {
        closeButton = close;
    }
    BindButton("OkayBtn", {this, &PurchaseDisabledPopup::CloseButtonPressed});
    if (TWButton* watch = BindButton("WatchAdBtn", {this, &PurchaseDisabledPopup::WatchAdsButtonPressed})) {
        // Both must hold: a video is ready and the platform reports the event as available for
        // this popup. Without a video the second question is not even asked.
        const bool ready = VLSAdsManager::GetInstance()->IsRewardedVideoAdsReadyToPlay() &&
                           TWPlatformEventManager::GetInstance()->GetEventStatus(kWatchAdEvent, kPopupName);
        if (!ready) watch->DisableButton();
    }
}

void PurchaseDisabledPopup::Report(const std::string& action) const {
    whitelabel::TrackGUIAction(kScreen, action, openedFrom);
}

void PurchaseDisabledPopup::CloseButtonPressed() {
    TriggerPlatformEvent("PopupClose", false, false);
    Report("close");
    ClosePopUp();
}

// Does not close the popup. The event goes out with both flags true, where opening and closing
// send false for both.
void PurchaseDisabledPopup::WatchAdsButtonPressed() {
    Report("watch_ad");
    TriggerPlatformEvent(kWatchAdEvent, true, true);
}

// The platform hears of the back key twice, as it always has: once here and once with the close.
void PurchaseDisabledPopup::HandleBackButton() {
    TriggerPlatformEvent("PopupClose", false, false);
    CloseButtonPressed();
}

} // namespace sunnyCove
