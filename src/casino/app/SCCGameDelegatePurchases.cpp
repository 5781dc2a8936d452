// The last step of every completed store purchase. The server has already credited the coins, and the record that
// it sent back holds them: this decides what the player sees and what the record, analytics and support learn.

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "casino/app/AppAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/player/SunnyUserData.h"
#include "data/player/UserSegmentation.h"
#include "engine/base/Log.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/support/HelpShiftManager.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/PurchaseSuccessPopup.h"
#include "store/subscriptions/SubscriptionSaleCollect.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "ui/popups/TWPopupManager.h"

#include <cmath>

using namespace tarnwick;
using dorodavir::SpinGameManager;
using whitelabel::Casino;
using whitelabel::PlayerService;
using whitelabel::WLUtility;

namespace sunnyCove {
namespace {

constexpr char kSubscriptionTag[] = "subscription";
constexpr char kDoubleOrNothingPack[] = "donpack";
constexpr char kRecordRefreshed[] = "TWUserDataManager::RefreshUserDataSucess";
constexpr double kMonetizationPerDollar = 0.2;

/// What the purchase-success popup shows.
struct PurchaseShown {
    std::int64_t baseCoins = 0;
    std::int64_t powerUps = 0;
    std::int64_t daubAlertTime = 0;
    VIPBonusData vipBonus;
    VIPStatus vipStatus;
    std::string analyticsName;
    std::int64_t coins = 0;
    std::int64_t loyaltyPoints = 0;
    bool growIn = false;
    bool coinsCredited = false;
    bool alreadyApplied = false;
    bool firstPurchase = false;
    bool subscriptionPack = false;
    /// The server's booking that it thanks for.
    EngineDictionary* booking = nullptr;
};

void ShowPurchaseSuccessPopup(const PurchaseShown& shown) {
    const Ref<TWPopupScreen> popup = PurchaseSuccessPopup::Create(
        shown.baseCoins, shown.powerUps, shown.daubAlertTime, shown.vipBonus, shown.vipStatus, shown.analyticsName,
        false, shown.coins, shown.loyaltyPoints, shown.growIn, shown.coinsCredited, shown.alreadyApplied,
        shown.firstPurchase, shown.subscriptionPack);
    // A feature's reveal empties the popups as its curtain rises, as the close of a run's first purchase raises one:
    // the thanks of another booking still on show, as one told again at a start under this run's, went with it
    // unclosed, its booking not thanked in this run. It stays through the reveal, as the new tier's popup does, to be
    // closed after it.
    popup->outlastsReveal = true;
    if (auto* thanks = dynamic_cast<PurchaseSuccessPopup*>(popup.Get())) thanks->SetBooking(shown.booking);
    TWPopupManager::GetInstance()->AddPopup(popup.Get(), true);
}

void ShowSubscriptionCollect(SubscriptionSaleVO* subscription) {
    TWPopupManager::GetInstance()->AddPopup(SubscriptionSaleCollect::Create(subscription).Get(), false);
}

/// The sale's details, when the purchase came from a sale; a text that is no JSON object counts as none.
const EngineDictionary* SaleData(const EngineDictionary* reply) {
    const std::string text = tree::Text(reply, "saleData");
    return text.empty() ? nullptr : tree::Dictionary(velisto::VLSJSONParser::ParseData(text));
}

double Real(const EngineDictionary* reply, const char* key) { return std::atof(tree::Text(reply, key).c_str()); }

/// "4.99" gives "499".
std::string PriceDigits(float price) {
    std::string text = velisto::NumberToString(price);
    std::erase(text, '.');
    return text;
}

bool SubscriptionNowActive() {
    const SunnyUserData* record = SunnyUserData::GetInstance();
    const std::string text = tree::Text(record ? record->getParameters() : nullptr, "isSubscriptionActive");
    const EngineDictionary* states = text.empty() ? nullptr : tree::Dictionary(velisto::VLSJSONParser::ParseData(text));
    std::string system = velisto::TWGenericUtils::GetOS();
    for (char& letter : system) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const EngineDictionary* entry = tree::Dictionary(states, system);
    if (!entry) return false;
    engine::Log("DATA :%s", velisto::VLSJSONParser::GetJsonString(entry).c_str());
    return tree::Bool(entry, "status");
}

void RecordPurchaseTime() {
    HelpShiftManager::GetInstance()->SetLastPurchaseDate(static_cast<double>(PlayerService().GetCurrentServerTime()));
    TarnwickAnalyticsManager::GetInstance()->SetUserAttribute(static_cast<long>(PlayerService().GetCurrentServerTime()),
                                                              "last_purchase_date");
    if (SunnyUserData* record = SunnyUserData::GetInstance())
        record->lastPurchaseTime = PlayerService().GetCurrentServerTime();
}

bool AlreadyApplied(const TWCoinPackageVO* pack) {
    const EngineDictionary* bundle = pack ? pack->getResultBundle() : nullptr;
    return tree::Has(bundle, "alreadyApplied") && tree::Bool(bundle, "alreadyApplied");
}

void CountMonetization(float price) {
    SunnyUserData* record = SunnyUserData::GetInstance();
    if (!record) return;
    record->monetizationFactor = static_cast<float>(record->monetizationFactor +
                                                    std::round(static_cast<double>(price)) * kMonetizationPerDollar);
    record->monetizationCount += 1;
}

void ReportPackSources(const std::string& analyticsName, std::int64_t coins, std::int64_t powerUps,
                       std::int64_t loyaltyPoints) {
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    if (coins > 0) Casino().TriggerMachineEventCoinSource(SourceType::Paid, "purchase", coins, analyticsName, "");
    if (powerUps > 0)
        analytics.TrackEconomySource(SourceType::Paid, "powerups", "purchase", analyticsName, "",
                                     std::to_string(powerUps), std::to_string(Casino().GetPrimaryCurrency()),
                                     std::to_string(Casino().GetXP()), "", TrackingTarget::All);
    const TWUserData* player = TWGame::GetUserData();
    analytics.TrackLoyaltyMallEconomySource(
        SourceType::Paid, "points", "loyalty_rewards", analyticsName, "", std::to_string(loyaltyPoints),
        std::to_string(player ? player->GetPrimaryCurrency() : 0), std::to_string(player ? player->GetXp() : 0),
        std::to_string(player ? player->GetSecondaryCurrency() : 0), TrackingTarget::All);
}

/// Gives the subscription manager the record of the subscription that the purchase started, when the reply brings
/// one; false when it brings none.
bool KeepSubscriptionRecord(const EngineDictionary* reply) {
    if (!tree::Has(reply, "subscriptionArray")) return false;
    SubscriptionSaleManager::GetInstance()->SetActiveSubscriptionPacksFromData(tree::Child(reply, "subscriptionArray"));
    return true;
}

void HandleSubscriptionPurchase(const EngineDictionary* reply) {
    // The daily collect asks the manager, which would otherwise hear of the subscription only at the next start.
    KeepSubscriptionRecord(reply);
    const bool newUser = tree::Bool(reply, "newuserId");
    if (PlayerService().GetSubscriptionActive() || !SubscriptionNowActive()) return;
    PlayerService().SetSubscriptionNewUserStatus(newUser);
    TWGame::GetInstance()->LoadPopup("SubscriptionSaleSuccessPopup", false, false, nullptr);
}

/// True on the first purchase of this run, which also arms the one-time reveals of the loyalty mall and VIP room.
bool CountFirstPurchaseOfRun() {
    SunnyUserData* record = SunnyUserData::GetInstance();
    if (!record || record->GetMonetizationCount() >= 1) return false;
    record->SetMonetizationCount(record->monetizationCount);
    if (!record->isLoyaltyEligiblePopupShown)
        WLUtility::ArmSurfacing(record->triggerLmSurfacing, WLUtility::kMallSurfacingArmedKey);
    if (!record->isVipSurfacingShown)
        WLUtility::ArmSurfacing(record->triggerVipSurfacing, WLUtility::kVipSurfacingArmedKey);
    return true;
}

void ShowPackPurchased(EngineDictionary* reply, PurchaseShown shown, const std::string& packName,
                       const std::string& analyticsName) {
    shown.coins = static_cast<std::int64_t>(Real(reply, "coins"));
    shown.powerUps = static_cast<std::int64_t>(Real(reply, "powerup"));
    shown.daubAlertTime = static_cast<std::int64_t>(Real(reply, "daubAlertTime"));
    shown.loyaltyPoints = static_cast<std::int64_t>(Real(reply, "LoyaltyPoint"));
    shown.baseCoins = static_cast<std::int64_t>(Real(reply, "initialValue"));
    shown.coinsCredited = Real(reply, "coins") > 0;
    shown.subscriptionPack = tree::Has(reply, "subscriptionArray");
    shown.growIn = true;
    shown.booking = reply;
    ShowPurchaseSuccessPopup(shown);
    ReportPackSources(analyticsName, shown.coins, shown.powerUps, shown.loyaltyPoints);
    AppUtils().EnableLosingStreakBonus(shown.coins);
    AppUtils().SetUserProperties();
    if (!KeepSubscriptionRecord(reply)) return;
    if (SubscriptionSaleVO* subscription = SubscriptionSaleManager::GetInstance()->getSaleVOFromPackName(packName))
        ShowSubscriptionCollect(subscription);
}

/// The double-or-nothing game of video poker carries on with what the player bought.
void ShowDoubleOrNothingPurchased(PurchaseShown shown, const std::string& analyticsName) {
    shown.analyticsName = analyticsName;
    shown.coins = 1;
    // The popup grows in only for a purchase that the server had already counted.
    shown.growIn = shown.alreadyApplied;
    shown.alreadyApplied = false;
    shown.firstPurchase = false;
    ShowPurchaseSuccessPopup(shown);
    if (const TWMachineVO* machine = whitelabel::GameDelegate().getActiveMachine())
        SpinGameManager::PostMessageToTWMachines("TW_POKER_DON_PURCHASE_SUCCESS", "",
                                                 PlayerService().GetUserIdWithPrefix(), machine->name);
}

} // namespace

void SCCGameDelegate::HandlePurchaseSuccess(EngineDictionary* reply) {
    SpinGameManager::Reload(true);
    // A reload leaves an in-house page as it was: the open game hears the booked balance itself.
    WLGameDelegate::HandlePurchaseSuccess(reply);
    const EngineDictionary* sale = SaleData(reply);
    if (tree::Text(sale, "tag") == kSubscriptionTag) return HandleSubscriptionPurchase(reply);

    PurchaseShown shown;
    shown.firstPurchase = CountFirstPurchaseOfRun();
    TWVIPManager& vip = *TWVIPManager::GetInstance();
    shown.vipStatus = vip.GetVIPStatus();
    const TWCoinPackageVO* pack = TWInAppManager::GetInstance()->getCurrentInAppVO();
    const float price = pack ? pack->price : 0;
    const std::string packName = tree::Text(sale, "inappId");
    const std::string analyticsName =
        sale ? tree::Text(sale, "analyticsName") + PriceDigits(price) : (pack ? pack->analyticsName : "");
    if (pack) UserSegmentation::GetInstance()->UpdateUserSegmentationMonetization("montization_on_coins", price);
    RecordPurchaseTime();
    shown.alreadyApplied = AlreadyApplied(pack);
    if (!shown.alreadyApplied && pack) CountMonetization(price);
    if (pack) {
        shown.analyticsName = pack->analyticsName;
        shown.vipBonus = shown.alreadyApplied
                             ? vip.GetBonusDataForRevalidationPurchaseOf(pack->id, 0, shown.firstPurchase)
                             : vip.GetBonusDataForPurchaseOf(pack->id, 0, shown.firstPurchase);
    }

    if (reply)
        ShowPackPurchased(reply, shown, packName, analyticsName);
    else if (pack && velisto::VLSString::containsString(pack->id, kDoubleOrNothingPack))
        ShowDoubleOrNothingPurchased(shown, analyticsName);

    if (getActiveMachine() && getActiveScreenName().find("B_") != std::string::npos) {
        PlayerService().UserDataRefreshServer("", nullptr);
        velisto::Observe(kRecordRefreshed, this, &SCCGameDelegate::RefreshUserDataAfterSaving);
    }
}

void SCCGameDelegate::RefreshUserDataAfterSaving() {
    SendBingoDataToMachine();
    velisto::StopObserving(kRecordRefreshed, this);
}

} // namespace sunnyCove
