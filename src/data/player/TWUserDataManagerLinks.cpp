// Launch links, which either do something in the game or claim a reward, and the other reward claims.

#include "core/FeatureDelegates.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/PlayerRequests.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "games/web/SpinGameManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/TWSalesManager.h"

namespace tarnwick {

using namespace requests;
using velisto::TWGenericUtils;

namespace {

constexpr const char* kEmailConnectTag = "EmailConnect";
constexpr int kSaleTriggeredByLink = 2;

constexpr struct {
    const char* rewardStatus;
    const char* notification;
} kRewardAnswers[] = {
    {"expired", "TWGameTrackerEvents::PromotionRewardExpired"},
    {"claimed", "TWGameTrackerEvents::PromotionRewardClaimed"},
    {"friends_family", "TWGameTrackerEvents::HaveFriendsNFamilyPromotionReward"},
    {"millionaire_maker", "TWGameTrackerEvents::HaveMillionaireMakerPromotionReward"},
    {"unavailable", "TWGameTrackerEvents::PromotionRewardUnavailable"},
};

std::string LaunchParameter(const char* key) { return TWGenericUtils::GetInstance()->GetAppLaunchParam(key); }

constexpr const char* kDailyBonusScreen = "DailyBonus";

bool IsAction(const std::string& linkType) {
    return linkType == "popup" || linkType == "navigate" || linkType == "event" || linkType == "salePurchase";
}

void NavigateTo(const std::string& screen) {
    velisto::EngineUtils& display = *velisto::EngineUtils::GetInstance();
    if (display.getIsCurrentAutoRotateLayoutPortrait()) TWGenericUtils::ResetDeviceAfterPotraitGame();
    display.setAutoRotateMode(false);
    dorodavir::SpinGameManager::DisableAutoRotate();
    TWGame::GetInstance()->setCurrentMachineSubType("");
    TWGame::GetInstance()->LoadScreen(screen, true);
}

bool IsPaymentFailureUnseen(const EngineDictionary* baseline) {
    const EngineObject* stores = velisto::VLSJSONParser::ParseData(tree::Text(baseline, "isSubscriptionActive"));
    const EngineDictionary* state = tree::Dictionary(stores, OS());
    if (state) LogReply("DATA :", state);
    return !tree::Bool(state, "showMsg") && tree::Text(state, "payment_status") == "failed";
}

void ShowSubscriptionSale() {
    TWSalesManager& sales = *TWSalesManager::GetInstance();
    const std::string screen = TWGame::GetTWGameDelegate()->getActiveScreenName();
    if (TWGameDataManager::GetInstance()->isPurchaseEnabled()) {
        sales.setSubscriptionSaleAnalyticsName("");
        sales.ShowSaleWithTag("subscription", screen, kSaleTriggeredByLink, false);
    } else if (auto* cartLoader = TWGame::GetCustomeGameDelegate<TWPurchaseCartLoader>()) {
        cartLoader->LoadCartDisabledPopup(screen);
    }
}

} // namespace

void TWUserDataManager::NewLaunchEvent() {
    lastLinkTrackingId.clear();
    linkRewardStatus = LinkRewardStatus::None;
}

void TWUserDataManager::GetRewardFromPromotionLink() {
    const std::string type = LaunchParameter("type");
    const std::string trackingId = LaunchParameter("trackingId");
    if (type.empty()) return;
    if (trackingId == lastLinkTrackingId) {
        if (type != "testSale") return;
        EngineDictionary* sale = tree::Dictionary(velisto::VLSJSONParser::ParseData(LaunchParameter("saleData")));
        if (sale) TWSalesManager::GetInstance()->InitTestSale(sale);
        return;
    }
    if (linkRewardStatus != LinkRewardStatus::None && linkRewardStatus != LinkRewardStatus::Failed) return;

    lastLinkTrackingId = trackingId;
    if (TWGame::GetInstance()->getLobbyIdleAfterLoading()) TriggerDeeplinkAction();
    if (IsAction(type)) return;
    linkRewardStatus = LinkRewardStatus::Sent;
    ClaimUrlReward(trackingId);
}

void TWUserDataManager::TriggerDeeplinkAction() {
    const std::string type = LaunchParameter("type");
    const std::string target = LaunchParameter("trackingId");
    if (type == "popup") {
        target == "SHOW_SUB_SALE" ? OfferSubscription() : TWGame::GetInstance()->LoadPopup(target);
        TWGenericUtils::ClearLaunchOptionsEncodedString();
    } else if (type == "navigate") {
        // The daily wheel opens only while a spin is due: one already taken today would show a win that is not paid.
        NavigateTo(target == kDailyBonusScreen && !isDailyBonusAvailable ? "main_lobby" : target);
        TWGenericUtils::ClearLaunchOptionsEncodedString();
    } else if (type == "event" && target == "fb_connect") {
        TWFacebookAdapter::GetInstance()->LogIntoFBWithPresetPermissions();
    } else if (type == "event") {
        TWGame::GetInstance()->HandleEvent(target);
    } else if (type == "salePurchase") {
        TWInAppManager::GetInstance()->BuyProductWithSale(LaunchParameter("packId"), LaunchParameter("saleId"), target,
                                                          "", "", "", false);
    }
}

void TWUserDataManager::OfferSubscription() {
    if (subscription.active) {
        engine::Log("Subscription is Active, show SubscriptionSaleCalendarPopup");
        SetCalendarDataForDate(subscription.currentDate, false, nullptr);
    } else if (IsPaymentFailureUnseen(Baseline())) {
        engine::Log("Payment status i failed, show SubscriptionSaleFailurePopup");
        TWGame::GetInstance()->LoadPopup("SubscriptionSaleFailurePopup");
    } else {
        engine::Log("Eligible for subscription sale,  show SubscriptionSalePopup");
        ShowSubscriptionSale();
    }
}

void TWUserDataManager::GetRewardForLoyaltyMall(const std::string& trackId) { ClaimUrlReward(trackId); }

void TWUserDataManager::ClaimUrlReward(const std::string& trackId) {
    EngineDictionary* claim = tree::MakeDictionary({{"trackId", tree::Escaped(trackId)}, {"type", "URLReward"}});
    TWGame::GetRewardingSystem()->UpdateReward(claim, {this, &TWUserDataManager::PromotionLinkUpdateRewardSuccess},
                                               {this, &TWUserDataManager::PromotionLinkUpdateRewardFail},
                                               TWGame::GetInstance()->getLobbyIdleAfterLoading());
}

void TWUserDataManager::PromotionLinkUpdateRewardSuccess(EngineDictionary* answer) {
    linkRewardStatus = LinkRewardStatus::Answered;
    for (const auto& [rewardStatus, notification] : kRewardAnswers) {
        if (tree::Text(answer, "rewardStatus") == rewardStatus) velisto::Post(notification, answer);
    }
}

void TWUserDataManager::PromotionLinkUpdateRewardFail(EngineObject* failure) {
    linkRewardStatus = LinkRewardStatus::Failed;
    velisto::Post("TWGameTrackerEvents::RewardFromPromotionCallFailed", failure);
}

void TWUserDataManager::SaveEmail(const std::string& email, const std::string& firstName, const std::string& lastName,
                                  bool withoutReward, Delegate* delegate) {
    AddUIRefreshDelegate(kEmailConnectTag, delegate);
    ShowSpinner(kEmailConnectTag);
    EngineDictionary* contact = tree::MakeDictionary({{"email", tree::Escaped(email)},
                                                      {"firstName", tree::Escaped(firstName)},
                                                      {"lastName", tree::Escaped(lastName)}});
    EngineDictionary* claim = tree::MakeDictionary(
        {{"type", withoutReward ? "EmailConnectWithoutReward" : "EmailConnect"}, {"blobData", contact}});
    TWGame::GetRewardingSystem()->UpdateReward(claim, {this, &TWUserDataManager::ValidateEmailConnectSuccess},
                                               ForwardOutcome(kEmailConnectTag, false), false);
}

void TWUserDataManager::ValidateEmailConnectSuccess() {
    emailConnected = true;
    FinishRequest(kEmailConnectTag, true);
}

} // namespace tarnwick
