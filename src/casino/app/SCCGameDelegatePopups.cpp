/*
 * Turns a popup's name into the popup to show, through two tables. Names of plain hosted popups
 * are looked up in kHostedPopups and built from their row alone; other names go to kPopups, whose
 * rows point to a maker function. A maker either returns a popup for the caller to show, or opens
 * something itself through a manager and returns null. Null therefore has three meanings: unknown
 * name, conditions not met, or already handled. Texts and amounts come from the game data sheets,
 * with fixed fallbacks where a sheet gives none.
 */
#include "casino/CasinoAccess.h"
#include "casino/CasinoFactories.h"
#include "casino/NamedRows.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "casino/app/popups/GClubConnect.h"
#include "casino/app/popups/ScoreBoxRedirectionPopup.h"
#include "core/popups/GameReloadPopup.h"
#include "data/config/LosingStreakBonusVO.h"
#include "data/player/IncentivesVO.h"
#include "data/player/MobileDefaultsVO.h"
#include "features/accounts/TWPlayerStatsPopupWidgetView.h"
#include "features/bonuses/popups/LosingStreakGiftPopup.h"
#include "features/bonuses/welcome/WelcomeBonus.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/levels/TWCasinoLevelUpPopup.h"
#include "features/social/FacebookSyncRewardPopup.h"
#include "features/social/FbConnectPopup.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/vip/VIPPopups.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/settings/TWSettingsPopup.h"
#include "store/purchases/DaubAlertWidget.h"
#include "store/purchases/PowerupCartWidget.h"
#include "store/sales/TWSalesManager.h"
#include "store/screens/CoinsViewPopup.h"
#include "store/screens/PurchaseDisabledPopup.h"
#include "ui/popups/GenericRewardWidget.h"
#include "ui/popups/GenericTextDisplayPopup.h"
#include "ui/popups/TWCustomPopup.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/popups/TWGenericPopupConfiguration.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupTextsManager.h"

// The app's popups by name, asked before the casino's.

using namespace tarnwick;
using whitelabel::Casino;
using whitelabel::GameData;

namespace sunnyCove {
namespace {

using Popup = Ref<TWPopupScreen>;

constexpr int kProfileFavouritesShown = 3;
// Used when the incentives sheet has no row with the id "login".
constexpr std::int64_t kStandardSocialLoginReward = 25000;

using whitelabel::HostedPopupRow;

// Searched before kPopups, so a name that matches a row here never reaches a maker. A popup that
// needs a condition, a computed value or a side effect belongs in kPopups instead.
const HostedPopupRow kHostedPopups[] = {
    {"GiftCenter", PopupSize::Big, "TWGiftingCenterPopup", "TWGiftTabWidget"},
    {"TWEmailConnectPopup", PopupSize::Big, "TWEmailConnectPopup", "TWEmailConnectWidget", "", true, true},
    {"IDFAPopup", PopupSize::Medium, "IDFAPopup", nullptr, "", false},
    {"SingleSignOnPopup", PopupSize::Big, "SingleSignOnPopup", "BaseSignInWidget", "", true, true},
    {"SwitchAccountsPopup", PopupSize::Big, "SwitchAccountsPopup", "SwitchAccountsWidget", "", false, true},
    {"VerifyEmailPopup", PopupSize::Big, "VerifyEmailPopup", "VerifyEmailWidget", "", true, true},
    {"EditEmailPopup", PopupSize::Big, "EditEmailPopup", "EditEmailWidget"},
    {"RestorePasswordPopup", PopupSize::Big, "RestorePasswordPopup", "RestorePasswordWidget"},
    {"ReconnectInfoPopup", PopupSize::Medium, "GenericInfoPopup", nullptr, "Reconnect", false},
    {"LogoutConfirmationPopup", PopupSize::Small, "LogoutConfirmationPopup", "LogoutConfirmationWidget", "", false,
     true},
    {"SubscriptionSaleSuccessPopup", PopupSize::Big, "SubscriptionSaleSuccessPopup", "SubscriptionSaleSuccessWidget"},
    {"SubscriptionSaleCalendarPopup", PopupSize::Big, "SubscriptionSaleCalendarPopup",
     "SubscriptionSaleCalendarWidget"},
    {"SubscriptionSaleFailurePopup", PopupSize::Big, "SubscriptionSaleFailurePopup", "SubscriptionSaleFailureWidget",
     "", true, true},
    {"SubscriptionSaleInfoPopup", PopupSize::Big, "SubscriptionSaleInfoPopup", "SubscriptionSaleInfoWidget"},
    {"DeleteMyAccountPopup", PopupSize::Medium, "DeleteMyAccountPopup", "DeleteMyAccountWidget"},
    {"ForceUpdateRewardPopup", PopupSize::Medium, "RewardCollectionPopup", nullptr, "ForceUpdate"},
    {"GDPRPopup", PopupSize::Big, "GDPRPopup", nullptr, "", true, false, false},
};

template <class Record>
Ref<Record> FirstRecord(const char* sheet) {
    // The result can be null: each maker that calls this tests it before reading a field, and a
    // new one must do the same.
    return GameData().GetFirstVO<Record>(sheet);
}

// Its row matches by Contains, so the name can carry a suffix that changes the popup; the name is
// read again below for that reason.
Popup MakeConnectionLost(SCCGameDelegate&, const std::string& name, EngineDictionary*) {
    const Ref<MobileDefaultsVO> defaults = FirstRecord<MobileDefaultsVO>(MobileDefaultsVO::kSheet);
    std::string text = defaults ? defaults->connectionLostPopupMessage : "";
    // Covers both a missing record and a record whose message is empty.
    if (text.empty()) text = "We seem to have lost connection with our services, please reload the game";
    // Null when the casino's interface does not implement GameReloadDelegate; the popup is then
    // made with a null delegate.
    auto* reloader = dynamic_cast<whitelabel::GameReloadDelegate*>(Casino().GetCasinoInterface());
    // "ConnectionLostPopupNoReload" gives true, plain "ConnectionLostPopup" gives false.
    const bool noReload = name.find("NoReload") != std::string::npos;
    // While the game loads, the record is not the player's yet: a refresh sent beside the loading's own fetch could
    // apply a record that the loading applies again. The reload runs the loading's failed steps again instead.
    const bool refreshPlayer = TWGame::GetInstance()->getGameLoadingCompleted();
    return MakeRef<whitelabel::GameReloadPopup>(reloader, text, "SourceSansRegPurple_100", noReload, 0.4f,
                                                refreshPlayer);
}

Popup MakeClubConnectFromGiftCenter(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    // Adds the popup to the manager here and returns null, so the caller has nothing left to add;
    // returning it as well would hand the same popup over twice.
    TWPopupManager::GetInstance()->AddPopup(MakeRef<GClubConnect>(true, false, "").Get(), false);
    return nullptr;
}

Popup MakeLeaderboard(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    // The leaderboard manager does the showing, so the null below does not mean failure.
    TWGame::GetLeaderboardManager()->ShowLeaderboard(true);
    return nullptr;
}

Popup MakeWelcome(SCCGameDelegate& delegate, const std::string&, EngineDictionary*) {
    // Asking for this popup has a lasting effect: the delegate is marked as soon as the popup is
    // made, whether or not it gets shown.
    delegate.setIsSessionStartedWithWB(true);
    return MakeRef<whitelabel::WelcomeBonus>(false, "", 1);
}

Popup MakeLosingStreakGift(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    const Ref<LosingStreakBonusVO> streak = FirstRecord<LosingStreakBonusVO>("losingStreakBonus");
    // Without a record the gift is 0 coins, and the popup is still made.
    const double percent = streak ? streak->rewardPercent : 0;
    // rewardPercent multiplies as it stands, with no division by 100: 0.25 with 5001 purchased
    // coins gives 1250.25, and the cast cuts that to 1250.
    const auto coins = static_cast<std::int64_t>(percent * SunnyCoveUtils::GetInstance()->getPurchasedCoinAmount());
    return MakeRef<LosingStreakGiftPopup>(coins, false);
}

// Serves two rows, "Settings" and "SettingsPopUp". The popup receives the delegate's address, and
// both links come from the game config.
Popup MakeSettings(SCCGameDelegate& delegate, const std::string&, EngineDictionary*) {
    const EngineDictionary* config = GameData().getGameConfig();
    return MakeRef<TWSettingsPopup>(&delegate, tree::Text(config, "ToSURL"), tree::Text(config, "privacyPolicyURL"),
                                    delegate.getConsumablePacksPresent());
}

Popup MakeLevelUp(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    const Ref<TWCasinoLevelUpPopup> popup = MakeRef<TWCasinoLevelUpPopup>();
    popup->setLevelUpCustomParticle("StarEmitter_00");
    return popup;
}

Popup MakeVIPWelcome(SCCGameDelegate&, const std::string&, EngineDictionary*) { return MakeRef<VIPWelcomePopup>(); }

Popup MakeVIPBenefits(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    // Counted when the popup is requested by name, so a request that comes from somewhere other
    // than the button is recorded as a click too.
    whitelabel::TrackPlayerAction("vip_benefit_button", "click");
    return MakeRef<VIPBenefitsPopup>();
}

/// Only while the lounge is open to the player.
Popup MakeScoreBox(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    const Ref<goldparlor::GoldParlorDefaultsVO> lounge =
        FirstRecord<goldparlor::GoldParlorDefaultsVO>(goldparlor::GoldParlorDefaultsVO::kSheet);
    // A missing record counts as a closed lounge.
    if (!lounge || lounge->disableGoldParlor || lounge->maintenanceMode) return nullptr;
    // Reaching the unlock level exactly is enough: with unlockLevel 20, level 19 gets null and
    // level 20 goes on to the surfacing test. That flag must be set as well, so a player who has
    // not been introduced to the lounge gets no popup.
    if (Casino().GetCurrentLevel() < lounge->unlockLevel || !whitelabel::PlayerRecord().isGpSurfacingShown)
        return nullptr;
    return MakeRef<ScoreBoxRedirectionPopup>();
}

Popup MakeUnsupportedGame(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    const Ref<MobileDefaultsVO> defaults = FirstRecord<MobileDefaultsVO>(MobileDefaultsVO::kSheet);
    std::string text = defaults ? defaults->machineNotSupportedText : "";
    // An empty text in the sheet is treated like a missing record, so the popup always has
    // something to say.
    if (text.empty()) text = "We're sorry! This game is not supported on your device.";
    return MakeRef<GenericTextDisplayPopup>(text);
}

// The key under which PopupTextOr looks for the text; the constant below it is what the player
// reads when there is none.
constexpr char kPrizeClaimFailedText[] = "PrizeClaimFailedText";
constexpr char kPrizeClaimFailedFallback[] = "Prize not confirmed yet. It is kept for you.";

/// Told after a prize's celebration whose claim failed: the prize waits to be claimed again.
Popup MakePrizeClaimFailed(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    return MakeRef<GenericTextDisplayPopup>(tarnwick::PopupTextOr(kPrizeClaimFailedText, kPrizeClaimFailedFallback));
}

/// The loyalty mall's orders whose reply never came: the text key of each popup, its text where the sheet has none,
/// and its frame.
struct MallOrderText {
    const char* popup;
    const char* key;
    const char* fallback;
    const char* layout;
};
// Each popup name here must also have a row in kPopups that leads to MakeMallOrderTold. With only
// the entry here the name is never routed to the maker; with only the row there the loop finds
// nothing and returns null.
constexpr MallOrderText kMallOrderTexts[] = {
    {"MallOrderWaits", "MallOrderWaitsText", "Your order is on its way.\nTry again in a moment.",
     GenericTextDisplayPopup::kLayout},
    {"MallOrderPlaced", "MallOrderPlacedText", "Your order went through!\nIts coins are in your balance.",
     GenericTextDisplayPopup::kCheerLayout},
    {"MallOrderNotPlaced", "MallOrderNotPlacedText", "Your order was not placed.\nYour points are kept.",
     GenericTextDisplayPopup::kLayout},
};

// One maker serves all the order popups, so it compares the full name again to pick the text and
// the layout. "MallOrderPlaced" takes the cheer layout, the other two the plain one.
Popup MakeMallOrderTold(SCCGameDelegate&, const std::string& name, EngineDictionary*) {
    for (const MallOrderText& text : kMallOrderTexts)
        if (name == text.popup)
            return MakeRef<GenericTextDisplayPopup>(tarnwick::PopupTextOr(text.key, text.fallback), text.layout);
    return nullptr;
}

void ReportPurchaseCartOpened() {
    TWPlatformEventManager::GetInstance()->TriggerEvent("PopupOpen", "PurchaseCart", false, false, false);
}

/// The cart that the sales manager chose last; a name of no known cart opens nothing.
Popup MakePurchaseCart(SCCGameDelegate& delegate, const std::string& name, EngineDictionary*) {
    // The name alone is not enough: the delegate must already hold the cart to load, because the
    // sale and the isPopup flag are taken from there.
    const whitelabel::ActiveSaleData& cart = delegate.getActiveCartToLoad();
    TWSalesVO* sale = cart.salesVO.Get();
    // Without a sale nothing opens and no event is reported.
    if (!sale) return nullptr;
    // The tests are case-sensitive and the first hit wins: a name with both "coin" and "powerup"
    // in it opens the coins view.
    if (name.find("coin") != std::string::npos) return CoinsViewPopup::Create(sale, cart.isPopup);
    if (name.find("powerup") != std::string::npos) return PowerupCartWidget::Create(sale, cart.isPopup);
    if (name.find("daubAlert") != std::string::npos) return DaubAlertWidget::Create(sale, cart.isPopup);
    ReportPurchaseCartOpened();
    return nullptr;
}

Popup MakeCoinCart(SCCGameDelegate& delegate, const std::string&, EngineDictionary*) {
    // Goes through the sales manager rather than building a cart here, and passes the current
    // screen's name along; the coin cart in MakeSale passes "deeplink" in that place.
    TWSalesManager::GetInstance()->ShowPurchaseCart("coin", false, delegate.getActiveScreenName(), 0, false);
    ReportPurchaseCartOpened();
    return nullptr;
}

/// The first running sale of the tags in this order, or the coin cart when none runs.
Popup MakeSale(SCCGameDelegate& delegate, const std::string&, EngineDictionary*) {
    // Tested before any sale is looked up, so with purchases disabled neither a tagged sale nor
    // the coin cart is reached.
    if (!GameData().isPurchaseEnabled()) return PurchaseDisabledPopup::Create("sale");
    TWSalesManager* sales = TWSalesManager::GetInstance();
    // The order is the priority: when both "sale" and "subscription" are running, "sale" is shown
    // and "subscription" is not even asked about.
    for (const char* tag : {"nps", "sale", "subscription"}) {
        if (!sales->GetTaggedSaleActiveStatus(tag)) continue;
        sales->ShowSaleWithTag(tag, delegate.getActiveScreenName(), 0, false);
        return nullptr;
    }
    // Reached only when none of the three tags is active. A tagged sale returns earlier, so the
    // cart event below is reported for this fallback alone.
    sales->ShowPurchaseCart("coin", false, "deeplink", 0, false);
    ReportPurchaseCartOpened();
    return nullptr;
}

/// Opens on the slots tab.
Popup MakeProfileStats(SCCGameDelegate& delegate, const std::string&, EngineDictionary*) {
    auto view = velisto::MakeOwned<TWPlayerStatsPopupWidgetView>("PlayerStats", delegate.getActiveScreenName(), 0,
                                                                 kProfileFavouritesShown);
    // Owns the model and the view until the popup takes them. The view is moved into it and then
    // the whole configuration is moved into the popup, so neither may be used after its move.
    TWGenericPopupConfiguration configuration;
    configuration.popupSize = PopupSize::Big;
    configuration.contentLayoutName = "TWPlayerStatsPopup_layout_widget";
    configuration.fontConfigFile = TWPlayerStatsPopupWidgetModel::_fontConfigFile;
    configuration.closeNotificationName = "TWPlayerStatsPopup::ClosePopup";
    configuration.customContentModel = std::make_unique<TWPlayerStatsPopupWidgetModel>();
    configuration.customContentView = std::move(view);
    return MakeRef<TWGenericPopup>(std::move(configuration));
}

/// The sign-in reward of the incentives sheet.
std::int64_t SocialLoginReward() {
    // The first row with the id "login" decides, and later ones are ignored. The sheet holds the
    // amount as text, hence the conversion.
    for (const auto& incentive : GameData().GetVOVector<IncentivesVO>(IncentivesVO::kSheet)) {
        if (incentive->id == "login") return velisto::StringToNumber<std::int64_t>(incentive->amount);
    }
    return kStandardSocialLoginReward;
}

/// The app frames a reward big, where the casino's own popup is medium.
Popup MakeGenericReward(SCCGameDelegate&, const std::string&, EngineDictionary* reward) {
    // The one maker in kPopups that uses the caller's params, which here describe the reward.
    return MakeGenericRewardPopup(reward, PopupSize::Big);
}

Popup MakeSocialReward(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    // The amount is looked up afresh on each request, so the popup follows the sheet as it is at
    // that moment.
    return FacebookSyncRewardPopup::Create(SocialLoginReward());
}

/// Only for a player who is not connected yet.
Popup MakeSocialConnect(SCCGameDelegate&, const std::string&, EngineDictionary*) {
    // A player who is already logged in gets null, which the caller cannot tell from an unknown
    // name.
    if (TWFacebookAdapter::GetInstance()->IsLoggedIn()) return nullptr;
    return FbConnectPopup::Create();
}

using PopupMaker = Popup (*)(SCCGameDelegate&, const std::string&, EngineDictionary*);

using PopupRow = whitelabel::NamedRow<PopupMaker>;
using whitelabel::NameMatch;

// First match wins.
const PopupRow kPopups[] = {
    {"PlatformBlockedPopup", NameMatch::Equal, &MakeUnsupportedGame},
    {"PrizeClaimFailed", NameMatch::Equal, &MakePrizeClaimFailed},
    {"MallOrderWaits", NameMatch::Equal, &MakeMallOrderTold},
    {"MallOrderPlaced", NameMatch::Equal, &MakeMallOrderTold},
    {"MallOrderNotPlaced", NameMatch::Equal, &MakeMallOrderTold},
    {"GClubConnectPopupFromGiftCenter", NameMatch::Equal, &MakeClubConnectFromGiftCenter},
    {"ConnectionLostPopup", NameMatch::Contains, &MakeConnectionLost},
    {"PurchaseCart", NameMatch::Contains, &MakePurchaseCart},
    {"PURCHASE_CART", NameMatch::Contains, &MakeCoinCart},
    {"LTEM_SALE", NameMatch::Equal, &MakeSale},
    {"VIPWelcomePopup", NameMatch::Equal, &MakeVIPWelcome},
    {"ProfileStats", NameMatch::Equal, &MakeProfileStats},
    {"Leaderboard", NameMatch::Equal, &MakeLeaderboard},
    {"WelcomePopup", NameMatch::Equal, &MakeWelcome},
    {"FacebookLoginRewardPopup", NameMatch::Equal, &MakeSocialReward},
    {"LoosingStreak", NameMatch::Equal, &MakeLosingStreakGift},
    {"Settings", NameMatch::Equal, &MakeSettings},
    {"SettingsPopUp", NameMatch::Equal, &MakeSettings},
    {"FB_CONNECT", NameMatch::Equal, &MakeSocialConnect},
    {"LevelUp", NameMatch::Equal, &MakeLevelUp},
    {"VIPBenefitsPopup", NameMatch::Equal, &MakeVIPBenefits},
    {"GenericReward", NameMatch::Equal, &MakeGenericReward},
    {"SCOREBOX", NameMatch::Equal, &MakeScoreBox},
};

} // namespace

// Looks the name up in both tables and passes params on. Rows of kPopups marked Contains accept
// longer names, so "ConnectionLostPopupNoReload" still finds its maker, and they would also catch
// a new name that merely includes theirs. Put a more specific row above such a row.
Ref<TWPopupScreen> SCCGameDelegate::CreateWLPopupObject(Text name, EngineDictionary* params) {
    if (const HostedPopupRow* row = whitelabel::FindNamedRow(kHostedPopups, name))
        return whitelabel::MakeHostedPopup(*this, *row, params);
    if (const PopupRow* row = whitelabel::FindNamedRow(kPopups, name)) return row->make(*this, name, params);
    // Reached only when neither table knows the name; a maker's null has already been returned
    // above.
    return nullptr;
}

} // namespace sunnyCove
