#include "store/purchases/InGameCurrencyPurchaseManager.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "data/config/InGameItemsVO.h"
#include "data/player/TWUserData.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "foundation/NumberBox.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/rpc/JSONRPCClient.h"
#include "store/purchases/CoinPurchaseConfirmation.h"
#include "store/purchases/InGameCurrencyCartControllerDelegate.h"

#include <cstdio>
#include <random>

namespace velisto {
namespace {

constexpr const char* kMethod = "InGamePurchase.updatePowerUpsV1";
constexpr const char* kCoinSinkName = "powerup_with_coins";
constexpr const char* kConfirmationTag = "InGamePurchaseConfirmation";

} // namespace

std::string InGameCurrencyPurchaseManager::NewRequestId() {
    std::random_device source;
    std::string id;
    for (int word = 0; word < 4; ++word) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(source()));
        id += hex;
    }
    return id;
}

InGameCurrencyPurchaseManager* InGameCurrencyPurchaseManager::GetInstance() {
    static const Ref<InGameCurrencyPurchaseManager> instance = MakeRef<InGameCurrencyPurchaseManager>();
    return instance.Get();
}

void InGameCurrencyPurchaseManager::Init() {
    rewardSheets.clear();
    tarnwick::TWGameDataManager* gameData = tarnwick::TWGameDataManager::GetInstance();
    items = gameData ? gameData->GetVODictionary<InGameItemsVO>(kItemsSheet, "id") : EngineDictionary::Create();
}

InGameItemsVO* InGameCurrencyPurchaseManager::GetInGameItem(const std::string& id) {
    return tree::Object<InGameItemsVO>(items, id);
}

EngineObject* InGameCurrencyPurchaseManager::GetRewardRecord(const std::string& sheet, const std::string& id) {
    auto cached = rewardSheets.find(sheet);
    if (cached == rewardSheets.end()) {
        tarnwick::TWGameDelegate* game = tarnwick::TWGame::GetTWGameDelegate();
        cached = rewardSheets.emplace(sheet, game ? game->CreateVODictionary(sheet) : nullptr).first;
    }
    return tree::Child(cached->second, id);
}

bool InGameCurrencyPurchaseManager::IsPurchaseInFlight() const {
    return inFlight || (confirmation && confirmation->IsFirstFetchUnderWay());
}

void InGameCurrencyPurchaseManager::PurchaseItem(const std::string& itemId,
                                                 InGameCurrencyCartControllerDelegate* buyer) {
    if (inFlight) return engine::Log("[InGamePurchase] a purchase is under way already");
    delegate = buyer;
    // Whether the last one was paid is not known yet: the player is told so again rather than offered a second one.
    if (confirmation && confirmation->IsUnderWay()) return Fail(kBeingConfirmed);
    itemInFlight = GetInGameItem(itemId);
    if (!itemInFlight) return Fail("no such item");
    const tarnwick::TWUserData* record = tarnwick::TWGame::GetUserData();
    if (!record || record->GetPrimaryCurrency() < itemInFlight->sink_value) return Fail(kOutOfCoins);
    inFlight = true;
    requestId = NewRequestId();
    powerUpsBefore = record->GetUserPowerUpCount();
    // The server takes the price from the balance that it knows: every coin won before must be there first.
    tarnwick::TWUserDataManager& player = whitelabel::PlayerService();
    player.SaveOffsetUserData();
    if (!player.getOffsetServerCallInProgress()) return SendPurchase();
    Observe(tarnwick::TWUserDataManager::kDeltaSaveCompleted, this, &InGameCurrencyPurchaseManager::OnDeltaSaved);
}

void InGameCurrencyPurchaseManager::OnDeltaSaved() {
    if (whitelabel::PlayerService().getOffsetServerCallInProgress()) return;
    StopObserving(tarnwick::TWUserDataManager::kDeltaSaveCompleted, this);
    SendPurchase();
}

void InGameCurrencyPurchaseManager::SendPurchase() {
    JSONRPCClient::CallServerMethodWithParams({this, &InGameCurrencyPurchaseManager::PurchaseAnswered},
                                              {this, &InGameCurrencyPurchaseManager::PurchaseNotAnswered}, kMethod,
                                              {whitelabel::PlayerKey(), itemInFlight->id, requestId});
}

void InGameCurrencyPurchaseManager::PurchaseAnswered(EngineDictionary* reply) {
    inFlight = false;
    const std::string error = tree::Text(reply, "error");
    if (!error.empty() || !tree::Has(reply, "powerUps_")) return Fail(error.empty() ? "malformed" : error);
    whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    // The server has taken the price: the display and the baseline follow, and no save sends it again.
    record.AddCoinOffsetForDisplay(-itemInFlight->sink_value);
    record.UpdateAndSyncLocalPowerUps(tree::Dictionary(reply, "powerUps_"));
    whitelabel::Casino().AddPrimaryCurrency(0);
    whitelabel::Casino().TriggerMachineEventCoinSink(kCoinSinkName, itemInFlight->sink_value, itemInFlight->analyticsID,
                                                     "");
    if (InGameCurrencyCartControllerDelegate* buyer = delegate.Get()) buyer->InGamePurchaseSuccess(reply);
}

void InGameCurrencyPurchaseManager::PurchaseNotAnswered() {
    inFlight = false;
    // The server may have taken the price and given the items. Told as a failure, the purchase would read "you have
    // not been charged" while the coins were gone: it is no refusal till the record has told. The cart waits for the
    // record's first fetch as for the answer; one that fails tells the player that it is being confirmed.
    if (!confirmation)
        confirmation = MakeRef<tarnwick::CoinPurchaseConfirmation>(
            kConfirmationTag, Callback(this, &InGameCurrencyPurchaseManager::Settled),
            Callback(this, [this] { Fail(kBeingConfirmed); }));
    confirmation->Start(powerUpsBefore);
}

void InGameCurrencyPurchaseManager::Settled(NumberBox<int>* added) {
    const int count = added ? added->getValue() : 0;
    if (count <= 0) return Fail("not_booked");
    // The record holds the price taken and the items given: only the reports and the player's thanks are left.
    whitelabel::Casino().TriggerMachineEventCoinSink(kCoinSinkName, itemInFlight->sink_value, itemInFlight->analyticsID,
                                                     "");
    if (InGameCurrencyCartControllerDelegate* buyer = delegate.Get())
        buyer->InGamePurchaseSuccess(tree::MakeDictionary({{"id", itemInFlight->id}, {"count", count}}));
}

void InGameCurrencyPurchaseManager::Fail(const std::string& error) {
    // A cart that hears of the shortage answers it itself, with the coin store or the disabled notice: telling the
    // game as well would start the out-of-coins moment twice.
    if (InGameCurrencyCartControllerDelegate* buyer = delegate.Get())
        return buyer->InGamePurchaseFailed(tree::MakeDictionary({{"error", error}}));
    auto* game = tarnwick::TWGame::GetCustomeGameDelegate<whitelabel::WLGameDelegate>();
    if (error == kOutOfCoins && game) game->UserLowOnCoins(true, 0);
}

} // namespace velisto
