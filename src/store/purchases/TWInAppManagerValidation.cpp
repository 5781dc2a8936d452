// The purchase manager's side of the server: each purchase that the store reported is validated once, and what the
// server's answer needs to survive a kill is on file before the purchase is opened. A booking stays on file from its
// answer until the player has closed its thanks and the card of the VIP tier that it reached.

#include "casino/CasinoAccess.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/player/WLUserData.h"
#include "engine/base/Log.h"
#include "features/loyalty/TarnwickRewardsClubManager.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/NumberBox.h"
#include "foundation/SavedDocuments.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/AnalyticsVocabulary.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/purchases/CallsGetThrough.h"
#include "store/purchases/InAppHelper.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/purchases/TWInAppManager.h"
#include "store/purchases/TWSaleVO.h"
#include "store/screens/PurchaseSuccessPopup.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>

namespace tarnwick {
namespace {

using velisto::VLSFileSaverAdapter;
using velisto::VLSJSONParser;

constexpr const char* kValidate = "InappPurchaseV2.validate";
constexpr const char* kValidateSale = "InappPurchaseV2.validateSale";
constexpr const char* kSuccess = "success";
constexpr const char* kOwnerKey = "playerKey";
/// Where the purchase was started, which the server is told: the daily bonus's pack bought there owes a spin too.
constexpr const char* kSourceKey = "source";
constexpr const char* kSaleKey = "sale";
constexpr const char* kDoubleOrNothingPack = "donpack";
constexpr const char* kBundleBought = "LTEventManagerEvents::ItemPurchasedSuccess";
/// The VIP tier when the purchase was started, on file with its owner.
constexpr const char* kTierKey = "vipTier";
/// Of the file: the bookings that the player has not been told of, oldest first, each {"playerKey", "packId",
/// "token", "booking", "asSale", "vipTier"} and, once its thanks has been closed, "thanked". No pack has this id.
constexpr const char* kUntoldKey = "untoldBookings";
/// Of an untold booking: its thanks has been closed, and only the VIP tier it reached is left to tell.
constexpr const char* kThankedKey = "thanked";

const char* PlatformName(int platform) {
    static constexpr const char* kNames[] = {"ios", "android", "amazon"};
    return kNames[platform >= 0 && platform < 3 ? platform : 1];
}

/// The store's own order id, which the receipt carries; the token when it has none.
std::string OrderIdOf(const TWInAppManager::StorePurchase& purchase) {
    const std::string orderId = tree::Text(VLSJSONParser::ParseData(purchase.receipt), "orderId");
    return orderId.empty() ? purchase.token : orderId;
}

/// What every validation carries: the store's purchase as the store reported it, and where it was started.
EngineDictionary* ValidationRequest(const TWInAppManager::StorePurchase& purchase, int platform,
                                    const std::string& source) {
    return tree::MakeDictionary(
        {{"platform", PlatformName(platform)},
         {kSourceKey, source},
         {"productId", purchase.productId},
         {"orderId", OrderIdOf(purchase)},
         {"token", purchase.token},
         {"receipt", purchase.receipt},
         {"signature", purchase.signature},
         {"adjustS2SEnabled", TarnwickAnalyticsManager::GetInstance()->GetAdjustS2SEnabledStatus()}});
}

bool HasBundle(const TWCoinPackageVO& pack) { return pack.bundle && !pack.bundle->IsEmpty(); }

std::string PackPrefixRemoved(const std::string& productId, const std::string& prefix) {
    return productId.starts_with(prefix) ? productId.substr(prefix.size()) : productId;
}

/// The attribution events of a player's first and third purchase; the count is that before this one.
void ReportToAttribution(const EngineDictionary* data) {
    const auto* record = whitelabel::PlayerRecordIfAny();
    if (!record || tree::Bool(data, "alreadyApplied")) return;
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    if (record->monetizationCount == 0) {
        if (!tree::Bool(data, "isSandbox")) analytics.TrackAdjustEvent(AnalyticsVocabulary::kAdjustFTD);
        analytics.TrackAdjustEvent(AnalyticsVocabulary::kAdjustEvent5);
    } else if (record->monetizationCount == 2) {
        analytics.TrackAdjustEvent(AnalyticsVocabulary::kAdjustEvent6);
    }
}

} // namespace

void TWInAppManager::ValidatePendingTransaction() {
    if (validating || TellUntoldBooking()) return;
    const std::string& player = whitelabel::PlayerKey();
    for (auto waiting = unvalidated.begin(); waiting != unvalidated.end(); ++waiting) {
        // Bought by another player of this device: it waits until that player plays again.
        const std::string owner = OwnerOf(PackPrefixRemoved(waiting->productId, packagePrefix));
        if (!owner.empty() && owner != player) continue;
        const StorePurchase purchase = *waiting;
        unvalidated.erase(waiting);
        return Validate(purchase);
    }
}

void TWInAppManager::Validate(const StorePurchase& purchase) {
    const std::string packId = PackPrefixRemoved(purchase.productId, packagePrefix);
    TWCoinPackageVO* pack = GetInAppVOWithOutPackName(packId);
    if (!pack) {
        engine::Log("[InApp] no pack is sold as %s", purchase.productId.c_str());
        refused.insert(purchase.token);
        return ValidatePendingTransaction();
    }
    validating = true;
    inValidation = purchase;
    validationWaitedFor = purchaseUnderWay && purchase.token == tokenBoughtNow;
    validatedPack = pack;
    // The success and failure handlers of the app read the pack of the purchase that ended; while the player buys
    // another, the current pack stays that one, which its store's answer and its screens are matched against.
    if (!purchaseUnderWay || validationWaitedFor) currentInAppVO = pack;
    TWSaleVO* sale = tree::Object<TWSaleVO>(saleVOs, packId);
    if (sale && sale->state == TWSaleVO::kStateOpen) return ValidateSalePurchase(purchase, pack, sale);
    ValidatePurchase(purchase, pack);
}

void TWInAppManager::ValidatePurchase(const StorePurchase& purchase, TWCoinPackageVO* pack) {
    EngineDictionary* request = ValidationRequest(purchase, platform, SourceOfPurchase(pack->id));
    if (HasBundle(*pack)) {
        tree::Set(request, "bundle", pack->bundle);
        tree::Set(request, "tier", "tier" + std::to_string(TarnwickRewardsClubManager::GetInstance()->GetTier()));
    }
    SendValidation(kValidate, purchase, *pack, request, false);
}

void TWInAppManager::ValidateSalePurchase(const StorePurchase& purchase, TWCoinPackageVO* pack, TWSaleVO* sale) {
    EngineDictionary* request = ValidationRequest(purchase, platform, SourceOfPurchase(pack->id));
    tree::Set(request, "saleID", sale->saleID);
    tree::Set(request, "saleData", sale->saleData);
    SendValidation(kValidateSale, purchase, *pack, request, sale->isOOC);
}

void TWInAppManager::SendValidation(const char* method, const StorePurchase& purchase, const TWCoinPackageVO& pack,
                                    const EngineDictionary* request, bool isOOC) {
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackPurchaseValidationStart(
        pack.category, pack.analyticsName, pack.analyticsPrice, OrderIdOf(purchase), balances.coins, balances.xp,
        balances.other, pack.purchaseInitiatedFrom, isOOC);
    // One key per token, so that a call left over from before a reload never swallows this one.
    velisto::JSONRPCClient::CallServerMethodWithParams(
        {this, &TWInAppManager::ValidationAnswered}, {this, &TWInAppManager::ValidationNotReached},
        std::string(method) + "|" + purchase.token,
        {whitelabel::PlayerKey(), VLSJSONParser::GetEscapedJsonString(request)});
}

void TWInAppManager::ValidationAnswered(EngineDictionary* reply) {
    EngineDictionary* data = tree::Dictionary(reply, "data");
    if (tree::Text(reply, "status") != kSuccess || !data) return ValidationRefused(tree::Text(reply, "error"));
    if (tree::Has(data, "monetizationFactor"))
        TarnwickAnalyticsManager::GetInstance()->SetMonetizationFactor(tree::Float(data, "monetizationFactor"));
    const std::string packId = validatedPack->id;
    TWSaleVO* sale = tree::Object<TWSaleVO>(saleVOs, packId);
    const bool asSale = sale && sale->state == TWSaleVO::kStateOpen;
    validatedPack->setResultBundle(data);
    if (boughtThisRun.contains(inValidation.token)) bookedSinceStart.emplace_back(data);

    const bool consume = !validatedPack->isNonConsumable && !tree::Has(data, "subscriptionArray");
    // Once the store has finished the purchase, nothing brings it back at the next start: a game closed before the
    // player is told would leave it paid without a word.
    KeepUntold(packId, data, asSale);
    velisto::InAppHelper::GetInstance()->Finish(inValidation.token, consume);
    CloseSale(packId);
    ForgetPurchase(packId);
    ReportSuccess(data, asSale && sale->isOOC);
    // Booked with no screen of its purchase waiting, as a purchase found unfinished at a start is, the HUD still shows
    // the balance from before it until the record comes.
    if (!validationWaitedFor && !asSale) bookedOutOfSight = true;

    FinishValidation(true);
    beingTold.insert(inValidation.token);
    PostBooking(validatedPack, data, asSale, inValidation.token);
    ValidatePendingTransaction();
}

bool TWInAppManager::BookedSinceStart(const EngineDictionary* booking) const {
    return booking && std::any_of(bookedSinceStart.begin(), bookedSinceStart.end(),
                                  [booking](const Ref<EngineDictionary>& booked) { return booked.Get() == booking; });
}

bool TWInAppManager::ToldAgain(const EngineDictionary* booking) const {
    return booking && std::any_of(toldAgain.begin(), toldAgain.end(),
                                  [booking](const Ref<EngineDictionary>& told) { return told.Get() == booking; });
}

void TWInAppManager::PostBooking(TWCoinPackageVO* pack, EngineDictionary* booking, bool asSale,
                                 const std::string& token) {
    velisto::Post(TWInAppEvents::PurchaseConfirmationEnded, pack);
    velisto::Post(TWInAppEvents::PurchaseValidatingCompleted, pack);
    if (asSale) {
        velisto::Post(TWInAppEvents::SalePurchaseSuccess, booking);
    } else {
        // The booking goes with it, as a sale's does, so that the success popup tells what the pack added: a pack
        // bought outside the store's sales (SPIN AGAIN's) or revalidated at a start would otherwise be told nowhere.
        // The double-or-nothing pack is told by its game, without one.
        const bool doubleOrNothing = velisto::VLSString::containsString(pack->id, kDoubleOrNothingPack);
        if (doubleOrNothing) postedWithoutBooking.push_back(token);
        velisto::Post(TWInAppEvents::NormalPurchaseSuccess, doubleOrNothing ? nullptr : booking);
    }
    AskForFreshRecord(true);
}

void TWInAppManager::KeepUntold(const std::string& packId, EngineDictionary* booking, bool asSale) {
    // The tier from before the purchase, which a later start compares its own with to announce the one it reached.
    const EngineDictionary* owner = tree::Dictionary(localData, packId);
    const int tier =
        tree::Has(owner, kTierKey) ? tree::Int(owner, kTierKey) : TWVIPManager::GetInstance()->GetCurrentVIPTier();
    EngineArray* untold = tree::Array(localData, kUntoldKey);
    if (!untold) {
        localData->Set(kUntoldKey, EngineArray::Create());
        untold = tree::Array(localData, kUntoldKey);
    }
    untold->Add(tree::MakeDictionary({{kOwnerKey, whitelabel::PlayerKey()},
                                      {"packId", packId},
                                      {"token", inValidation.token},
                                      {"booking", booking},
                                      {"asSale", asSale},
                                      {kTierKey, tier}}));
    SaveLocalData();
}

bool TWInAppManager::TellUntoldBooking() {
    TellAgainThanksGoneUnclosed();
    TellTiersLeftUntold();
    const std::string& player = whitelabel::PlayerKey();
    for (EngineDictionary* entry : tree::Each<EngineDictionary>(tree::Array(localData, kUntoldKey))) {
        const std::string token = tree::Text(entry, "token");
        // Another player's waits until that player plays again.
        if (beingTold.contains(token) || tree::Text(entry, kOwnerKey) != player || tree::Bool(entry, kThankedKey))
            continue;
        TWCoinPackageVO* pack = GetInAppVOWithOutPackName(tree::Text(entry, "packId"));
        EngineDictionary* booking = tree::Dictionary(entry, "booking");
        if (!pack || !booking) continue;
        engine::Log("[InApp] telling the booking of %s that a closed game left untold", pack->id.c_str());
        beingTold.insert(token);
        toldAgain.emplace_back(booking);
        pack->setResultBundle(booking);
        validatedPack = pack;
        if (!purchaseUnderWay) currentInAppVO = pack;
        bookedOutOfSight = true;
        PostBooking(pack, booking, tree::Bool(entry, "asSale"), token);
        return true;
    }
    return false;
}

void TWInAppManager::TellTiersLeftUntold() {
    // The tier that a booking thanked in an earlier run reached, once this run knows the player's own.
    const TWVIPManager& vip = *TWVIPManager::GetInstance();
    if (!vip.getVipManagerInitialized() || vip.HasPointsOnTheirWay()) return;
    const std::string& player = whitelabel::PlayerKey();
    const Ref<EngineArray> left = EngineArray::Create();
    int tierBefore = -1;
    bool dropped = false;
    for (EngineDictionary* entry : tree::Each<EngineDictionary>(tree::Array(localData, kUntoldKey))) {
        const std::string token = tree::Text(entry, "token");
        const bool waiting =
            !beingTold.contains(token) && tree::Text(entry, kOwnerKey) == player && tree::Bool(entry, kThankedKey);
        if (waiting && vip.GetCurrentVIPTier() <= tree::Int(entry, kTierKey)) {
            dropped = true;
            continue;
        }
        left->Add(entry);
        if (!waiting) continue;
        beingTold.insert(token);
        const int before = tree::Int(entry, kTierKey);
        tierBefore = tierBefore < 0 ? before : std::min(tierBefore, before);
    }
    if (dropped) KeepUntoldEntries(left);
    if (tierBefore >= 0) AnnounceTierReachedSincePurchase(tierBefore);
}

void TWInAppManager::TellAgainThanksGoneUnclosed() {
    // A thanks may leave the screen without the player's closing it, as a reload takes every screen away. Its bookings
    // then counted as being told for the rest of the run, and were handed on with the next purchase to that one's
    // thanks, which tells that purchase alone: they were taken as thanked at its close, never told. They are told
    // again now, each with a thanks of its own.
    for (const AwaitedThanks& awaited : awaitedThanks) {
        if (awaited.thanks) continue;
        for (const std::string& token : awaited.tokens) beingTold.erase(token);
    }
    std::erase_if(awaitedThanks, [](const AwaitedThanks& awaited) { return !awaited.thanks; });
}

std::string TWInAppManager::TokenHandedOn(const EngineObject* told) {
    const auto waiting = [this](const std::string& token) {
        return beingTold.contains(token) && !IsThanked(token) && !AwaitsThanks(token);
    };
    if (!told) {
        while (!postedWithoutBooking.empty()) {
            const std::string token = std::move(postedWithoutBooking.front());
            postedWithoutBooking.pop_front();
            if (waiting(token)) return token;
        }
        return {};
    }
    for (const EngineDictionary* entry : tree::Each<EngineDictionary>(tree::Array(localData, kUntoldKey))) {
        const std::string token = tree::Text(entry, "token");
        if (tree::Dictionary(entry, "booking") == told && waiting(token)) return token;
    }
    return {};
}

void TWInAppManager::BookingHandedOn(EngineObject* told) {
    TellAgainThanksGoneUnclosed();
    // The game has queued the thanks for what is being told. Counted as told from here, a booking whose game was
    // killed before the player had seen its thanks was paid and never thanked, nor its new VIP tier told: it is told
    // once the player has closed the thanks. Without a thanks to close, as for a purchase that the game tells in no
    // popup, it counts as thanked now.
    // Every booking being told used to go with the newest thanks: bookings answered together, as after an outage,
    // were all taken as thanked when that one thanks was closed, or left waiting behind it. Each thanks now stands for
    // the one booking that it was queued for, and closing it tells that one alone.
    const std::string token = TokenHandedOn(told);
    if (token.empty()) return;
    TWPopupScreen* thanks = nullptr;
    for (TWPopupScreen* popup : TWPopupManager::GetInstance()->GetPopups()) {
        const auto* shown = dynamic_cast<sunnyCove::PurchaseSuccessPopup*>(popup);
        const bool awaited = std::any_of(awaitedThanks.begin(), awaitedThanks.end(),
                                         [popup](const AwaitedThanks& each) { return each.thanks.Get() == popup; });
        if (!shown || awaited || shown->Booking() != told || shown->IsPowerUpStorePurchase()) continue;
        thanks = popup;
        break;
    }
    if (thanks) {
        awaitedThanks.push_back({thanks, {token}});
    } else {
        MarkThanked({token});
    }
    ValidatePendingTransaction();
}

void TWInAppManager::ThanksSeen(EngineObject* thanks) {
    const auto* closed = dynamic_cast<TWPopupScreen*>(thanks);
    const auto awaited = std::find_if(awaitedThanks.begin(), awaitedThanks.end(),
                                      [closed](const AwaitedThanks& each) { return each.thanks.Get() == closed; });
    if (!closed || awaited == awaitedThanks.end()) return;
    const std::vector<std::string> tokens = std::move(awaited->tokens);
    awaitedThanks.erase(awaited);
    MarkThanked(tokens);
}

void TWInAppManager::MarkThanked(const std::vector<std::string>& tokens) {
    const int tier = TWVIPManager::GetInstance()->GetCurrentVIPTier();
    const Ref<EngineArray> left = EngineArray::Create();
    int tierBefore = -1;
    for (EngineDictionary* entry : tree::Each<EngineDictionary>(tree::Array(localData, kUntoldKey))) {
        const std::string token = tree::Text(entry, "token");
        if (std::find(tokens.begin(), tokens.end(), token) == tokens.end()) {
            left->Add(entry);
            continue;
        }
        engine::Log("[InApp] the player has been thanked for the booking of store token %s", token.c_str());
        const int before = tree::Int(entry, kTierKey);
        if (tierTold.contains(token) || tier <= before) {
            beingTold.erase(token);
            continue;
        }
        // The tier that it reached is told by a card of its own, which a kill may cut off as well.
        tree::Set(entry, kThankedKey, true);
        left->Add(entry);
        // The VIP manager announces a tier that it sees rise; a purchase bought in an earlier run raised it before
        // this run's start, which began at the tier reached.
        if (!boughtThisRun.contains(token)) tierBefore = tierBefore < 0 ? before : std::min(tierBefore, before);
    }
    KeepUntoldEntries(left);
    if (tierBefore >= 0) AnnounceTierReachedSincePurchase(tierBefore);
}

void TWInAppManager::TierTold() {
    tierTold.insert(beingTold.begin(), beingTold.end());
    const Ref<EngineArray> left = EngineArray::Create();
    bool told = false;
    for (EngineDictionary* entry : tree::Each<EngineDictionary>(tree::Array(localData, kUntoldKey))) {
        const std::string token = tree::Text(entry, "token");
        if (beingTold.contains(token) && tree::Bool(entry, kThankedKey)) {
            engine::Log("[InApp] the VIP tier that store token %s reached has been told", token.c_str());
            beingTold.erase(token);
            told = true;
        } else {
            left->Add(entry);
        }
    }
    if (told) KeepUntoldEntries(left);
}

bool TWInAppManager::IsThanked(const std::string& token) const {
    for (const EngineDictionary* entry : tree::Each<EngineDictionary>(tree::Array(localData, kUntoldKey)))
        if (tree::Text(entry, "token") == token) return tree::Bool(entry, kThankedKey);
    return false;
}

bool TWInAppManager::AwaitsThanks(const std::string& token) const {
    return std::any_of(awaitedThanks.begin(), awaitedThanks.end(), [&token](const AwaitedThanks& awaited) {
        return awaited.thanks && std::find(awaited.tokens.begin(), awaited.tokens.end(), token) != awaited.tokens.end();
    });
}

void TWInAppManager::KeepUntoldEntries(EngineArray* entries) {
    if (entries->Count() == 0) {
        localData->Remove(kUntoldKey);
    } else {
        localData->Set(kUntoldKey, entries);
    }
    SaveLocalData();
}

void TWInAppManager::AnnounceTierReachedSincePurchase(int tierBefore) {
    const int tier = TWVIPManager::GetInstance()->GetCurrentVIPTier();
    if (tier > tierBefore) velisto::Post(TWVIPManager::kTierUpdated, NumberBox<int>::numberWithValue(tier));
}

void TWInAppManager::ReportSuccess(const EngineDictionary* data, bool isOOC) {
    const TWCoinPackageVO& pack = *validatedPack;
    const PlayerBalances balances = PlayerBalances::Current();
    // A free trial earns nothing, so no revenue goes out.
    TarnwickAnalyticsManager::GetInstance()->TrackPurchaseSuccess(
        pack.category, pack.analyticsName, tree::Text(data, "amount"), OrderIdOf(inValidation), pack.analyticsPrice,
        balances.coins, balances.xp, balances.other, "", pack.purchaseInitiatedFrom, isOOC,
        !tree::Bool(data, "isFreeTrial"));
    ReportToAttribution(data);
    if (HasBundle(pack) && !velisto::VLSString::containsString(pack.id, kDoubleOrNothingPack))
        velisto::Post(kBundleBought, validatedPack);
}

void TWInAppManager::ValidationRefused(const std::string& error) {
    engine::Log("[InApp] the server refused %s: %s", inValidation.productId.c_str(), error.c_str());
    refused.insert(inValidation.token);
    velisto::Post(TWInAppEvents::PurchaseConfirmationEnded, validatedPack);
    ReportFailure(error.empty() ? "refused" : error);
    FinishValidation(false);
    AskForFreshRecord(false);
    ValidatePendingTransaction();
}

void TWInAppManager::ValidationNotReached() {
    // The server may have booked it: it goes again as soon as calls get through, and the server answers that it was
    // applied. Till then the player hears that it is being confirmed.
    unvalidated.push_front(inValidation);
    if (!retry) retry = MakeRef<CallsGetThrough>(Callback(this, &TWInAppManager::ValidatePendingTransaction));
    retry->Arm();
    // The record fetched below then holds the pack's coins, but the screen that waited for the pack shows a failure
    // and counts nothing: the HUD would stay on the balance from before the purchase, short of the app's own and the
    // server's, for as long as the answer is lost (to the next start when it is lost every time). It is told the
    // balance once the record has come.
    bookedOutOfSight = true;
    ReportFailure("not_reached");
    FinishValidation(false);
    AskForFreshRecord(false);
}

void TWInAppManager::ReportFailure(const std::string& error) {
    const TWCoinPackageVO& pack = *validatedPack;
    const TWSaleVO* sale = tree::Object<TWSaleVO>(saleVOs, pack.id);
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackPurchaseFail(
        pack.category, pack.analyticsName, pack.analyticsPrice, "validation", balances.coins, balances.xp,
        balances.other, pack.purchaseInitiatedFrom, error, sale && sale->isOOC);
}

void TWInAppManager::FinishValidation(bool succeeded) {
    validating = false;
    const bool waitedFor = std::exchange(validationWaitedFor, false);
    if (waitedFor) HideSpinners();
    if (!succeeded && waitedFor) velisto::Post(TWInAppEvents::PurchaseValidatingFailed, validatedPack);
}

void TWInAppManager::AskForFreshRecord(bool afterSuccess) {
    lastValidationSucceeded = afterSuccess;
    // The server has booked the pack: the record it sends holds the coins, which the client never adds itself.
    whitelabel::PlayerService().UserDataRefreshServer(kRefreshTag, this);
}

void TWInAppManager::LoadLocalData() {
    using velisto::saved_documents::Shape;
    const Ref<EngineObject> saved = velisto::saved_documents::Read(kLocalDataFile, Shape::kDictionary);
    localData = MakeRef<EngineDictionary>();
    for (const auto& [packId, node] : tree::Entries(saved)) {
        if (packId == kUntoldKey && tree::Array(node.Get())) localData->Set(packId, node.Get());
        EngineDictionary* entry = tree::Dictionary(node.Get());
        if (!entry) continue;
        localData->Set(packId, entry);
        if (EngineDictionary* sale = tree::Dictionary(entry, kSaleKey))
            saleVOs->Set(packId, TWBasicVO::Build<TWSaleVO>(sale));
    }
}

void TWInAppManager::SaveLocalData() {
    for (const auto& [packId, node] : *localData) {
        auto* entry = dynamic_cast<EngineDictionary*>(node.Get());
        if (TWSaleVO* sale = tree::Object<TWSaleVO>(saleVOs, packId); entry && sale)
            entry->Set(kSaleKey, sale->GetAsDictionary());
    }
    VLSFileSaverAdapter::SaveFileContentToDocuments(kLocalDataFile, VLSJSONParser::GetEscapedJsonString(localData));
}

void TWInAppManager::RecordOwner(const std::string& packId, const std::string& source) {
    EngineDictionary* entry = tree::MakeDictionary({{kOwnerKey, whitelabel::PlayerKey()},
                                                    {kSourceKey, source},
                                                    {kTierKey, TWVIPManager::GetInstance()->GetCurrentVIPTier()}});
    localData->Set(packId, entry);
    SaveLocalData();
}

void TWInAppManager::CloseSale(const std::string& packId) {
    if (TWSaleVO* sale = tree::Object<TWSaleVO>(saleVOs, packId)) sale->SetStatus(TWSaleVO::kStateClosed);
}

void TWInAppManager::ForgetPurchase(const std::string& packId) {
    // A sale's record stays on file, closed; a pack's goes.
    if (EngineDictionary* entry = tree::Dictionary(localData, packId); entry && saleVOs->Contains(packId)) {
        entry->Remove(kOwnerKey);
        entry->Remove(kSourceKey);
        entry->Remove(kTierKey);
    } else {
        localData->Remove(packId);
    }
    SaveLocalData();
}

std::string TWInAppManager::SourceOfPurchase(const std::string& packId) const {
    return tree::Text(tree::Dictionary(localData, packId), kSourceKey);
}

std::string TWInAppManager::OwnerOf(const std::string& packId) const {
    return tree::Text(tree::Dictionary(localData, packId), kOwnerKey);
}

} // namespace tarnwick
