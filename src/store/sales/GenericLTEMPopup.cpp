/*
 * Shows a limited-time sale with several packs, keeps its countdowns running and starts the
 * purchase of a pack. LoadContent builds the layout through CreateEntry, which makes the objects
 * and queues their entries; LoadBehaviours then wires buttons, labels and the glare from that
 * queue. A missing picture ends the load early with an error report instead. Update refreshes the
 * timer labels and closes the popup when its time runs out. Closing by button, back key, expiry or
 * purchase goes through ClosePopUp, while UnloadContent undoes the observer and the tweens.
 */
#include "store/sales/GenericLTEMPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/TWGameDelegate.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/player/WLUserData.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/text/VLSBMFontLabel.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "engine/base/Clock.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSDate.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/InAppOfferVO.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEMMultipleInAppOffer.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/SaleFileNames.h"
#include "ui/popups/TWPopupManager.h"

namespace sunnyCove {
namespace {

using tarnwick::InAppOfferVO;
using tarnwick::LTAbstractEventVO;
using tarnwick::TarnwickAnalyticsManager;

constexpr const char* kSalePurchaseSuccess = tarnwick::TWInAppEvents::SalePurchaseSuccess;
constexpr char kBuyPrefix[] = "BuyOfferItem";
constexpr char kTimerPrefix[] = "OfferTimer";
constexpr char kCountPrefix[] = "OfferItemCount";
constexpr char kPopupTimerPrefix[] = "PopupTimer";
constexpr char kLabelFont[] = "SourceSansBold_60";
constexpr float kLabelScale = 0.45f;
constexpr int kGlareFrames = 100;
constexpr int kSecondsPerDay = 86400;

// Searching backwards from position 0 tests just the start of the text, without scanning the rest.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

/// The number after "PREFIX_" in a name: "BuyOfferItem_02" gives 2.
int NumberAfter(const std::string& name, std::string_view prefix) {
    // The search starts past the prefix, and a name without an underscore there gives 0.
    const std::size_t start = name.find('_', prefix.size());
    return start == std::string::npos ? 0 : std::atoi(name.c_str() + start + 1);
}

// An entry without a frame name counts as having no picture, just like one whose frame isn't in
// the cache.
bool HasPicture(const velisto::LayoutEntry& entry) {
    return !entry.frameName.empty() &&
           velisto::VLSSpriteFrameCache::GetInstance()->ContainsSpriteFramesWithName(entry.frameName);
}

std::string OpenedFrom() { return "open_from_" + tarnwick::TWGame::GetTWGameDelegate()->getActiveScreenName(); }

} // namespace

GenericLTEMPopup::GenericLTEMPopup(tarnwick::LTEMEventVO* event, bool openedByTrigger, bool /*unused*/)
    : SCCPopupScreen(true), openedByTrigger(openedByTrigger) {
    setCurrentLtemVO(event);
    LTAbstractEventVO* offer = event ? event->getLTMEventVO() : nullptr;
    const bool newPlayerSale = offer && offer->IsNPSSale();
    std::int64_t sinceJoining = engine::Clock::Seconds() - whitelabel::PlayerRecord().joiningDate;
    // For other sales, and when the clock stands before the joining date, the timer starts with no
    // time used up. A player who joined 3600 seconds ago gives -3600 below.
    if (!newPlayerSale || sinceJoining < 0) sinceJoining = 0;
    // A new-player sale counts its time from the player's joining.
    if (offer) offer->StartShortEventTimer(-sinceJoining);
    if (offer && !newPlayerSale) analyticsEventId = offer->GetEventID();
    // Analytics get the part of the event id before its first underscore: "1234_5" becomes "1234".
    if (const std::size_t cut = analyticsEventId.find('_'); cut != std::string::npos) analyticsEventId.resize(cut);
    // TrackScreen reads this id back from the shared utilities, so it has to be set before the
    // first tracking call.
    SunnyCoveUtils::GetInstance()->setSaleAnalyticsEventIDForGUI(analyticsEventId);
    saleAnalyticsName = offer ? offer->GetSaleAnalyticsName() : std::string();
    // The name goes into the screen tracking and along with each purchase, so it is given a
    // fallback here.
    if (saleAnalyticsName.empty()) saleAnalyticsName = "sales_popup";
    bannerAllowed = whitelabel::GameData().GetConfig().cataboomStatus;
}

void GenericLTEMPopup::setCurrentLtemVO(tarnwick::LTEMEventVO* event) {
    if (event != currentLtemVO.Get()) currentLtemVO = event;
}

// Gives null without an event, and also when the event's offer is of another type, so callers must
// check the result.
tarnwick::LTEMMultipleInAppOffer* GenericLTEMPopup::Offer() const {
    return currentLtemVO ? dynamic_cast<tarnwick::LTEMMultipleInAppOffer*>(currentLtemVO->getLTMEventVO()) : nullptr;
}

InAppOfferVO* GenericLTEMPopup::PackOf(const std::string& name, const std::string& prefix) const {
    const tarnwick::LTEMMultipleInAppOffer* offer = Offer();
    return offer ? offer->GetInAppOffer(NumberAfter(name, prefix)) : nullptr;
}

void GenericLTEMPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    tarnwick::LTEMMultipleInAppOffer* offer = Offer();
    // Both names become part of the resource path, so they are checked before it is built; if
    // either check fails, no layout is loaded.
    if (currentLtemVO && offer && currentLtemVO->HasSafeNames() &&
        tarnwick::IsSafeFilePrefix(offer->GetResourceName())) {
        LoadLayout(tarnwick::LTEventManager::ResourceFullPath(currentLtemVO->eventId, offer->GetResourceName()), 1);
    }
    // CreateEntry sets missingObjectName while the layout loads. Leaving here skips the open
    // tracking, the behaviours and the observer, and observing isn't set.
    if (!missingObjectName.empty()) return ReportMissingPictures();
    const tarnwick::LTEMEventVO* parent = currentLtemVO ? currentLtemVO->GetParent() : nullptr;
    const LTAbstractEventVO* parentOffer = parent ? parent->getLTMEventVO() : nullptr;
    // The offer's own new-player flag wins over the parent's. The parent is looked at just when
    // this offer isn't a new-player sale itself.
    popupName = offer && offer->IsNPSSale()               ? "NewPlayerSalePopup"
                : parentOffer && parentOffer->IsNPSSale() ? "NewPlayerSaleOneTime"
                                                          : "SalePopup";
    TarnwickAnalyticsManager::GetInstance()->TrackGUIEvents("popup", popupName, "open");
    TrackScreen(openedByTrigger ? "trigger" : "open");
    LoadBehaviours();
    velisto::Observe(kSalePurchaseSuccess, this, &GenericLTEMPopup::OnLTEPurchaseSuccess);
    observing = true;
}

void GenericLTEMPopup::ReportMissingPictures() {
    SunnyCoveUtils* utils = SunnyCoveUtils::GetInstance();
    // The count lives in the shared utilities, so it carries over from one popup to the next. The
    // first failure finds 0 and leaves the event on; the next finds 1 and disables it.
    const int retries = utils->getLtemRetryCount();
    velisto::ReportErrorFromMainThread("LTEM ERROR", "Texture Missing-> eventId:" + currentLtemVO->eventId +
                                                         ", Platform:" + velisto::TWGenericUtils::GetPlatform() +
                                                         ", ObjectName:" + missingObjectName);
    // From the second failure on, the event stops being offered.
    if (retries >= 1) currentLtemVO->DisableEvent();
    utils->setLtemRetryCount(retries + 1);
    ExitScreen();
}

void GenericLTEMPopup::TrackScreen(const std::string& action) const {
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        saleAnalyticsName, action, OpenedFrom(), "", "", "", tarnwick::TrackingTarget::All,
        SunnyCoveUtils::GetInstance()->getSaleAnalyticsEventIDForGUI(), "");
}

velisto::VLSDrawable* GenericLTEMPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    // The entry is queued before its object is made, so LoadBehaviours can meet entries without an
    // object and has to skip them.
    customEntries.push_back(entry);
    if (entry.type == "Button") {
        if (!HasPicture(entry)) {
            // A missing picture doesn't stop the layout at once. The name is kept, and LoadContent
            // gives up on the popup after the layout call returns.
            missingObjectName = entry.name;
            return nullptr;
        }
        return addDisplayChild(entry.Make<tarnwick::TWButton>());
    }
    if (entry.type == "Label") return addDisplayChild(entry.Make<velisto::VLSBMFontLabel>());
    // From here on the entries are banner and glare art, which is left out altogether when the
    // configuration turned it off at construction.
    if (!bannerAllowed) return nullptr;
    const auto picture = [&](Weak<velisto::VLSBasicObject>& slot) -> velisto::VLSDrawable* {
        if (!HasPicture(entry)) {
            missingObjectName = entry.name;
            return nullptr;
        }
        auto* object = AddSprite(entry);
        slot = object;
        return object;
    };
    if (entry.name == "Banner") return picture(banner);
    if (entry.name == "BundledBanner") {
        velisto::VLSDrawable* made = picture(banner);
        // For this entry x and y mean the centre of the picture. The lookup gives null if no
        // banner was made.
        if (auto* object = banner.Get()) object->SetCenter(entry.x, entry.y);
        return made;
    }
    if (entry.name == "GlareL") {
        glareStartX = entry.x;
        return picture(glare);
    }
    // This entry makes no object; it just marks the x where the glare's run ends.
    if (entry.name == "GlareRPos") glareEndX = entry.x;
    return nullptr;
}

void GenericLTEMPopup::LoadBehaviours() {
    // The configuration is read again here, so a banner made under the earlier setting is hidden
    // if the setting has since been turned off.
    if (auto* shown = banner.Get(); shown && !whitelabel::GameData().GetConfig().cataboomStatus)
        shown->SetVisible(false);
    for (const velisto::layoutData& entry : customEntries) {
        if (entry.type == "Button") {
            tarnwick::TWButton* button = GetButtonByName(entry.name);
            if (!button) continue;
            if (StartsWith(entry.name, "CloseBtn")) button->SetCallback({this, &GenericLTEMPopup::CloseButtonClicked});
            if (StartsWith(entry.name, kBuyPrefix)) {
                button->SetCallback({this, &GenericLTEMPopup::BuyButtonClicked});
                // The button carries its pack number, which BuyButtonClicked reads back:
                // "BuyOfferItem_02" sends 2.
                button->setCallbackValue(velisto::VLSString::createWithInt(NumberAfter(entry.name, kBuyPrefix)));
                const InAppOfferVO* pack = PackOf(entry.name, kBuyPrefix);
                // A button stays visible but disabled when its number matches no pack, the pack
                // can't be used or its offer has ended.
                if (!pack || !pack->CanUse() || pack->GetOfferStatus() == LTAbstractEventVO::kOfferEnded) {
                    button->DisableButton();
                }
            }
            AddToInteractiveList(button);
        } else if (entry.type == "Label") {
            auto* label = GetLayoutObjectByName<velisto::VLSBMFontLabel>(entry.name);
            if (!label) continue;
            // Labels start out blank. Those with one of the three known prefixes get text below,
            // and others stay empty.
            label->InitWithString("", kLabelFont, 0);
            label->SetScaleFromCenter(kLabelScale);
            if (StartsWith(entry.name, kPopupTimerPrefix)) {
                // Must come before RefreshLabel, which formats this value; FormatTimeForDisplay
                // closes the popup when it gets 0 or less.
                popupRemainingTime = GetRemainingTimeForType(Offer() ? Offer()->GetAvailabilityType() : 0);
            }
            if (StartsWith(entry.name, kTimerPrefix) || StartsWith(entry.name, kCountPrefix) ||
                StartsWith(entry.name, kPopupTimerPrefix)) {
                timerLabels.push_back(entry);
                RefreshLabel(entry);
            }
        }
    }
    // timerLabels holds copies of the entries it needs, so the queue can be dropped.
    customEntries.clear();
    if (glare) {
        velisto::Tweener::AddTween(velisto::kTweenEaseNone, glareStartX, glareEndX, kGlareFrames,
                                   {this, &GenericLTEMPopup::GlareTweenEnd},
                                   {this, &GenericLTEMPopup::GlareTweenUpdate});
    }
}

void GenericLTEMPopup::RefreshLabel(const velisto::layoutData& entry) {
    auto* label = GetLayoutObjectByName<velisto::VLSBMFontLabel>(entry.name);
    if (!label) return;
    if (StartsWith(entry.name, kTimerPrefix)) return ShowPackTimer(entry.name, NumberAfter(entry.name, kTimerPrefix));
    if (StartsWith(entry.name, kCountPrefix)) {
        // This is the count of the whole event, so the number in the label's name makes no
        // difference.
        return label->SetText(std::to_string(currentLtemVO ? currentLtemVO->RemainingCount() : 0));
    }
    if (StartsWith(entry.name, kPopupTimerPrefix)) label->SetText(FormatTimeForDisplay(popupRemainingTime));
}

void GenericLTEMPopup::ShowPackTimer(const std::string& labelName, int packNumber) {
    auto* label = GetLayoutObjectByName<velisto::VLSBMFontLabel>(labelName);
    const tarnwick::LTEMMultipleInAppOffer* offer = Offer();
    InAppOfferVO* pack = offer ? offer->GetInAppOffer(packNumber) : nullptr;
    if (!label || !pack) return;
    const std::int64_t left = pack->GetRemainingTime();
    // A negative time leaves the label's text and the button as they are.
    if (left < 0) return;
    if (pack->GetOfferStatus() == LTAbstractEventVO::kOfferEnded) {
        label->SetText("00:00:00");
        char buttonName[32];
        // The button is found by its rebuilt name, so the layout must pad pack numbers to two
        // digits: pack 2 looks for "BuyOfferItem_02".
        std::snprintf(buttonName, sizeof(buttonName), "BuyOfferItem_%02d", packNumber);
        if (tarnwick::TWButton* button = GetButtonByName(buttonName)) button->DisableButton();
        return;
    }
    label->SetText(velisto::VLSDate::StringWithFormat(static_cast<long>(left), "%T"));
}

void GenericLTEMPopup::Update(std::int64_t /*now*/) {
    popupRemainingTime = GetRemainingTimeForType(Offer() ? Offer()->GetAvailabilityType() : 0);
    // GetRemainingTimeForType also gives 0 without an event, so a popup that has none closes here
    // too.
    if (popupRemainingTime == 0) return ClosePopUp();
    for (const velisto::layoutData& entry : timerLabels) RefreshLabel(entry);
}

std::string GenericLTEMPopup::AppendTimeWithZero(int number) {
    return number > 9 ? std::to_string(number) : "0" + std::to_string(number);
}

std::string GenericLTEMPopup::FormatTimeForDisplay(std::int64_t seconds) {
    if (seconds <= 0) {
        ClosePopUp();
        return "00:00:00";
    }
    // 93784 seconds give 1 day with 7384 left, which is 2 hours, 3 minutes and 4 seconds:
    // "1D:02:03:04". Below one day the "D:" part is left out.
    const std::int64_t days = seconds / kSecondsPerDay;
    const std::string clock = AppendTimeWithZero(static_cast<int>(seconds % kSecondsPerDay / 3600)) + ":" +
                              AppendTimeWithZero(static_cast<int>(seconds % 3600 / 60)) + ":" +
                              AppendTimeWithZero(static_cast<int>(seconds % 60));
    return days > 0 ? std::to_string(days) + "D:" + clock : clock;
}

std::int64_t GenericLTEMPopup::GetRemainingTimeForType(int availabilityType) const {
    if (!currentLtemVO) return 0;
    // An offer that is always available takes its time from the event; other types use the offer's
    // own timer.
    if (availabilityType == LTAbstractEventVO::kAlways) return currentLtemVO->GetReminingTimer();
    const LTAbstractEventVO* offer = currentLtemVO->getLTMEventVO();
    return offer ? offer->GetRemainingTime() : 0;
}

void GenericLTEMPopup::BuyButtonClicked(EngineObject* packIndex) {
    const tarnwick::LTEMMultipleInAppOffer* offer = Offer();
    // The index is the pack number that LoadBehaviours put on the button. An unknown pack, or one
    // whose product the store lacks, ends the tap without a purchase.
    InAppOfferVO* pack = offer ? offer->GetInAppOffer(tree::Int(packIndex)) : nullptr;
    if (!pack) return;
    tarnwick::TWInAppManager& store = *tarnwick::TWInAppManager::GetInstance();
    const tarnwick::TWCoinPackageVO* product = store.GetInAppVOWithOutPackName(pack->packName);
    if (!product) return;
    // The purchase carries the offer as its bundle.
    EngineDictionary* parameters =
        product->getParameters() ? product->getParameters()->DeepCopy() : EngineDictionary::Create();
    parameters->Set("bundle", pack->getParameters());
    Ref<tarnwick::TWCoinPackageVO> purchase = tarnwick::TWBasicVO::Build<tarnwick::TWCoinPackageVO>(parameters);
    // The popup stays open while the purchase runs; OnLTEPurchaseSuccess closes it when the
    // success notification arrives.
    store.BuyProduct(purchase, saleAnalyticsName);
    tarnwick::LTEventManager::GetInstance()->WatchForLTEMPurchase(pack);
    SunnyCoveUtils::GetInstance()->setSaleAnalyticsNameForGUI(saleAnalyticsName);
}

void GenericLTEMPopup::CloseButtonClicked(EngineObject* /*ignored*/) {
    ClosePopUp();
    tarnwick::TWPopupManager::GetInstance()->RemovePopup(this);
}

void GenericLTEMPopup::HandleBackButton() { CloseButtonClicked(nullptr); }

void GenericLTEMPopup::ClosePopUp() {
    // Several paths lead here and may follow one another, such as expiry and then the close
    // button. The flag is set before the other calls, so the close is tracked once even if one of
    // them comes back here.
    if (closing) return;
    closing = true;
    TrackScreen("close");
    TarnwickAnalyticsManager::GetInstance()->TrackGUIEvents("popup", popupName, "close");
    timerLabels.clear();
    SCCPopupScreen::ClosePopUp();
}

// The notification's argument isn't looked at, so a sale purchase reported from elsewhere closes
// this popup as well.
void GenericLTEMPopup::OnLTEPurchaseSuccess(EngineObject* /*ignored*/) { ClosePopUp(); }

void GenericLTEMPopup::GlareTweenUpdate(float x) {
    // The glare is held weakly and may be gone while its tween still runs.
    if (auto* shown = glare.Get()) shown->SetCenterX(x);
}

void GenericLTEMPopup::GlareTweenEnd() {
    // Swapping the ends sends the glare back the way it came: a run from 100 to 500 is followed by
    // one from 500 to 100. Each end starts the next run, so this goes on until UnloadContent
    // removes the tweens.
    std::swap(glareStartX, glareEndX);
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, glareStartX, glareEndX, kGlareFrames,
                               {this, &GenericLTEMPopup::GlareTweenEnd}, {this, &GenericLTEMPopup::GlareTweenUpdate});
}

void GenericLTEMPopup::UnloadContent() {
    // Set just when LoadContent got as far as observing, so a popup that failed on a missing
    // picture has nothing to undo.
    if (observing) velisto::StopObserving(kSalePurchaseSuccess, this);
    observing = false;
    // The glare's tweens call back into this object and renew themselves, so they must be removed
    // before the screen goes away.
    velisto::Tweener::RemoveTweensInAScreen(this);
    SCCPopupScreen::UnloadContent();
}

} // namespace sunnyCove
