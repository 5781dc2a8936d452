/*
 * Buys packs of sales and follows each purchase until the player is told of it. Purchase picks the
 * sale that the pack counts for, puts its ids and the raised purchase counts into a JSON blob and
 * hands that to the in-app manager. SalePurchased later queues the payload and waits for the
 * player record to refresh; RefreshHUDAfterServerSave then announces the queued purchases, updates
 * the marketing attributes and calls the purchase delegate. The queue, the delegate and the
 * refreshObserved flag are the state that these steps share.
 */
#include "casino/CasinoAccess.h"
#include "core/TWGameDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/player/TWMobileDefaultsVO.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/purchases/TWInAppManager.h"
#include "store/purchases/TWSaleVO.h"
#include "store/sales/TWSaleEvent.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"

#include <algorithm>
#include <utility>

namespace tarnwick {
namespace {

// SalePurchased shows the spinner under this name and RefreshHUDAfterServerSave hides it by the
// same name, so both must use one constant.
constexpr char kValidateSpinner[] = "ValidatePurchase";
/// The record's purchase counts, by sale id, "_" and event id.
constexpr char kSaleData[] = "saleData";
/// A sale purchase that waits for the server's validation.
constexpr int kPendingSalePurchase = 1;

// Goes through JSON text and back to get a separate tree, so that pruning and counting leave the
// player's record untouched. Without a record or readable counts the result is an empty
// dictionary, never null.
EngineDictionary* CopyOfPurchaseCounts() {
    const TWUserData* record = TWGame::GetUserData();
    const std::string text =
        velisto::VLSJSONParser::GetJsonString(tree::Dictionary(record ? record->getParameters() : nullptr, kSaleData));
    EngineDictionary* copy = tree::Dictionary(velisto::VLSJSONParser::ParseData(text));
    return copy ? copy : EngineDictionary::Create();
}

// Counts are kept as text values, so the number is read, raised and wrapped as a string again.
void AddOne(EngineDictionary& entry, const std::string& key) {
    entry.Set(key, velisto::VLSString::createWithInt(tree::Int(&entry, key) + 1));
}

std::string AnalyticsPrice(const std::string& productId) {
    const TWCoinPackageVO* product = TWInAppManager::GetInstance()->GetInAppVOWithOutPackName(productId);
    return product ? product->analyticsPrice : std::string();
}

} // namespace

// Gives the suffix that is joined to a sale's analytics name: "spring" with a price of "0.99"
// becomes "spring099". An unknown product gives no suffix, which leaves the name as it is.
std::string TWSalesManager::GetPriceDigits(const std::string& productId) {
    const std::string price = AnalyticsPrice(productId);
    if (price.empty()) return {};
    // Through a float, as the analytics have always had it: "10.00" gives 10 and "0.99" gives 099.
    std::string digits = velisto::NumberToString(velisto::StringToNumber<float>(price));
    std::erase(digits, '.');
    return digits;
}

std::string TWSalesManager::GetEventCounter() { return std::to_string(eventTracker->GetCounter()); }

bool TWSalesManager::GetActiveStatusOfSale(const std::string& saleId, const std::string& eventId) const {
    for (const EngineDictionary* sales : {taggedSales.Get(), purchaseCartSales.Get()}) {
        for (const TWSalesVO* sale : tree::Each<TWSalesVO>(sales)) {
            if (sale->saleId == saleId && sale->eventId == eventId) return true;
        }
    }
    return false;
}

// Builds the joined key of each current sale and compares that, so the format here must stay the
// same as the one GetBlobSavingDictionary writes.
bool TWSalesManager::IsCurrentSaleKey(const std::string& key) const {
    for (const EngineDictionary* sales : {taggedSales.Get(), purchaseCartSales.Get()}) {
        for (const TWSalesVO* sale : tree::Each<TWSalesVO>(sales)) {
            if (sale->saleId + "_" + sale->eventId == key) return true;
        }
    }
    return false;
}

// Returns the counts as they stand after this purchase. For sale "s1", event "e7" and offer "o3",
// a first purchase gives "s1_e7" the entry count 1, o3 1; a second one with offer "o4" makes it
// count 2, o3 1, o4 1.
EngineDictionary* TWSalesManager::GetBlobSavingDictionary(const std::string& saleId, const std::string& eventId,
                                                          const std::string& offerId) {
    EngineDictionary* counts = CopyOfPurchaseCounts();
    // The whole key is compared: a sale id may itself hold "_".
    std::vector<std::string> stale;
    // Stale keys are gathered first and removed after the loop, so the dictionary does not change
    // while its keys are walked.
    for (const std::string& key : counts->Keys()) {
        if (!IsCurrentSaleKey(key)) stale.push_back(key);
    }
    // Pruning comes before counting, so the key of this purchase is in the result even if its sale
    // is no longer current. Its earlier counts are gone in that case and it starts again at 1.
    counts->RemoveEach(stale);
    const std::string key = saleId + "_" + eventId;
    EngineDictionary* entry = tree::Dictionary(counts, key);
    if (!entry) {
        entry = EngineDictionary::Create();
        counts->Set(key, entry);
    }
    AddOne(*entry, "count");
    AddOne(*entry, offerId);
    return counts;
}

// PushSaleToCart sets the flag read here. A pack without it belongs to the sale it was shown in; a
// flagged one gives the tagged sale, or null if there is none now, so callers must check the
// result.
TWSalesVO* TWSalesManager::SaleOfPack(TWSalesVO* sale, EngineDictionary* pack) const {
    if (!tree::Bool(pack, "salePushed")) return sale;
    return GetTaggedSale(TWSalesVO::Tag::SALE);
}

// Shared by Purchase and UpdateInappManagerWithSubscriptionPack, which both turn the result into
// JSON text. The counts inside already include the purchase that is about to be made, while the
// player's record still holds the old ones.
EngineDictionary* TWSalesManager::MakePurchaseBlob(TWSalesVO& sale, const std::string& offerId,
                                                   const std::string& productId) {
    const auto text = [](const std::string& value) { return velisto::VLSString::createWithString(value); };
    EngineDictionary* blob = EngineDictionary::Create();
    blob->Set("analyticsName", text(sale.analyticsName));
    blob->Set("packId", text(offerId));
    blob->Set("inappId", text(productId));
    blob->Set("saleId", text(sale.saleId));
    blob->Set("eventId", text(sale.eventId));
    blob->Set("tier", text(sale.monetizationCategory));
    blob->Set(kSaleData, GetBlobSavingDictionary(sale.saleId, sale.eventId, offerId));
    blob->Set("sessionId", text(TarnwickAnalyticsManager::GetInstance()->GetInhouseSessionId()));
    blob->Set("counter", text(GetEventCounter()));
    blob->Set("tag", text(sale.tag));
    blob->Set("type", text(sale.type));
    return blob;
}

void TWSalesManager::Purchase(TWSalesVO* sale, int packIndex, const std::string& initiatedFrom,
                              TWSalePurchaseDelegate* delegate) {
    // Replaces any earlier delegate, and does so before the checks below, so it stays registered
    // even when nothing is bought.
    salePurchaseDelegate = delegate;
    // Keeps the shown sale, and the pack that was read from it, alive to the end of the method
    // even if a call below drops the sale from the manager.
    Ref<TWSalesVO> shown = sale;
    EngineDictionary* pack = sale ? sale->GetPackData(packIndex) : nullptr;
    // A pack pushed into a cart counts for the tagged sale, which may have gone since.
    Ref<TWSalesVO> counted = SaleOfPack(sale, pack);
    // Nothing is tracked or bought when the index has no pack or when the sale of a pushed pack
    // has gone.
    if (!pack || !counted) return;
    const std::string offerId = tree::Text(pack, "offerId");
    const std::string productId = tree::Text(pack, "inAppPack");
    eventTracker->TrackClick(counted->analyticsName, counted->saleId, counted->eventId, offerId,
                             AnalyticsPrice(productId), counted->monetizationCategory);
    EngineDictionary* blob = MakePurchaseBlob(*counted, offerId, productId);
    TWInAppManager::GetInstance()->BuyProductWithSale(
        productId, offerId, counted->analyticsName + GetPriceDigits(productId), initiatedFrom, tree::Text(pack, "coin"),
        velisto::VLSJSONParser::GetJsonString(blob), counted->getIsShowingOOCPurchaseCart());
    if (counted->type == "powerup") {
        const whitelabel::WLUserData& record = whitelabel::PlayerRecord();
        TarnwickAnalyticsManager::GetInstance()->TrackAnalyticsEvent(
            "user_info", "powerup_balance", "purchase_initiate", record.GetPowerBalanceAnalyticsList(), "", "",
            std::to_string(record.GetPrimaryCurrency()), std::to_string(record.GetXp()),
            std::to_string(record.GetSecondaryCurrency()), TrackingTarget::All);
    }
    TWGame::GetInstance()->HandleEvent("PURCHASE_INITIATED");
}

// Starts the wait for the refreshed record. The spinner stays up until RefreshHUDAfterServerSave
// runs, and the payload is queued for it rather than announced at once.
void TWSalesManager::SalePurchased(EngineDictionary* payload) {
    whitelabel::GameDelegate().ShowLoadSpinner(kValidateSpinner);
    SaveLocal();
    InitManager();
    setLastPurchased(payload);
    purchasesToTell.emplace_back(payload);
    // Several purchases can arrive before one refresh. The flag lets only the first of them
    // register the observer, so the handler is not added twice.
    if (!refreshObserved) {
        velisto::Observe(TWUserDataManager::RefreshUserDataSucess, this, &TWSalesManager::RefreshHUDAfterServerSave);
        refreshObserved = true;
    }
    // Comes after the observer is in place, so a refresh that follows from this call cannot be
    // missed.
    TWPlatformEventManager::GetInstance()->FetchEventsFromServer();
}

void TWSalesManager::RefreshHUDAfterServerSave(EngineObject* /*object*/) {
    whitelabel::GameDelegate().HideLoadSpinner(kValidateSpinner);
    // The observer serves one refresh. It and the flag must be dropped together, or the next
    // SalePurchased would take itself as observed and its purchase would stay in the queue.
    velisto::StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
    refreshObserved = false;
    // Purchases answered together, as those that waited out a failing server are, all come before one refresh of
    // the record. Told by the last alone, one thanks stood for them all, and every booking but one was never thanked
    // or was taken as thanked with it: each is told with a thanks of its own, oldest first.
    const std::deque<Ref<EngineDictionary>> purchases = std::exchange(purchasesToTell, {});
    // The queue was emptied into a local one first, so a purchase that arrives while these are
    // announced waits for its own refresh and does not disturb the loop.
    for (const Ref<EngineDictionary>& purchase : purchases) {
        TWGame::GetInstance()->PurchaseSuccess(purchase);
        velisto::Post(TWSalesManagerRefreshSalePopup, purchase);
    }
    whitelabel::PlayerService().GetVIPRewardPoints(false, nullptr);
    UpdateMarketingAttributes();
    if (TWSalePurchaseDelegate* delegate = salePurchaseDelegate.Get()) {
        // Cleared before the call, so a delegate that starts another purchase from inside it keeps
        // its new registration.
        salePurchaseDelegate = nullptr;
        delegate->UpdateSalePurchaseStatus();
    }
}

void TWSalesManager::UpdateMarketingAttributes() {
    const TWMobileDefaultsVO* defaults = TWGame::GetMobileDefaults();
    if (!defaults) return;
    const EngineDictionary* parameters = TWGame::GetUserData()->getParameters();
    const float factor = tree::Float(parameters, "monetization_factor");
    // A whale is also a spender, whichever way the two thresholds lie. With thresholds of 5 and 1,
    // a factor of 3 gives a spender who is no whale.
    const bool whale = factor >= defaults->getWhaleSpender();
    const bool spender = whale || factor >= defaults->getSpnder();
    const TWVIPManager* vip = TWVIPManager::GetInstance();
    // Until the VIP manager is initialized, the tier stored in the player's record stands in for
    // its answer.
    const int tier = vip->getVipManagerInitialized() ? vip->GetCurrentVIPTier()
                                                     : tree::Int(tree::Dictionary(parameters, "vipData"), "tier");
    TWPlatformSDKManager* marketing = TWPlatformSDKManager::GetInstance();
    marketing->SetUserAttributes(spender, whale, tier);
    // Dividing by 0.2 multiplies by five: a factor of 3 is sent as a spend of 15. Players below
    // the spender threshold get no spend value.
    if (spender) marketing->SetUserAttributeSpend(factor / 0.2f);
}

// Puts a pending sale record for the subscription's first pack into the in-app manager's table,
// without tracking a click or starting a purchase. Does nothing if the sale, the pack or the table
// is absent.
void TWSalesManager::UpdateInappManagerWithSubscriptionPack() {
    TWSalesVO* subscription = GetTaggedSale(TWSalesVO::Tag::SUBSCRIPTION);
    EngineDictionary* pack = subscription ? subscription->GetPackData(0) : nullptr;
    EngineDictionary* saleRecords = TWInAppManager::GetInstance()->getSaleVOs();
    if (!pack || !saleRecords) return;
    const std::string offerId = tree::Text(pack, "offerId");
    const std::string productId = tree::Text(pack, "inAppPack");
    EngineDictionary* blob = MakePurchaseBlob(*subscription, offerId, productId);

    EngineDictionary* fields = EngineDictionary::Create();
    const auto text = [](const std::string& value) { return velisto::VLSString::createWithString(value); };
    fields->Set("productID", text(productId));
    // This field takes the offer id; the sale's own id travels inside the blob.
    fields->Set("saleID", text(offerId));
    fields->Set("analyticsName", text(subscription->analyticsName + GetPriceDigits(productId)));
    // Here the key holds the whole blob as text, and inside that blob the same key holds the
    // purchase counts.
    fields->Set(kSaleData, text(velisto::VLSJSONParser::GetJsonString(blob)));
    fields->Set("state", velisto::VLSString::createWithInt(kPendingSalePurchase));
    fields->Set("isOOC", velisto::VLSString::createWithBool(subscription->getIsShowingOOCPurchaseCart()));
    saleRecords->Set(productId, TWBasicVO::Build<TWSaleVO>(fields));
}

// Lets a delegate withdraw while a purchase is still waiting; the refresh then skips the delegate
// call and does the rest.
void TWSalesManager::RemovePurchaseDelegate() { salePurchaseDelegate = nullptr; }

} // namespace tarnwick
