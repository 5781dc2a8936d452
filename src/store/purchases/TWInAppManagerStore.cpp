// The purchase manager's side of the device's store: what it asks, and what the store answers.

#include "casino/CasinoAccess.h"
#include "core/TWGameDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/config/TWLocalCurrencyVO.h"
#include "engine/base/Log.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "jni/InAppHelperJni.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/InAppHelper.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/purchases/TWInAppManager.h"
#include "store/purchases/TWSaleVO.h"
#include "store/sales/TWSalesManager.h"
#include "store/screens/PurchaseSuccessPopup.h"
#include "ui/popups/TWPopupTextsManager.h"

namespace tarnwick {
namespace {

using velisto::InAppHelper;
using velisto::StorePurchaseState;

constexpr const char* kCurrencySheet = "currencyCodes";
constexpr const char* kPendingText = "PurchasePendingTitle";
/// The daily bonus's paid spin waits for an outcome even when the store only says that the payment is pending.
constexpr const char* kSourceWaitingOnPending = "DailyBonusScreen";
constexpr const char* kCancelledEvent = "purchase_cancelled";
/// The UTC day of the last cancel that the marketing SDK heard of.
constexpr const char* kCancelledDayKey = "TWPurchaseCancelledDay";
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// The store's price text as the packs show it: without blanks, so that it fits their labels.
std::string Compact(std::string price) {
    static const std::string kNoBreakSpace = "\xC2\xA0";
    // The no-break space is two bytes in UTF-8 and has to go as a pair, or half a character would
    // stay in the label. With the plain blanks removed below, "1 234,56 €" becomes "1234,56€".
    for (std::size_t at; (at = price.find(kNoBreakSpace)) != std::string::npos;) price.erase(at, kNoBreakSpace.size());
    std::erase(price, ' ');
    return price;
}

void ReportCancelToMarketingOncePerDay() {
    // Whole division turns seconds into a day number: 172799 gives 1 and 172800 gives 2, so the
    // day changes at midnight UTC.
    const std::int64_t today = whitelabel::PlayerService().GetCurrentServerTime() / kSecondsPerDay;
    velisto::VLSUserDefaults& defaults = velisto::UserDefaults();
    if (defaults.getString(kCancelledDayKey) == std::to_string(today)) return;
    // The day is written to the defaults before the event goes out, so further cancels that day
    // send nothing, even after a restart.
    defaults.setString(std::to_string(today), kCancelledDayKey);
    defaults.synchronize();
    TWPlatformSDKManager::GetInstance()->LogCustomEvent(kCancelledEvent);
}

} // namespace

void TWInAppManager::ListenToStore() {
    // The sales manager has handed a booking to the game, which thanks the player for it.
    constexpr const char* kBookingHandedOn = TWSalesManager::TWSalesManagerRefreshSalePopup;
    // Earlier registrations are dropped first, so that running Initialize again does not leave an
    // event with two handlers.
    for (const char* name : {InAppHelper::kProductsLoaded, InAppHelper::kPurchaseUpdated, InAppHelper::kQueryDone,
                             kBookingHandedOn, sunnyCove::PurchaseSuccessPopup::kThanked, TWVIPManager::kTierTold})
        velisto::StopObserving(name, this);
    velisto::Observe(InAppHelper::kProductsLoaded, this, &TWInAppManager::OnProductsLoaded);
    velisto::Observe(InAppHelper::kPurchaseUpdated, this, &TWInAppManager::OnStorePurchase);
    velisto::Observe(InAppHelper::kQueryDone, this, &TWInAppManager::OnQueryDone);
    // This event and the two below do not come from the store. They follow a booking from its
    // thanks to its VIP tier, so that it can leave the local file.
    velisto::Observe(kBookingHandedOn, this, &TWInAppManager::BookingHandedOn);
    velisto::Observe(sunnyCove::PurchaseSuccessPopup::kThanked, this, &TWInAppManager::ThanksSeen);
    velisto::Observe(TWVIPManager::kTierTold, this, &TWInAppManager::TierTold);
}

void TWInAppManager::OnProductsLoaded(EngineObject* json) {
    // The helper must take in the products first, because ReadPrices asks it for them.
    InAppHelper::GetInstance()->ProductsLoaded(tree::Text(json));
    ReadPrices();
}

void TWInAppManager::ReadPrices() {
    InAppHelper& store = *InAppHelper::GetInstance();
    // Until the store has sent products, the flag for local currency stays as it is and no price
    // is replaced.
    if (store.GetProductCount() == 0) return;
    for (const auto& [productId, node] : *inAppVOs) {
        const auto* pack = dynamic_cast<const TWCoinPackageVO*>(node.Get());
        const velisto::InAppProduct* product = store.GetInAppProductWithIdentifier(productId);
        // The key is the dollar price as text, so packs with the same dollar price share one
        // entry. A pack that the store does not know adds none.
        if (pack && product) localPrices[velisto::NumberToString(pack->price)] = Compact(product->getPrice());
    }
    showInLocalCurrency = true;
    if (const TWGameDataManager* gameData = TWGameDataManager::GetInstance()) {
        localVO = gameData->GetVOMap<TWLocalCurrencyVO>(kCurrencySheet, "code")[store.GetCurrencyCode()];
    }
}

void TWInAppManager::StartStorePurchase(TWCoinPackageVO* pack, const std::string& spinner) {
    // One purchase at a time: the current pack, the spinner tag and the token below each have room
    // for one only.
    if (purchaseUnderWay) return engine::Log("[InApp] a purchase is under way already");
    currentInAppVO = pack;
    purchaseUnderWay = true;
    spinnerTag = spinner;
    // A token left from the purchase before would let Validate take that older purchase for the
    // one the player is waiting for.
    tokenBoughtNow.clear();
    if (TWGameDelegate* game = TWGame::GetTWGameDelegate()) game->ShowLoadSpinner(spinner);
    // Whatever the player won before paying is booked before the server adds the pack.
    whitelabel::PlayerService().SaveOffsetUserData();
    whitelabel::PlayerService().SaveModifiedUserData();
    // Written before the store opens, since the game may be killed during the payment. The next
    // run then still knows who bought the pack, from where and at which VIP tier.
    RecordOwner(pack->id, pack->purchaseInitiatedFrom);
    InAppHelper::GetInstance()->Purchase(GetPackage(pack->id));
}

void TWInAppManager::OnStorePurchase(EngineDictionary* answer) {
    const StorePurchase purchase{tree::Text(answer, "productId"), tree::Text(answer, "token"),
                                 tree::Text(answer, "receipt"), tree::Text(answer, "signature")};
    const auto state = static_cast<StorePurchaseState>(tree::Int(answer, "state"));
    // An answer belongs to the purchase under way only if the full product id matches. Restored
    // purchases, unfinished ones and pending ones paid later do not count as current.
    const bool isCurrent = purchaseUnderWay && currentInAppVO && purchase.productId == GetPackage(currentInAppVO->id);
    if (state == StorePurchaseState::Purchased) {
        Queue(purchase, isCurrent);
        // Only the purchase that the player waits for is sent at once. The others stay queued
        // until something else calls ValidatePendingTransaction.
        if (isCurrent) ValidatePendingTransaction();
        return;
    }
    // The handlers below read the current pack and end the purchase under way, so an answer for
    // another product must not reach them.
    if (!isCurrent)
        return engine::Log("[InApp] the store answered for %s, which is not being bought", purchase.productId.c_str());
    const std::string packId = currentInAppVO->id;
    if (state == StorePurchaseState::Pending) return StorePurchasePending(packId);
    if (state == StorePurchaseState::Cancelled) return StorePurchaseCancelled(packId);
    // Any state other than the three handled above ends as a failure.
    StorePurchaseFailed(packId);
}

// Keeps the queue at one entry per token, because the store may report the same purchase more than
// once, for example after each query.
void TWInAppManager::Queue(const StorePurchase& purchase, bool boughtNow) {
    // The token is what the server call is keyed by and what the purchase is finished with, so a
    // purchase without one cannot be handled. A refused one is not sent again in this run.
    if (purchase.token.empty() || refused.contains(purchase.token)) return;
    // The purchase with the server is no longer in the queue, so the loop below would miss it.
    if (validating && inValidation.token == purchase.token) return;
    for (const StorePurchase& waiting : unvalidated) {
        if (waiting.token == purchase.token) return;
    }
    if (!boughtNow) return unvalidated.push_back(purchase);
    // The player waits for this one: it goes first, and only its end is announced.
    tokenBoughtNow = purchase.token;
    // Remembered for the rest of the run: the tier reached by such a purchase is announced by the
    // VIP manager, so MarkThanked leaves it alone.
    boughtThisRun.insert(purchase.token);
    // With A and B waiting, a new purchase C makes the order C, A, B, and C is the first to be
    // sent.
    unvalidated.push_front(purchase);
}

void TWInAppManager::OnQueryDone(EngineObject* count) {
    // The flag is used up here, so one request to restore gets one answer, and queries made at
    // loading end silently.
    if (!std::exchange(restoring, false)) return;
    if (velisto::StringToNumber<int>(tree::Text(count)) <= 0)
        return velisto::Post(TWInAppEvents::PurchaseRestoringFailed);
    // The purchases found were reported one by one and queued by now; this starts sending them.
    ValidatePendingTransaction();
}

void TWInAppManager::StorePurchaseCancelled(const std::string& packId) {
    const PlayerBalances balances = PlayerBalances::Current();
    const TWSaleVO* sale = tree::Object<TWSaleVO>(saleVOs, packId);
    // Reported before the current pack is given up further down, since the event is built from it.
    TarnwickAnalyticsManager::GetInstance()->TrackPurchaseCancel(
        currentInAppVO->category, currentInAppVO->analyticsName, currentInAppVO->analyticsPrice, balances.coins,
        balances.xp, balances.other, "", sale && sale->isOOC);
    ReportCancelToMarketingOncePerDay();
    // Closed before ForgetPurchase, which saves the file: the other way round, the sale would be
    // on file as still open.
    CloseSale(packId);
    ForgetPurchase(packId);
    HideSpinners();
    // The failure popup tells a cancel from a failure by the pack that is still current.
    const Ref<TWCoinPackageVO> pack = std::move(currentInAppVO);
    // The local reference keeps the pack alive for the listeners, although the manager no longer
    // holds it as current.
    velisto::Post(TWInAppEvents::PurchaseCancelled, pack);
}

void TWInAppManager::StorePurchaseFailed(const std::string& packId) {
    const PlayerBalances balances = PlayerBalances::Current();
    const TWSaleVO* sale = tree::Object<TWSaleVO>(saleVOs, packId);
    // The stage "store" sets these failures apart from those of the server, which ReportFailure
    // sends as "validation".
    TarnwickAnalyticsManager::GetInstance()->TrackPurchaseFail(
        currentInAppVO->category, currentInAppVO->analyticsName, currentInAppVO->analyticsPrice, "store",
        balances.coins, balances.xp, balances.other, currentInAppVO->purchaseInitiatedFrom, "store_failed",
        sale && sale->isOOC);
    CloseSale(packId);
    ForgetPurchase(packId);
    // Ends the purchase before the event goes out, so a listener can start another one straight
    // away.
    HideSpinners();
    // Unlike after a cancel, the current pack stays set, which is how the failure popup knows the
    // difference.
    velisto::Post(TWInAppEvents::PurchaseValidatingFailed, currentInAppVO);
}

void TWInAppManager::StorePurchasePending(const std::string& /*packId*/) {
    // A pending payment is neither a success nor a failure, so a sale stays open too. When the
    // store later reports it as paid, it is validated with the same source and sale, but no longer
    // as the purchase under way.
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackPurchasePending("", currentInAppVO->analyticsName, balances.coins,
                                                                  balances.xp, balances.other);
    // The record of the purchase stays: the store reports it again once it is paid.
    HideSpinners();
    velisto::TWGenericUtils::ShowAlert(PopupText(kPendingText), "");
    if (currentInAppVO->purchaseInitiatedFrom == kSourceWaitingOnPending)
        velisto::Post(TWInAppEvents::PurchaseValidatingFailed, currentInAppVO);
}

} // namespace tarnwick
