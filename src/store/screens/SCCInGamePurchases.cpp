#include "store/screens/SCCInGamePurchases.h"

#include "casino/CasinoAccess.h"
#include "data/config/PowerUpPacksVO.h"
#include "data/player/TWUserData.h"
#include "data/player/WLUserData.h"
#include "engine/base/Log.h"
#include "foundation/NumberBox.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/CoinPurchaseConfirmation.h"
#include "store/screens/PurchaseFailedPopup.h"
#include "store/screens/PurchaseSuccessPopup.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;

namespace sunnyCove {
namespace {

constexpr const char* kRefused = "failed";
constexpr const char* kConfirmationTag = "PowerUpPackConfirmation";

void ShowOverPopups(const Ref<TWPopupScreen>& popup) { TWPopupManager::GetInstance()->AddPopup(popup.Get(), true); }

} // namespace

SCCInGamePurchases* SCCInGamePurchases::GetInstance() {
    static const Ref<SCCInGamePurchases> instance = MakeRef<SCCInGamePurchases>();
    return instance.Get();
}

void SCCInGamePurchases::setSelectedPowerUp(PowerUpPacksVO* pack) {
    if (pack != selectedPowerUp.Get()) selectedPowerUp = pack;
}

bool SCCInGamePurchases::IsPurchaseInFlight() const { return inFlight || (confirmation && confirmation->IsUnderWay()); }

void SCCInGamePurchases::PurchasePowerUp(PowerUpPacksVO* pack) {
    if (!pack) return;
    if (inFlight) return engine::Log("[PowerUps] a purchase is under way already");
    // Whether the last one was paid is not known yet: the player is told so again rather than offered a second one.
    if (confirmation && confirmation->IsUnderWay())
        return ShowOverPopups(PurchaseFailedPopup::Create(PurchaseFailedPopup::kPurchaseBeingConfirmed, true));
    velisto::TWGenericUtils::GetInstance()->ShowLoader();
    setSelectedPowerUp(pack);
    inFlight = true;
    powerUpsBefore = whitelabel::PlayerRecord().GetUserPowerUpCount();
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

void SCCInGamePurchases::SendPurchase() {
    velisto::JSONRPCClient::CallServerMethodWithParams({this, &SCCInGamePurchases::PurchasePowerUpSuccess},
                                                       {this, &SCCInGamePurchases::PurchaseNotAnswered}, kMethod,
                                                       {whitelabel::PlayerKey(), selectedPowerUp->id});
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
    ApplyPurchase(pack, pack.quantity);
}

void SCCInGamePurchases::ApplyPurchase(PowerUpPacksVO& pack, std::int64_t count) {
    velisto::Post(SCCInGamePurchasesEvents::OnPurchaseSuccess(), &pack);
    std::string label = TarnwickAnalyticsManager::purchase;
    if (pack.type == "coins") {
        label = TarnwickAnalyticsManager::purchase_with_coins;
        whitelabel::Casino().TriggerMachineEventCoinSink(TarnwickAnalyticsManager::powerup_with_coins, pack.value,
                                                         pack.analyticsID, "");
    }
    ShowOverPopups(MakeRef<PurchaseSuccessPopup>(0, count, 0, false, true));
    const TWUserData& player = *whitelabel::PlayerService().getTWUserObject();
    TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        SourceType::Other, "powerups", label, pack.analyticsID, "", std::to_string(count),
        std::to_string(player.GetPrimaryCurrency()), std::to_string(player.GetXp()), "", TrackingTarget::All);
}

void SCCInGamePurchases::PurchaseNotAnswered(EngineObject*) {
    inFlight = false;
    // The server may have booked it all the same. Told as a failure, the purchase would read "you have not been
    // charged" while the server had taken the coins and given the pack: it is no refusal till the record that the
    // server sends has told. The loader stays for the record's first fetch; one that fails tells the player that the
    // purchase is being confirmed. Nothing sends the purchase again, so it is paid once at most.
    if (!confirmation)
        confirmation =
            MakeRef<tarnwick::CoinPurchaseConfirmation>(kConfirmationTag, Callback(this, &SCCInGamePurchases::Settled),
                                                        Callback(this, &SCCInGamePurchases::TellBeingConfirmed));
    confirmation->Start(powerUpsBefore);
}

void SCCInGamePurchases::TellBeingConfirmed() {
    velisto::TWGenericUtils::GetInstance()->HideLoader();
    ShowOverPopups(PurchaseFailedPopup::Create(PurchaseFailedPopup::kPurchaseBeingConfirmed, true));
}

void SCCInGamePurchases::Settled(NumberBox<int>* added) {
    // The loader went when the player heard that the purchase is being confirmed.
    if (!confirmation->IsToldUnknown()) velisto::TWGenericUtils::GetInstance()->HideLoader();
    const int count = added ? added->getValue() : 0;
    if (count <= 0) return TellFailure();
    // The record holds the price taken and the power-ups given: only the telling and the reports are left.
    ApplyPurchase(*selectedPowerUp, count);
}

void SCCInGamePurchases::PurchasePowerUpFailed(EngineDictionary*) {
    inFlight = false;
    velisto::TWGenericUtils::GetInstance()->HideLoader();
    TellFailure();
}

void SCCInGamePurchases::TellFailure() {
    velisto::Post(SCCInGamePurchasesEvents::OnPurchaseFailed());
    ShowOverPopups(PurchaseFailedPopup::Create(PurchaseFailedPopup::kCoinPurchaseError, true));
}

} // namespace sunnyCove
