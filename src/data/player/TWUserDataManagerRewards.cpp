// Reward points, reimbursements, power-ups and orders of the loyalty mall.

#include "core/TWGame.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/PlayerRequests.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "features/loyalty/TarnwickRewardsClubManager.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSTimer.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

using namespace requests;

namespace {

constexpr const char* kReimbursementTag = "AddReimbursement";
constexpr const char* kOrderTag = "RedeemCoinsLoyaltyMall";
constexpr const char* kRewardPointsTag = "GetVIPRewardPoints";
constexpr const char* kRewardPointsStep = "TWGameLoader::FetchLoyaltyPoints";
/// How long an order whose reply never came waits before it is asked after again.
constexpr double kAskOrderAgainSeconds = 2;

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
    // The page offers its products again while an order waits for its outcome: a second tap asks after that order
    // rather than placing another.
    if (orderInDoubt) return AskOrderAgain();
    ShowSpinner(kOrderTag);
    velisto::TWGenericUtils::ShowCustomLoader("ProgressSpinner");
    LogOrderWithoutSession(orderJson);
    orderInDoubt = SignedOrder{blobId, orderJson, signingKey, GetCurrentServerTime()};
    SendOrder();
}

void TWUserDataManager::SendOrder() {
    velisto::JSONRPCClient::CallServerMethodWithHashing(
        {this, &TWUserDataManager::RedeemCoinsLoyaltyMallSuccess},
        {this, &TWUserDataManager::RedeemCoinsLoyaltyMallFailed}, orderInDoubt->signingKey, orderInDoubt->time,
        "Loyaltymall.createOrder", {orderInDoubt->player, orderInDoubt->json, OS(), GameVersion()});
}

void TWUserDataManager::AskOrderAgain() {
    if (orderInDoubt) SendOrder();
}

void TWUserDataManager::RedeemCoinsLoyaltyMallSuccess(EngineDictionary* reply) {
    LogReply("Inside Response dict Redeem coins = ", reply);
    // The answer to an order asked after twice, once its outcome is known already, tells nothing new.
    if (!orderInDoubt) return;
    orderInDoubt.reset();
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
// silence. The order goes again exactly as it was signed, which the server answers as it answered the first time (or
// books now, if the first never reached it), until an answer comes: the page and the player learn its outcome once,
// and the reward shown adds the coins to the balance on show, which no refresh of the record has taken meanwhile.
void TWUserDataManager::RedeemCoinsLoyaltyMallFailed(EngineObject* failure) {
    LogReply("Inside Response dict redeem coins = ", failure);
    if (!orderInDoubt) return;
    HideOrderLoaders();
    TriggerUIRefreshDelegate(kOrderTag, false, nullptr);
    if (!IsRefusal(failure)) {
        velisto::VLSTimer::setTimerWithDurationInMainThread(kAskOrderAgainSeconds,
                                                            {this, &TWUserDataManager::AskOrderAgain}, false);
        return;
    }
    orderInDoubt.reset();
    UserDataRefreshServer("", nullptr);
    GetVIPRewardPoints(false, nullptr);
}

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
}

void TWUserDataManager::GetVIPRewardPointsFailed(EngineObject* failure) {
    LogReply("Inside Response dict get reward points failed = ", failure);
    velisto::TWSequenceController::ProcessFailed(kRewardPointsStep);
    FinishRequest(kRewardPointsTag, false);
}

} // namespace tarnwick
