/*
 * Records the stages of a store purchase, from initiation through validation to success,
 * cancellation or failure, and forwards selected ones to partner SDKs. A success with
 * forwardRevenue set continues into TrackPurchaseToAdjustFlurryFacebook, which reports revenue
 * from the client only while adjustS2SEnabled is 0. Before a purchase is logged with the social
 * network, its transaction id is checked against a short list kept in the user defaults, and it is
 * added to that list afterwards. Prices arrive as text and are converted separately for each
 * receiver.
 */
#include "core/TWPlatformSDKManager.h"
#include "engine/base/Log.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/TWAdjustAdapter.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kTransactionIdsKey = "TWTransactionsIds";
// Bounds the stored list. A transaction that ten newer ones have pushed out is no longer
// recognised as a duplicate.
constexpr std::size_t kTransactionIdsKept = 10;
constexpr const char* kCurrency = "USD";

// Puts the out-of-coins case into the action name itself: category "coins" gives "purchase_coins",
// or "purchase_coins_ooc" when the player had run out.
std::string PurchaseAction(const std::string& category, bool outOfCoins) {
    return "purchase_" + category + (outOfCoins ? "_ooc" : "");
}

// Converts before scaling, so a price of "1.50" becomes the number 150. The partner SDK calls do
// not use this and get the unscaled price.
std::string Cents(const std::string& price) { return NumberToString(StringToNumber<float>(price) * 100); }

/// What follows the last point of a store product's name.
std::string ShortName(const std::string& pack) { return VLSString::getFileExtensionFromPath(pack); }

/// Oldest first.
std::vector<std::string> LoggedTransactionIds() {
    return tree::Texts(UserDefaults().getEngineObject(kTransactionIdsKey));
}

} // namespace

// The record leaves its sixth field empty to keep coins, xp and other in the seventh to ninth
// places, as in the other purchase records. The marketing event carries the same data by name and
// adds the current level.
void TarnwickAnalyticsManager::TrackPurchaseInitiated(Text value1, Text pack, Text coins, Text xp, Text other) {
    RecordWithStanding({"gui", purchase, initiate, value1, pack, "", coins, xp, other});
    TWPlatformSDKManager::GetInstance()->LogCustomEvent(
        "purchase_initiated",
        tree::MakeDictionary({{"pack_name", pack}, {"coins", coins}, {"xp", xp}, {"level", currentLevel}}));
}

void TarnwickAnalyticsManager::TrackCheckoutInitiated(Text pack, Text price) {
    // This step has no record of its own, so without the social SDK nothing is sent.
    if (!facebook) return;
    facebook->FbLogEvent(
        "fb_mobile_initiated_checkout", StringToNumber<double>(price),
        tree::MakeDictionary({{"fb_num_items", "1"}, {"fb_currency", kCurrency}, {"fb_content_id", pack}}));
}

void TarnwickAnalyticsManager::TrackPurchasePending(Text value1, Text pack, Text coins, Text xp, Text other) {
    RecordWithStanding({"gui", purchase_status, pending, value1, pack, "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackPurchaseValidationStart(Text category, Text pack, Text price, Text transactionId,
                                                            Text coins, Text xp, Text other, Text /*initiatedFrom*/,
                                                            bool outOfCoins) {
    RecordWithStanding({"economy", PurchaseAction(category, outOfCoins), "validation_start", transactionId, pack,
                        Cents(price), coins, xp, other});
}

// The transaction id is not part of this record; it is used only when revenue is forwarded. The
// record carries the shortened pack name, while the partners receive the full one.
void TarnwickAnalyticsManager::TrackPurchaseSuccess(Text category, Text pack, Text price, Text transactionId,
                                                    Text value, Text coins, Text xp, Text other, Text adjustToken,
                                                    Text initiatedFrom, bool outOfCoins, bool forwardRevenue) {
    RecordWithStanding({"economy", PurchaseAction(category, outOfCoins), "success", value, ShortName(pack),
                        Cents(price), coins, xp, other});
    if (forwardRevenue) {
        TrackPurchaseToAdjustFlurryFacebook(category, pack, price, transactionId, value, coins, xp, other, adjustToken,
                                            initiatedFrom);
    }
    // Runs whether or not revenue was forwarded, so the marketing SDK learns the last amount in
    // both cases.
    TWPlatformSDKManager::GetInstance()->SetLastPurchaseAmount(StringToNumber<float>(price));
}

void TarnwickAnalyticsManager::TrackPurchaseToAdjustFlurryFacebook(Text /*category*/, Text pack, Text price,
                                                                   Text transactionId, Text value, Text coins, Text xp,
                                                                   Text other, Text adjustToken,
                                                                   Text /*initiatedFrom*/) {
    // Any value other than 0 turns off the revenue calls to both partners here, but not the
    // analytics record below.
    const bool clientReportsRevenue = adjustS2SEnabled == 0;
    // The attribution SDK drops repeated transactions by itself; the social network does not.
    if (adjust && clientReportsRevenue) {
        adjust->TrackRevenueWithTransactionId(StringToNumber<float>(price), transactionId, adjustToken);
    }
    if (!facebook) return;

    // The id check stands first so that a duplicate is recorded even when the client does not
    // report revenue; swapping the operands would skip that record.
    const bool logPurchase = CheckTransactionId(transactionId) && clientReportsRevenue;
    if (logPurchase) facebook->FbLogPurchase(StringToNumber<double>(price), kCurrency, pack);
    RecordWithStanding({"economy", "fb_purchase_logged", "success", value, ShortName(pack), price, coins, xp, other});
    // Saved only after the purchase was logged. Storing the id earlier, or for a purchase that was
    // held back, would make a later attempt look like a duplicate.
    if (logPurchase) SaveTranactionId(transactionId);
}

void TarnwickAnalyticsManager::TrackPurchaseCancel(Text category, Text pack, Text price, Text coins, Text xp,
                                                   Text other, Text /*ignored*/, bool outOfCoins) {
    RecordWithStanding(
        {"economy", PurchaseAction(category, outOfCoins), "cancel", "", pack, Cents(price), coins, xp, other});
    TWPlatformSDKManager::GetInstance()->SetLastCancelledPurchaseInfo(pack, StringToNumber<float>(price));
}

void TarnwickAnalyticsManager::TrackPurchaseFail(Text category, Text pack, Text price, Text /*failureTag*/, Text coins,
                                                 Text xp, Text other, Text /*initiatedFrom*/, Text error,
                                                 bool outOfCoins) {
    RecordWithStanding(
        {"economy", PurchaseAction(category, outOfCoins), "fail", error, pack, Cents(price), coins, xp, other});
}

// Returns true only for a non-empty id that is not in the stored list. It is more than a query, as
// a duplicate also writes a log line and a sysops record. An empty id is refused without either.
bool TarnwickAnalyticsManager::CheckTransactionId(Text transactionId) {
    if (transactionId.empty()) return false;
    if (!FindTransactionId(transactionId)) return true;
    engine::Log("Skipping duplicate transaction ID '%s'", transactionId.c_str());
    Record({"sysops", "duplicate", "duplicate_transactionId", "duplicate_transactionId"});
    return false;
}

bool TarnwickAnalyticsManager::FindTransactionId(Text transactionId) const {
    const std::vector<std::string> ids = LoggedTransactionIds();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void TarnwickAnalyticsManager::SaveTranactionId(Text transactionId) {
    std::vector<std::string> ids = LoggedTransactionIds();
    // Removing the oldest entry first keeps the list at its limit: with ten ids stored, one goes
    // and the new one makes ten again.
    if (ids.size() >= kTransactionIdsKept) ids.erase(ids.begin());
    ids.push_back(transactionId);
    UserDefaults().setEngineObject(tree::MakeArray(ids), kTransactionIdsKey);
    UserDefaults().synchronize();
    engine::Log("Added transaction ID %s", transactionId.c_str());
}

} // namespace tarnwick
