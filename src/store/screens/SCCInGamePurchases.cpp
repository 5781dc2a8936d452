#include "store/screens/SCCInGamePurchases.h"

#include "casino/CasinoAccess.h"
#include "data/config/PowerUpPacksVO.h"
#include "data/player/TWUserData.h"
#include "data/player/WLUserData.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/InGameCurrencyPurchaseManager.h"
#include "store/screens/PurchaseFailedPopup.h"
#include "store/screens/PurchaseSuccessPopup.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;

namespace sunnyCove {
namespace {

constexpr const char* kRefused = "failed";

void ShowOverPopups(const Ref<TWPopupScreen>& popup) { TWPopupManager::GetInstance()->AddPopup(popup.Get(), true); }

} // namespace

SCCInGamePurchases* SCCInGamePurchases::GetInstance() {
    static const Ref<SCCInGamePurchases> instance = MakeRef<SCCInGamePurchases>();
    return instance.Get();
}

void SCCInGamePurchases::setSelectedPowerUp(PowerUpPacksVO* pack) {
    if (pack != selectedPowerUp.Get()) selectedPowerUp = pack;
}

void SCCInGamePurchases::PurchasePowerUp(PowerUpPacksVO* pack) {
    if (!pack) return;
    if (inFlight) return engine::Log("[PowerUps] a purchase is under way already");
    velisto::TWGenericUtils::GetInstance()->ShowLoader();
    setSelectedPowerUp(pack);
    requestId = velisto::InGameCurrencyPurchaseManager::NewRequestId();
    inFlight = true;
    // The server takes the price from the balance that it knows: every coin won before must be there first.
    TWUserDataManager& player = whitelabel::PlayerService();
    player.SaveOffsetUserData();
    if (!player.getOffsetServerCallInProgress()) return SendPurchase();
    velisto::Observe(TWUserDataManager::kDeltaSaveCompleted, this, &SCCInGamePurchases::OnDeltaSaved);
}

void SCCInGamePurchases::OnDeltaSaved() {
    if (whitelabel::PlayerService().getOffsetServerCallInProgress()) return;
    velisto::StopObserving(TWUserDataManager::kDeltaSaveCompleted, this);
    SendPurchase();
}

// The player key and the pack alone leave a purchase that reaches the server twice (a request repeated on its way)
// paid twice: nothing in them tells that repeat from a second purchase of the same pack, which a player may well make
// at once. The request id made for each purchase goes with them as a third parameter, and the server books each id
// once and answers its repeats as it answered the first.
void SCCInGamePurchases::SendPurchase() {
    velisto::JSONRPCClient::CallServerMethodWithParams({this, &SCCInGamePurchases::PurchasePowerUpSuccess},
                                                       {this, &SCCInGamePurchases::PurchaseNotAnswered}, kMethod,
                                                       {whitelabel::PlayerKey(), selectedPowerUp->id, requestId});
}

void SCCInGamePurchases::PurchasePowerUpSuccess(EngineDictionary* reply) {
    // A result that is no object at all tells nothing of the purchase: the server's record does.
    if (!reply) return PurchaseNotAnswered(nullptr);
    inFlight = false;
    velisto::TWGenericUtils::GetInstance()->HideLoader();
    if (tree::Text(reply, "status") == kRefused) return PurchasePowerUpFailed(reply);
    PowerUpPacksVO& pack = *selectedPowerUp;
    whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    if (const EngineDictionary* counts = tree::Dictionary(reply, "powerUps_"))
        record.UpdateAndSyncLocalPowerUps(counts);
    if (pack.type != "credit") {
        // The server has taken the price: the display and the baseline follow, and no save sends it again.
        record.AddCoinOffsetForDisplay(-pack.value);
        whitelabel::Casino().AddPrimaryCurrency(0);
    }
    velisto::Post(SCCInGamePurchasesEvents::OnPurchaseSuccess(), &pack);
    std::string label = TarnwickAnalyticsManager::purchase;
    if (pack.type == "coins") {
        label = TarnwickAnalyticsManager::purchase_with_coins;
        whitelabel::Casino().TriggerMachineEventCoinSink(TarnwickAnalyticsManager::powerup_with_coins, pack.value,
                                                         pack.analyticsID, "");
    }
    ShowOverPopups(MakeRef<PurchaseSuccessPopup>(0, pack.quantity, 0, false, true));
    const TWUserData& player = *whitelabel::PlayerService().getTWUserObject();
    TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        SourceType::Other, "powerups", label, pack.analyticsID, "", std::to_string(pack.quantity),
        std::to_string(player.GetPrimaryCurrency()), std::to_string(player.GetXp()), "", TrackingTarget::All);
}

void SCCInGamePurchases::PurchaseNotAnswered(EngineObject*) {
    // The server may have booked it all the same: the record that it sends tells.
    whitelabel::PlayerService().UserDataRefreshServer("", nullptr);
    PurchasePowerUpFailed(nullptr);
}

void SCCInGamePurchases::PurchasePowerUpFailed(EngineDictionary*) {
    inFlight = false;
    velisto::TWGenericUtils::GetInstance()->HideLoader();
    velisto::Post(SCCInGamePurchasesEvents::OnPurchaseFailed());
    ShowOverPopups(PurchaseFailedPopup::Create(PurchaseFailedPopup::kCoinPurchaseError, true));
}

} // namespace sunnyCove
