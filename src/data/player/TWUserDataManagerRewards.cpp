// Reward points, reimbursements, power-ups and orders of the loyalty mall.

#include "core/TWGame.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/PlayerRequests.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "features/loyalty/TarnwickRewardsClubManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSTimer.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/CallsGetThrough.h"

namespace tarnwick {

using namespace requests;

namespace {

constexpr const char* kReimbursementTag = "AddReimbursement";
constexpr const char* kOrderTag = "RedeemCoinsLoyaltyMall";
constexpr const char* kRewardPointsTag = "GetVIPRewardPoints";
constexpr const char* kRewardPointsStep = "TWGameLoader::FetchLoyaltyPoints";
/// How long an order whose reply never came waits before it is asked after again the first time; the wait doubles
/// with each time.
constexpr double kAskOrderAgainSeconds = 2;
/// Sent again this often at most, over half a minute: then the points of the record tell its outcome.
constexpr int kOrderAsks = 4;
/// The popups that tell of an order whose reply never came: another waits, it was placed, it was not.
constexpr const char* kOrderWaitsPopup = "MallOrderWaits";
constexpr const char* kOrderPlacedPopup = "MallOrderPlaced";
constexpr const char* kOrderNotPlacedPopup = "MallOrderNotPlaced";

void LogOrderWithoutSession(const std::string& orderJson) {
    EngineDictionary* order = EngineDictionary::Create();
    for (const auto& [key, value] : tree::Entries(velisto::VLSJSONParser::ParseData(orderJson))) {
        if (key.find("ession") == std::string::npos) order->Set(key, value);
    }
    LogReply("Hashed value 1 = ", order);
}

void HideOrderLoaders() {
    velisto::TWGenericUtils::HideCustomLoader();
    HideSpinner(kOrderTag);
}

} // namespace

void TWUserDataManager::AddTarnwickRewardPoints(double points) {
    if (TarnwickRewardsClubManager* club = TarnwickRewardsClubManager::GetInstance(); club->IsTRCInitialized()) {
        club->AddPoints(points);
        rewardPointsTotal = 0;
        return;
    }
    rewardPointsOffset += points;
    StoreRewardPointsOffset();
    Call("User.setRewardPoints", {blobId, engine::Format("%.15g", points)},
         {this, &TWUserDataManager::ConfirmRewardPoints});
}

void TWUserDataManager::ResetTarnwickRewardPoints() {
    rewardPointsTotal = 0;
    Call("User.unsetRewardPoints", {}, {this, &TWUserDataManager::ConfirmRewardPoints});
}

void TWUserDataManager::ConfirmRewardPoints(EngineDictionary* reply) {
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    if (!data) return;
    rewardPointsOffset -= tree::Real(data, "rewardPoint");
    rewardPointsTotal = tree::Real(data, "totalPoints");
    StoreRewardPointsOffset();
}

void TWUserDataManager::StoreRewardPointsOffset() const {
    velisto::UserDefaults().setDouble(rewardPointsOffset, kRewardPointsOffsetKey);
    velisto::UserDefaults().synchronize();
}

void TWUserDataManager::AddReimbursement() {
    ShowSpinner(kReimbursementTag);
    const Callback credit = ForThisRecord(&TWUserDataManager::AddReimbursementSucess);
    Call("User.addReimbursement", {blobId, Platform(), GameVersion()},
         {this,
          [credit](EngineObject* reply) {
              HideSpinner(kReimbursementTag);
              credit(reply);
          }},
         {this, [this] {
              HideSpinner(kReimbursementTag);
              // A reply that was lost or damaged may follow a reimbursement that the server paid.
              UserDataRefreshServer("", nullptr);
          }});
}

void TWUserDataManager::AddReimbursementSucess(EngineDictionary* reply) {
    const auto* offset = tree::Object<EngineString>(reply, "offset");
    const std::string granted = offset ? offset->GetText() : "";
    record->UpdateReimbursement(offset ? offset->ToInt64() : 0);
    tree::Set(Baseline(), "reimbursement", 0);
    ReportGUI("reimbursement", "trigger", granted);
    TWGame::GetInstance()->LoadPopup("Reimbursement:" + granted, true, true);
}

void TWUserDataManager::UpdatePowerup(EngineDictionary* powerUps) {
    CallSigned("User.sinkPowerups", {blobId, Json(powerUps)}, ForThisRecord(&TWUserDataManager::UpdatePowerupSuccess),
               {});
}

void TWUserDataManager::UpdatePowerupSuccess(EngineDictionary* reply) {
    if (reply) record->UpdatePowerupData(reply);
}

void TWUserDataManager::RedeemCoinsLoyaltyMall(const std::string& orderJson, const std::string& signingKey) {
    // The page offers its products again while an order waits for its outcome. Sent then, the first order went again
    // in the place of the one asked for, which was told only the first one's outcome: the player is told to wait.
    if (orderInDoubt) return TellOrder(kOrderWaitsPopup);
    ShowSpinner(kOrderTag);
    velisto::TWGenericUtils::ShowCustomLoader("ProgressSpinner");
    LogOrderWithoutSession(orderJson);
    const std::int64_t price = tree::Int64(velisto::VLSJSONParser::ParseData(orderJson), "price");
    orderInDoubt = SignedOrder{blobId, orderJson, signingKey, GetCurrentServerTime(), price, loyaltyMallPointsValue};
    SendOrder();
}

void TWUserDataManager::SendOrder() {
    velisto::JSONRPCClient::CallServerMethodWithHashing(
        {this, &TWUserDataManager::RedeemCoinsLoyaltyMallSuccess},
        {this, &TWUserDataManager::RedeemCoinsLoyaltyMallFailed}, orderInDoubt->signingKey, orderInDoubt->time,
        "Loyaltymall.createOrder", {orderInDoubt->player, orderInDoubt->json, OS(), GameVersion()});
}

void TWUserDataManager::AskOrderAgain() {
    orderAskTimer = nullptr;
    if (orderInDoubt && !orderInDoubt->settling) SendOrder();
}

void TWUserDataManager::RedeemCoinsLoyaltyMallSuccess(EngineDictionary* reply) {
    LogReply("Inside Response dict Redeem coins = ", reply);
    // The answer to an order asked after twice, once its outcome is known already, tells nothing new.
    if (!orderInDoubt) return;
    orderInDoubt.reset();
    if (orderAskTimer) orderAskTimer->invalidate();
    orderAskTimer = nullptr;
    if (orderPointsRetry) orderPointsRetry->Disarm();
    HideOrderLoaders();
    if (EngineDictionary* order = tree::Dictionary(reply, "data")) {
        loyaltyMallRewardDict = order;
        EngineDictionary* message = tree::MakeDictionary(
            {{"status", true}, {"rewardpoints", tree::Int64(order, "rewardPoints")}, {"type", "redeem"}});
        LoyaltyMallManager::GetInstance()->PostMessageToTWMachines("loyaltymall", message, blobId, "LoyaltyMall");
        TWGame::GetInstance()->HandleEvent("LOYALTY_MALL_REDEEM_SUCCESS");
    }
    TriggerUIRefreshDelegate(kOrderTag, true, nullptr);
}

// A lost or damaged reply may follow an order that the server booked: its points taken and its coins paid, with the
// page still offering the product at the old points and the player never told. Left there, the order was paid in
// silence. The order goes again exactly as it was signed, a few times with a growing wait, which the development
// server answers as it answered the first time (or books now, if the first never reached it): the page and the player
// learn its outcome once, and the reward shown adds the coins to the balance on show, which no refresh of the record
// has taken meanwhile. Sent again every 2 seconds for as long as calls failed, it asked of the player service a
// promise that the service never made, for ever: after the last time the points that the service holds, fetched once
// calls get through, tell whether the order took them.
void TWUserDataManager::RedeemCoinsLoyaltyMallFailed(EngineObject* failure) {
    LogReply("Inside Response dict redeem coins = ", failure);
    if (!orderInDoubt || orderInDoubt->settling) return;
    HideOrderLoaders();
    TriggerUIRefreshDelegate(kOrderTag, false, nullptr);
    if (!IsRefusal(failure)) {
        if (orderInDoubt->asks >= kOrderAsks) return SettleOrderFromPoints();
        const double wait = kAskOrderAgainSeconds * (1 << orderInDoubt->asks);
        ++orderInDoubt->asks;
        if (orderAskTimer) orderAskTimer->invalidate();
        orderAskTimer =
            velisto::VLSTimer::setTimerWithDurationInMainThread(wait, {this, &TWUserDataManager::AskOrderAgain}, false);
        return;
    }
    orderInDoubt.reset();
    UserDataRefreshServer("", nullptr);
    GetVIPRewardPoints(false, nullptr);
}

void TWUserDataManager::SettleOrderFromPoints() {
    orderInDoubt->settling = true;
    if (!orderPointsRetry)
        orderPointsRetry = MakeRef<CallsGetThrough>(Callback(this, &TWUserDataManager::FetchPointsForOrder));
    FetchPointsForOrder();
}

void TWUserDataManager::FetchPointsForOrder() {
    if (orderInDoubt && orderInDoubt->settling) GetVIPRewardPoints(false, nullptr);
}

/// Called with the points that the server holds. The points fall only by an order, so an order that took them left
/// them its price lower at least; one that never reached the server left them as they were, or higher by play.
void TWUserDataManager::SettleOrder() {
    const bool placed = loyaltyMallPointsValue <= orderInDoubt->pointsBefore - orderInDoubt->price;
    orderInDoubt.reset();
    // Booked, the order paid its coins, which the balance on show lacks: the record's balance is shown.
    ShowBalanceOfNextRecord();
    if (placed) {
        EngineDictionary* message =
            tree::MakeDictionary({{"status", true}, {"rewardpoints", loyaltyMallPointsValue}, {"type", "redeem"}});
        LoyaltyMallManager::GetInstance()->PostMessageToTWMachines("loyaltymall", message, blobId, "LoyaltyMall");
    }
    TellOrder(placed ? kOrderPlacedPopup : kOrderNotPlacedPopup);
}

void TWUserDataManager::TellOrder(const char* popup) { TWGame::GetInstance()->LoadPopup(popup, false, false); }

void TWUserDataManager::GetVIPRewardPoints(bool showSpinner, Delegate* delegate) {
    AddUIRefreshDelegate(kRewardPointsTag, delegate);
    if (showSpinner) ShowSpinner(kRewardPointsTag);
    Call("User.getRewardPoints", {blobId, OS(), GameVersion()}, {this, &TWUserDataManager::GetVIPRewardPointsSuccess},
         {this, &TWUserDataManager::GetVIPRewardPointsFailed});
}

void TWUserDataManager::GetVIPRewardPointsSuccess(EngineDictionary* reply) {
    LogReply("Inside Response dict get reward points success = ", reply);
    HideSpinner(kRewardPointsTag);
    loyaltyMallPointsValue = tree::Int64(reply, "data");
    TWGame::GetInstance()->HandleEvent("LOYALTY_MALL_HUD_UPDATE");
    velisto::TWSequenceController::ProcessCompleted(kRewardPointsStep);
    TriggerUIRefreshDelegate(kRewardPointsTag, true, nullptr);
    if (orderInDoubt && orderInDoubt->settling) SettleOrder();
}

void TWUserDataManager::GetVIPRewardPointsFailed(EngineObject* failure) {
    LogReply("Inside Response dict get reward points failed = ", failure);
    velisto::TWSequenceController::ProcessFailed(kRewardPointsStep);
    FinishRequest(kRewardPointsTag, false);
    if (orderInDoubt && orderInDoubt->settling) orderPointsRetry->Arm();
}

} // namespace tarnwick
