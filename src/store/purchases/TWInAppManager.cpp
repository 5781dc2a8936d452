/*
 * Starts purchases of coin packs and answers questions about them; talking to the device's store
 * and having the server validate live in the same class's other methods. Initialize must run
 * first, because it sets the prefix that turns a pack id into the store's product id, and
 * LoadProducts then fills the pack list keyed by those ids. BuyProduct and BuyProductWithSale both
 * end in StartStorePurchase, and both turn away a pack that still waits for the server. After each
 * validation the player's record is fetched again, and UpdateUIAfterFetchingData refreshes the
 * screens from it.
 */
#include "store/purchases/TWInAppManager.h"

#include "casino/CasinoAccess.h"
#include "core/TWGameDelegate.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/config/TWLocalCurrencyVO.h"
#include "engine/base/Log.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/InAppHelper.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/purchases/TWSaleVO.h"

#include <algorithm>
#include <utility>

namespace tarnwick {
namespace {

constexpr const char* kPackSheet = "inAppPurchase";
constexpr const char* kNoSource = "not_set";
constexpr const char* kBuySpinner = "BuyProduct";
constexpr const char* kSaleSpinner = "BuyProductWithSale";
/// The lobby's locked rooms listen for it.
constexpr const char* kRoomBought = "MachinePurchaseSuccess";

// An empty source becomes "not_set", and a longer one is cut to its first 32 bytes: a source of 40
// characters loses its last 8.
std::string SourceOf(const std::string& source) {
    return source.empty() ? kNoSource : source.substr(0, TWInAppManager::kMaxSourceLength);
}

void ReportInitiated(const TWCoinPackageVO& pack) {
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    const PlayerBalances balances = PlayerBalances::Current();
    analytics.TrackPurchaseInitiated("", pack.analyticsName, balances.coins, balances.xp, balances.other);
    analytics.TrackCheckoutInitiated(pack.analyticsName, pack.analyticsPrice);
}

/// Whether a room of the lobby is sold as this pack.
bool IsRoomPack(const std::string& packId) {
    // The machine data is a tree of two levels, categories and then their machines, so a match in
    // any category will do.
    for (const EngineObject* category : tree::Children(TWMachineManager::GetInstance()->GetAllMachineData())) {
        for (const TWMachineVO* machine : tree::Each<TWMachineVO>(category)) {
            // The check for an empty id matters: rooms that are not sold have none, and an empty
            // packId would otherwise match the first of them.
            if (!machine->purchasePackId.empty() && machine->purchasePackId == packId) return true;
        }
    }
    return false;
}

// The holder is allocated once and not deleted, so the manager is not torn down among the other
// statics at exit. Purge empties the reference inside it, not the holder.
Ref<TWInAppManager>& InAppManagerInstance() {
    static auto* instance = new Ref<TWInAppManager>;
    return *instance;
}

} // namespace

TWInAppManager* TWInAppManager::GetInstance() {
    Ref<TWInAppManager>& instance = InAppManagerInstance();
    // Runs at the first call and again after a Purge. The fresh manager has no prefix, packs or
    // prices yet.
    if (!instance) instance = Ref<TWInAppManager>::Adopt(new TWInAppManager);
    return instance;
}

void TWInAppManager::Purge() { InAppManagerInstance() = nullptr; }

void TWInAppManager::Initialize(const std::string& packageName) {
    // The number is also the index into the platform names sent with a validation, so the two must
    // stay in step. Whatever is neither iOS nor Amazon counts as 1.
    switch (velisto::TWGenericUtils::GetApplicationPlatform()) {
    case velisto::kPlatformIOS: platform = 0; break;
    case velisto::kPlatformAmazon: platform = 2; break;
    default: platform = 1; break;
    }
    // The dot belongs to the prefix: with the package "com.game", GetPackage("pack5") gives
    // "com.game.pack5". Validation strips the same prefix to get the pack id back.
    packagePrefix = packageName + ".";
    velisto::JSONRPCClient::SetPackageName(packageName);
    ListenToStore();
    // Brings back the open sales and the owners of purchases, which validating a purchase left
    // over from an earlier run depends on.
    LoadLocalData();
}

int TWInAppManager::getPlatform() const { return platform; }

std::string TWInAppManager::GetPackage(const std::string& packId) const { return packagePrefix + packId; }

void TWInAppManager::LoadProducts() {
    TWGameDataManager* gameData = TWGameDataManager::GetInstance();
    if (gameData) LoadToInAppVOs(gameData->GetVOArray<TWCoinPackageVO>(kPackSheet));
    // A purchase that was with the server when the game reloaded will never hear back.
    validating = false;
    // Both flags are cleared before the query below: Queue skips the token that is still marked as
    // being with the server, and StartStorePurchase turns down every purchase while one is under
    // way.
    purchaseUnderWay = false;
    velisto::InAppHelper& store = *velisto::InAppHelper::GetInstance();
    store.LoadProducts(inAppVOs->Keys());
    // The restoring flag is not set here, so OnQueryDone ignores the end of this query and the
    // purchases found simply stay queued.
    store.QueryPurchases(false);
}

void TWInAppManager::LoadToInAppVOs(EngineArray* packages) {
    for (TWCoinPackageVO* pack : tree::Each<TWCoinPackageVO>(packages)) {
        if (!pack->id.empty()) inAppVOs->Set(GetPackage(pack->id), pack);
    }
    // Packs may be added after the store has sent its products, and get their prices here. Before
    // that, the call changes nothing.
    ReadPrices();
}

TWCoinPackageVO* TWInAppManager::GetInAppVOWithOutPackName(const std::string& productId) {
    // Takes the id without the prefix, whatever the parameter is called, and gives null when no
    // such pack is listed.
    return tree::Object<TWCoinPackageVO>(inAppVOs, GetPackage(productId));
}

std::string TWInAppManager::GetLocalPrice(const std::string& price) const {
    const auto found = localPrices.find(price);
    return found == localPrices.end() ? std::string() : found->second;
}

void TWInAppManager::RestorePurchases() {
    // Set before asking, since OnQueryDone reads it to tell the player's own request from the
    // query that LoadProducts makes.
    restoring = true;
    velisto::InAppHelper::GetInstance()->QueryPurchases(true);
}

void TWInAppManager::BuyProduct(TWCoinPackageVO* pack, const std::string& source) {
    if (!pack) return engine::Log("[InApp] no pack to buy");
    // With another purchase under way this is skipped on purpose: RefuseSecondPurchase replaces
    // the current pack, against which the store's answer to that purchase is matched.
    // StartStorePurchase then turns the new one down.
    if (!purchaseUnderWay && AwaitsConfirmation(pack->id)) return RefuseSecondPurchase(pack);
    pack->purchaseInitiatedFrom = SourceOf(source);
    ReportInitiated(*pack);
    // A sale of the pack that a kill left open must not make this purchase a sale's.
    if (!purchaseUnderWay) CloseSale(pack->id);
    StartStorePurchase(pack, kBuySpinner);
}

void TWInAppManager::BuyProductWithSale(const std::string& productId, const std::string& offerId,
                                        const std::string& analyticsName, const std::string& initiatedFrom,
                                        const std::string& /*coins*/, const std::string& saleBlob, bool isOOC) {
    TWCoinPackageVO* pack = GetInAppVOWithOutPackName(productId);
    if (!pack) return engine::Log("[InApp] the store sells no pack %s", productId.c_str());
    // The sale's record on file belongs to the purchase that waits: another sale would take its place.
    if (!purchaseUnderWay && AwaitsConfirmation(productId)) return RefuseSecondPurchase(pack);
    const Ref<TWSaleVO> sale = MakeRef<TWSaleVO>();
    sale->productID = productId;
    sale->saleID = offerId;
    sale->analyticsName = analyticsName;
    sale->saleData = saleBlob;
    sale->isOOC = isOOC;
    // The open state is what makes Validate send this purchase as a sale. It is closed once the
    // server books it, or when the store reports a cancel or a failure.
    sale->SetStatus(TWSaleVO::kStateOpen);
    // Has to come before StartStorePurchase, which saves the local file with the sale in it. A
    // purchase that is paid but cut off by a kill is then still validated as a sale in the next
    // run.
    saleVOs->Set(productId, sale);
    pack->purchaseInitiatedFrom = SourceOf(initiatedFrom);
    ReportInitiated(*pack);
    StartStorePurchase(pack, kSaleSpinner);
}

bool TWInAppManager::AwaitsConfirmation(const std::string& packId) const {
    const std::string productId = GetPackage(packId);
    // The purchase with the server has been taken out of the queue, so it needs a check of its
    // own.
    if (validating && inValidation.productId == productId) return true;
    return std::any_of(unvalidated.begin(), unvalidated.end(), [&](const StorePurchase& waiting) {
        // A refused token does not count, so the player can buy that pack again.
        return waiting.productId == productId && !refused.contains(waiting.token);
    });
}

void TWInAppManager::RefuseSecondPurchase(TWCoinPackageVO* pack) {
    engine::Log("[InApp] %s waits for the server's answer: it is not bought again", pack->id.c_str());
    currentInAppVO = pack;
    // The purchase's screen ends as for a purchase that went wrong, and the player is told that it is being confirmed.
    velisto::Post(TWInAppEvents::PurchaseValidatingFailed, pack);
    // Uses the occasion to send the waiting purchase again; if one is with the server already,
    // this does nothing.
    ValidatePendingTransaction();
}

void TWInAppManager::HideSpinners() {
    // Without a purchase under way, the tag is still that of an earlier spinner.
    if (!purchaseUnderWay) return;
    // Clearing the flag also ends the purchase for the manager: the next one may start from here
    // on.
    purchaseUnderWay = false;
    if (TWGameDelegate* game = TWGame::GetTWGameDelegate()) game->HideLoadSpinner(spinnerTag);
}

void TWInAppManager::UpdateUIAfterFetchingData(const std::string& tag, bool fetched, EngineDictionary*) {
    if (tag != kRefreshTag) return;
    // The HUD would show the balance from before the booking for as long as the player stays where it is.
    if (fetched && std::exchange(bookedOutOfSight, false)) {
        if (TWGenericHud* hud = whitelabel::GenericHud()) hud->RefreshHUD(true);
    }
    // A locked room opens only after a booked pack, and only when that pack is the one that sells
    // a room.
    if (!lastValidationSucceeded || !validatedPack || !IsRoomPack(validatedPack->id)) return;
    velisto::Post(kRoomBought, validatedPack);
}

} // namespace tarnwick
