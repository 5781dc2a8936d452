/*
 * Builds free-coins tiles and carries each through its reward, from the tap that starts a sign-in,
 * a club link or an ad to the closing of the host popup. A completed sign-in goes through
 * NotifyServerOfReward and waits for a success or failure notice, while a finished ad joins
 * directly at the success step. From there a delay leads to NotifyDelegateClass, which chooses the
 * ending by the tile's kind. Steps resume through observers, delayed callbacks and delegates, so
 * these must be dropped when the controller goes. All tiles share one static host, and a tile's
 * reward key is also its controller's name.
 */
#include "features/gifting/GetFreeCoinsWidgetController.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "casino/app/popups/GClubConnect.h"
#include "core/TWPlatformMediator.h"
#include "data/config/FreeCoinsConfigVO.h"
#include "display/tween/Tweener.h"
#include "engine/audio/EngineAudio.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/gifting/GetFreeCoinsWidgetView.h"
#include "features/social/LoginRewardSource.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/ErrorReport.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/sales/TWSalesManager.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace velisto {
namespace {

using tarnwick::TWPlatformMediator;
using Kind = FreeCoinsWidgetType;

// Showing and hiding the spinner must use the same tag; it serves every kind of tile here, not
// just the e-mail one.
constexpr char kSpinnerTag[] = "EmailConnect";
constexpr char kClubClosed[] = "ClubGOOCClose";
constexpr char kCoinFlyPoint[] = "CoinFlyCoordinates";

bool SocialLoginRewarded() { return whitelabel::PlayerRecord().GetSSORewardedStatus(); }

bool ClubLinked() { return whitelabel::PlayerRecord().clubGUpdateStatus; }

std::string WithCommas(std::int64_t value) { return VLSUtils::FormatWithCommas(std::to_string(value)); }

// Config text carries a line break as two characters, a backslash and an n; each such pair becomes
// one real newline.
std::string WithLineBreaks(std::string text) { return VLSString::replaceString(std::move(text), "\\n", "\n"); }

} // namespace

// Held weakly, so CloseHost does nothing once the host popup is gone.
Weak<tarnwick::TWPopupScreen> GetFreeCoinsWidgetController::popupContainer;

// The club offer comes first only when the social login has been rewarded and the club is not yet
// linked. In the other three combinations, even with both done, the social login is chosen.
FreeCoinsWidgetType GetFreeCoinsWidgetController::GetWidgetTypeToCarousel() {
    return SocialLoginRewarded() && !ClubLinked() ? Kind::ClubGConnectWidget : Kind::SocialLoginConnectWidget;
}

// For the two carousel kinds this gives the one that is not first: social login gives club, and
// club gives social login. Another kind as first gives club once the social login has been
// rewarded, and social login before that.
FreeCoinsWidgetType GetFreeCoinsWidgetController::GetWidgetTypeToCarousel2(FreeCoinsWidgetType first) {
    if (SocialLoginRewarded() || first == Kind::SocialLoginConnectWidget) {
        return first == Kind::ClubGConnectWidget ? Kind::SocialLoginConnectWidget : Kind::ClubGConnectWidget;
    }
    return Kind::SocialLoginConnectWidget;
}

// The key does three jobs: it finds the offer in the config rows, names the controller in the
// widgets manager and tells the server which reward to grant. A kind without a key gets no tile
// from CreateAndAddFreeCoinsWidget.
std::string GetFreeCoinsWidgetController::RewardKeyOf(FreeCoinsWidgetType kind) {
    if (kind == Kind::SocialLoginConnectWidget) return TWPlatformMediator::IN_GAME_REWARD_EMAIL_SHARED;
    if (kind == Kind::ClubGConnectWidget) return TWPlatformMediator::IN_GAME_REWARD_CLUBG;
    return {};
}

GetFreeCoinsWidgetController*
GetFreeCoinsWidgetController::CreateAndAddFreeCoinsWidget(tarnwick::TWPopupScreen* host, int x, int y,
                                                          const std::string& fontConfigFile, const EngineArray* rows,
                                                          const std::string& placementTag, FreeCoinsWidgetType kind) {
    // This runs ahead of the early returns, so the shared host changes even when the call ends in
    // null, and a null host empties it.
    popupContainer = host;
    const std::string destination =
        tarnwick::TWAssetDownloadManager::GetInstance()->GetAssetDestinationForId(FREE_COINS_ASSET_ID);
    const std::string assetFolder = VLSFileSaverAdapter::GetFilePathInDocuments(destination + "/");
    const std::string downloadedLayout =
        VLSFileSaverAdapter::GetFilePathInDocuments(destination + "/GetFreeCoinsWidget");
    // The downloaded layout counts only when both device variants are on disk; with just one of
    // them the packaged layout is used.
    const bool downloaded = VLSFileSaverAdapter::FileExistAtPath(downloadedLayout + "_layout_iPad.json") &&
                            VLSFileSaverAdapter::FileExistAtPath(downloadedLayout + "_layout_iPhone5.json");
    // Fonts are tested apart from the layout, so a downloaded layout can be paired with the font
    // config from the default place, and the reverse.
    const bool downloadedFonts = VLSFileSaverAdapter::FileExistAtPath(
        VLSFileSaverAdapter::GetFilePathInDocuments(destination + "/" + fontConfigFile));
    if (!host || !rows) return nullptr;

    const std::string rewardKey = RewardKeyOf(kind);
    // The rows are indexed by their "type" column, so an offer is found when its type equals the
    // reward key.
    EngineDictionary* offers = tarnwick::TWBasicVO::GetVODictionary<FreeCoinsConfigVO>(rows, "type");
    const auto* offer = tree::Object<FreeCoinsConfigVO>(offers, rewardKey);
    if (rewardKey.empty() || !offer) return nullptr;

    auto model = std::make_unique<GetFreeCoinsWidgetModel>();
    model->AddLayout(downloaded ? downloadedLayout : kPackagedLayout, 1);
    model->InitializeFreeCoinsWidget(kind, offer->rewardType, offer->rewardValue, WithLineBreaks(offer->infoText),
                                     offer->dollarWorth, offer->offerId, offer->inAppPack);
    auto view = MakeOwned<GetFreeCoinsWidgetView>();
    view->LoadFontConfig(fontConfigFile, downloadedFonts ? assetFolder : "");
    // The controller gets plain pointers, because ownership goes elsewhere: the model moves into
    // the view, the view into the host and the controller into the widgets manager.
    auto controller = std::make_unique<GetFreeCoinsWidgetController>(model.get(), view.get(), rewardKey);
    // The kind must be set before the controller is handed over, as OnControllerAdded reads it to
    // decide whether to observe ad results.
    controller->kind = kind;
    controller->placementTag = placementTag;
    GetFreeCoinsWidgetController* added =
        TWWidgetsManager::GetInstance()->AddController(std::move(controller), rewardKey, false);
    view->initWithModel(std::move(model));
    view->SetOrigin(x, y);
    host->addDisplayChild(std::move(view));
    return added;
}

GetFreeCoinsWidgetController::GetFreeCoinsWidgetController(TWWidgetModel* model, TWWidgetView* view, std::string name)
    : TWWidgetController(model, view, std::move(name)) {}

// ShareEmail registers this object with the user-data manager and OnControllerRemoved leaves that
// registration alone, so it is taken back here. The manager is checked because it may no longer
// exist.
GetFreeCoinsWidgetController::~GetFreeCoinsWidgetController() {
    if (tarnwick::TWUserDataManager* users = tarnwick::TWGame::GetUserDataManager()) {
        users->RemoveUpdateSocialLoginCustomDelegate(this);
    }
}

tarnwick::TWGenericPopup* GetFreeCoinsWidgetController::getRewardPopup() const { return rewardPopup.Get(); }

void GetFreeCoinsWidgetController::OnControllerAdded() {
    Observe(kClubClosed, this, &GetFreeCoinsWidgetController::ClubGCollected);
    Observe(kCoinFlyPoint, this, &GetFreeCoinsWidgetController::SetCoinFlyPositions);
    if (kind == Kind::WatchAdWidget) {
        Observe(TWPlatformMediator::PLATFORM_AD_REQUEST_COMPLETED, this,
                &GetFreeCoinsWidgetController::AdRequestCompleted);
    }
}

void GetFreeCoinsWidgetController::OnControllerRemoved() {
    StopObserving(kClubClosed, this);
    StopObserving(kCoinFlyPoint, this);
    StopObservingReward();
    // Only an ad tile registers for this notice, but it is dropped without testing the kind.
    StopObserving(TWPlatformMediator::PLATFORM_AD_REQUEST_COMPLETED, this);
    // Nothing that this controller started may call it once it is gone, nor leave the spinner up.
    Tweener::RemoveTweensInAScreen(this);
    if (tarnwick::TWGameDelegate* game = tarnwick::TWGame::GetTWGameDelegate()) game->HideLoadSpinner(kSpinnerTag);
    // The buttons hold callbacks bound to this controller, and the popup may still be on screen.
    // The configuration is exposed as const, hence the cast to empty them in place.
    if (rewardPopup) {
        for (auto& [name, button] :
             const_cast<tarnwick::TWGenericPopupConfiguration&>(rewardPopup->GetConfiguration()).buttonsData) {
            button.callback = {};
        }
    }
}

// The tests run in order, so with both placements set the result is "ooc_carousel". With neither
// set, the earlier value stays.
void GetFreeCoinsWidgetController::ChooseAnalyticsScreen() {
    const tarnwick::TWSalesManager& sales = *tarnwick::TWSalesManager::GetInstance();
    if (sales.getLocPlacement()) analyticsScreen = "loc_carousel";
    if (sales.getOocPlacement()) analyticsScreen = "ooc_carousel";
}

// An active machine takes precedence over the lounge, because its identifier overwrites the
// lounge's id. With neither, the source is empty.
std::string GetFreeCoinsWidgetController::SocialSource() const {
    std::string source;
    tarnwick::TWGameDelegate& game = whitelabel::GameDelegate();
    if (game.getIsGoldParlorActive()) {
        if (const auto lounge =
                whitelabel::GameData().GetFirstVO<goldparlor::GoldParlorDefaultsVO>("goldParlorDefaults"))
            source = lounge->scoreboxAnalyticsID;
    }
    if (const tarnwick::TWMachineVO* machine = game.getActiveMachine()) source = machine->identifier;
    return source;
}

// Unlike SocialSource, this ignores the lounge: without an active machine the source is empty even
// there.
std::string GetFreeCoinsWidgetController::ClubSource() {
    const tarnwick::TWMachineVO* machine = whitelabel::GameDelegate().getActiveMachine();
    return machine ? machine->identifier : std::string();
}

// The balances are read at the moment of the call. A source of "m1" is sent as "open_from_m1", and
// an empty one leaves the bare prefix.
void GetFreeCoinsWidgetController::TrackGUI(const std::string& label, const std::string& source,
                                            const std::string& value2) const {
    tarnwick::TWCasinoManager& casino = whitelabel::Casino();
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        analyticsScreen, label, "open_from_" + source, std::to_string(casino.GetPrimaryCurrency()),
        std::to_string(casino.GetXP()), std::to_string(casino.GetSecondaryCurrency()),
        tarnwick::TrackingTarget::InHouse, value2, "");
}

void GetFreeCoinsWidgetController::TrackAction(const std::string& label, const std::string& action,
                                               const std::string& coins, const std::string& xp) const {
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        label, action, "open_from_" + analyticsScreen, "", coins, xp, "", tarnwick::TrackingTarget::All, "");
}

// Starts the account flow: the reward text and the verification flag are set on the user-data
// manager before the sign-on popup is loaded. The answer arrives later in
// UpdateUIAfterFetchingData.
void GetFreeCoinsWidgetController::ShareEmail() {
    if (GetFreeCoinsWidgetInteractionDelegate* delegate = getInteractionDelegate()) delegate->OnFreeCoinsWidgetAction();
    ChooseAnalyticsScreen();
    TrackGUI("manage_account", SocialSource(), "click");
    tarnwick::TWCasinoManager& casino = whitelabel::Casino();
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "manage_account", "open", "", "open_from_" + analyticsScreen, std::to_string(casino.GetPrimaryCurrency()),
        std::to_string(casino.GetXP()), "", tarnwick::TrackingTarget::All, "");
    tarnwick::TWUserDataManager& users = whitelabel::PlayerService();
    const auto* model = GetModel<GetFreeCoinsWidgetModel>();
    // A missing model shows as a reward of 0 instead of stopping the flow.
    users.setRewardValue(WithCommas(model ? model->rewardValue : 0));
    users.setTriggerImmediateVerification(true);
    tarnwick::TWGame::GetInstance()->LoadPopup("SingleSignOnPopup", true, false, nullptr);
    users.AddUpdateSocialLoginCustomDelegate(this);
}

// Continues only when the request succeeded and the reply's "data" holds a "status" of 1; anything
// else is dropped without tracking or a reward request.
void GetFreeCoinsWidgetController::UpdateUIAfterFetchingData(const std::string&, bool success,
                                                             EngineDictionary* reply) {
    if (!success || tree::Int(tree::Child(reply, "data"), "status") != 1) return;
    whitelabel::GameDelegate().setIsSignInFromFreeCoins(true);
    whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    // The status is tested before it is updated on the next line, so the bonus is asked for only
    // while the record still reads as unrewarded.
    if (!record.GetSSORewardedStatus()) tarnwick::TWVIPManager::GetInstance()->GetBonusDataForEvent("fbLogin", 0, 1);
    record.UpdateSSORewardedStatus();
    whitelabel::PlayerService().SaveModifiedUserData();
    ChooseAnalyticsScreen();
    TrackGUI("manage_account", SocialSource(), "completed");
    // The controller was registered under its reward key, so its name is the key to send.
    NotifyServerOfReward(GetControllerName());
}

void GetFreeCoinsWidgetController::NotifyServerOfReward(const std::string& rewardKey) {
    // The handlers ignore the object that comes with the notice, so the key is kept here for
    // ServerNotificationFailed to ask again.
    pendingRewardKey = rewardKey;
    TWPlatformMediator::GetInstance()->RewardInGameCurrecny(rewardKey);
    Observe(TWPlatformMediator::IN_GAME_REWARD_SUCCESS, this,
            &GetFreeCoinsWidgetController::ServerNotificationSuccessful);
    Observe(TWPlatformMediator::IN_GAME_REWARD_FAILED, this, &GetFreeCoinsWidgetController::ServerNotificationFailed);
}

void GetFreeCoinsWidgetController::StopObservingReward() {
    StopObserving(TWPlatformMediator::IN_GAME_REWARD_SUCCESS, this);
    StopObserving(TWPlatformMediator::IN_GAME_REWARD_FAILED, this);
}

// Entered from the server's notice and also directly from AdRequestCompleted, so it must not rely
// on its argument. Clearing the count gives the next reward its full number of attempts.
void GetFreeCoinsWidgetController::ServerNotificationSuccessful(EngineObject*) {
    whitelabel::GameDelegate().ShowLoadSpinner(kSpinnerTag);
    pendingRewardKey.clear();
    retryCount = 0;
    StopObservingReward();
    // The spinner stays up for these frames until NotifyDelegateClass hides it. Removing the
    // controller in between cancels the call.
    Tweener::AddDelay(kRewardPopupDelay, Callback(this, &GetFreeCoinsWidgetController::NotifyDelegateClass));
}

// With three attempts allowed, the first failure raises the count to 1 and the second to 2, each
// followed by a new request; the third finds 2 and reports the error. The observers are dropped
// first because NotifyServerOfReward registers them again.
void GetFreeCoinsWidgetController::ServerNotificationFailed(EngineObject*) {
    StopObservingReward();
    if (retryCount >= kRewardAttempts - 1) {
        velisto::ReportError("OOCError", "InGamePurchase.updateReward call failed", GetSettings().errorOwner);
        return;
    }
    ++retryCount;
    NotifyServerOfReward(pendingRewardKey);
}

// Ends the wait and picks the outcome by kind: the login and club tiles show a reward popup, and
// an ad tile leaves the rest to the platform delegate. Other kinds end here with the spinner
// hidden.
void GetFreeCoinsWidgetController::NotifyDelegateClass() {
    whitelabel::GameDelegate().HideLoadSpinner(kSpinnerTag);
    tarnwick::TWCustomPlatformDelegate* platform = TWPlatformMediator::GetInstance()->getTWPlatformDelegate();
    switch (kind) {
    case Kind::SocialLoginConnectWidget: {
        const std::string source = tarnwick::LoginRewardSource();
        const auto* model = GetModel<GetFreeCoinsWidgetModel>();
        // An empty source only skips the machine's coin event; the reward popup still follows.
        if (!source.empty()) {
            whitelabel::Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, source,
                                                               model ? model->rewardValue : 0, "onetime_bonus", "");
        }
        ThrowRewardPopup(Callback(this, &GetFreeCoinsWidgetController::EmailRewardCollected));
        break;
    }
    case Kind::WatchAdWidget:
        if (platform) platform->AdRewardCompleted();
        break;
    case Kind::ClubGConnectWidget:
        ThrowRewardPopup(Callback(this, &GetFreeCoinsWidgetController::ClubGCollected));
        break;
    default: break;
    }
}

// Both the collect and the close button get the same callback, so closing the popup also takes the
// reward path.
void GetFreeCoinsWidgetController::ThrowRewardPopup(Callback collect) {
    tarnwick::TWGenericPopupConfiguration configuration;
    tarnwick::TWCustomPlatformDelegate* platform = TWPlatformMediator::GetInstance()->getTWPlatformDelegate();
    if (platform && platform->RewardPopupSize() == "BIG") configuration.popupSize = tarnwick::PopupSize::Big;
    configuration.additionalLayoutName = "TWCustomizedPopup_Reward";
    configuration.contentLayoutName = "RewardPopup_layout_widget";
    configuration.fontConfigFile = "RewardPopupFontConfig.json";
    const auto* model = GetModel<GetFreeCoinsWidgetModel>();
    configuration.labelsText = {{"Title", "AWESOME!"},
                                {"CoinAmount", WithCommas(model ? model->rewardValue : 0)},
                                {"RewardText", "Here's your reward"}};
    configuration.buttonsData = {{"CollectCoinFly", {collect}}, {"CloseBtn", {collect}}};
    // The guard is opened again for each new popup; left set from an earlier reward, it would make
    // the collect handlers return at once.
    rewardHandled = false;
    rewardPopup = MakeRef<tarnwick::TWGenericPopup>(std::move(configuration));
    tarnwick::TWPopupManager::GetInstance()->AddPopup(rewardPopup.Get(), true);
}

// Zero stands for "no start point", so a point with either coordinate at 0 gives neither flight
// nor sound. The point is cleared after use, and the next flight needs a fresh notice.
void GetFreeCoinsWidgetController::FlyCoins() {
    if (coinFlyX == 0 || coinFlyY == 0) return;
    if (tarnwick::TWCasinoHUD* hud = whitelabel::Casino().getHUD()) hud->CollectCoinsFrom({coinFlyX, coinFlyY});
    EngineAudio::Shared().PlayEffect("coinFly.mp3");
    coinFlyX = coinFlyY = 0;
}

void GetFreeCoinsWidgetController::EmailRewardCollected() {
    // The collect button and the close button both land here: the first of them acts.
    if (std::exchange(rewardHandled, true)) return;
    if (tarnwick::TWCustomPlatformDelegate* platform = TWPlatformMediator::GetInstance()->getTWPlatformDelegate()) {
        platform->OnEmailShared();
    }
    // Taps are blocked while the coins fly, as the popup stays up until CloseEmailReward runs 75
    // frames later.
    if (rewardPopup) rewardPopup->DisableAllInteractions();
    FlyCoins();
    Tweener::AddDelay(kCloseDelay, Callback(this, &GetFreeCoinsWidgetController::CloseEmailReward));
}

void GetFreeCoinsWidgetController::CloseEmailReward() {
    if (rewardPopup) rewardPopup->ClosePopUp();
    rewardPopup = nullptr;
    ChooseAnalyticsScreen();
    TrackGUI("close", SocialSource(), "");
    // The host comes after the tracking and the popup's release because its unloading may remove
    // this controller. What follows touches no member.
    CloseHost();
    if (tarnwick::TWSideMenuManager* menu = tarnwick::TWGame::GetSideMenuManager()) menu->TWPopupClosed();
}

// Follows the same pattern as EmailRewardCollected: the exchange returns the old flag, so a second
// tap leaves at once, and the closing step waits for the coins.
void GetFreeCoinsWidgetController::FBRewardCollected() {
    if (std::exchange(rewardHandled, true)) return;
    if (rewardPopup) rewardPopup->DisableAllInteractions();
    FlyCoins();
    Tweener::AddDelay(kCloseDelay, Callback(this, &GetFreeCoinsWidgetController::CloseFBReward));
}

void GetFreeCoinsWidgetController::CloseFBReward() {
    if (tarnwick::TWCustomPlatformDelegate* platform = TWPlatformMediator::GetInstance()->getTWPlatformDelegate()) {
        platform->OnFBSignedIn(placementTag);
    }
    CloseHost();
    if (rewardPopup) rewardPopup->ClosePopUp();
    rewardPopup = nullptr;
}

// Only opens the club popup and asks for no reward itself. The observer set in OnControllerAdded
// closes the host when the club's closing notice arrives.
void GetFreeCoinsWidgetController::ClubGConnect() {
    ChooseAnalyticsScreen();
    const std::string source = ClubSource();
    TrackGUI("property_linking", source, "click");
    tarnwick::TWPopupManager::GetInstance()->AddPopup(MakeRef<sunnyCove::GClubConnect>(false, true, "").Get(), true);
}

void GetFreeCoinsWidgetController::ClubGCollected() { CloseHost(); }

void GetFreeCoinsWidgetController::CloseHost() {
    if (tarnwick::TWPopupScreen* host = popupContainer.Get()) host->ClosePopUp();
}

// Keeps the point for the next FlyCoins, so the notice must come before the collect handler runs.
// A later notice replaces an unused point.
void GetFreeCoinsWidgetController::SetCoinFlyPositions(EngineObject* point) {
    coinFlyX = static_cast<float>(tree::Int(point, "XValue"));
    coinFlyY = static_cast<float>(tree::Int(point, "YValue"));
}

void GetFreeCoinsWidgetController::DoFBSignIn() {
    // The login tile, if present, may still be registered from ShareEmail. It is taken off so that
    // it does not answer this sign-in as well.
    if (auto* social = TWWidgetsManager::GetController<GetFreeCoinsWidgetController>(
            TWPlatformMediator::IN_GAME_REWARD_EMAIL_SHARED)) {
        whitelabel::PlayerService().RemoveUpdateSocialLoginCustomDelegate(social);
    }
    if (GetFreeCoinsWidgetInteractionDelegate* delegate = getInteractionDelegate()) delegate->OnFreeCoinsWidgetAction();
    ChooseAnalyticsScreen();
    TrackGUI("fb_connect", SocialSource(), "click");
    tarnwick::TWCasinoManager& casino = whitelabel::Casino();
    TrackAction("fb_connect", "click", std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()));
    // Passing this controller as the delegate brings the result back to LoggedIn.
    tarnwick::TWSocialLoginAdapter::GetInstance()->ShowFacebookLogin({}, "", this);
    tarnwick::TWGame::GetInstance()->setIsReadyToReload(false);
    whitelabel::GameDelegate().setIsSignInFromFreeCoins(true);
}

// A failed login or one of another type only takes back the flag set in DoFBSignIn. A Facebook
// success saves the record before the reward is requested.
void GetFreeCoinsWidgetController::LoggedIn(const std::string& loginType, bool success) {
    if (!success || loginType != "facebook") {
        whitelabel::GameDelegate().setIsSignInFromFreeCoins(false);
        return;
    }
    whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    if (!record.GetSSORewardedStatus()) tarnwick::TWVIPManager::GetInstance()->GetBonusDataForEvent("fbLogin", 0, 1);
    record.UpdateFBRewardedStatus();
    whitelabel::PlayerService().SaveModifiedUserData();
    ChooseAnalyticsScreen();
    TrackGUI("fb_connect", SocialSource(), "completed");
    NotifyServerOfReward(GetControllerName());
}

// The interaction delegate is told even when there is no platform delegate; in that case nothing
// is tracked and no ad is requested.
void GetFreeCoinsWidgetController::RequestAd() {
    if (GetFreeCoinsWidgetInteractionDelegate* delegate = getInteractionDelegate()) delegate->OnFreeCoinsWidgetAction();
    tarnwick::TWCustomPlatformDelegate* platform = TWPlatformMediator::GetInstance()->getTWPlatformDelegate();
    if (!platform) return;
    ChooseAnalyticsScreen();
    TrackGUI("watch_ad", ClubSource(), "click");
    platform->AdRequested(placementTag);
}

// An ad needs no request through NotifyServerOfReward, so the flow enters the success step itself
// with an empty dictionary in place of a reply. NotifyDelegateClass then calls AdRewardCompleted
// on the platform.
void GetFreeCoinsWidgetController::AdRequestCompleted() {
    ChooseAnalyticsScreen();
    TrackGUI("watch_ad", ClubSource(), "completed");
    ServerNotificationSuccessful(EngineDictionary::Create());
}

// Records the tap and nothing else; the balances in the player action are left empty.
void GetFreeCoinsWidgetController::PlayerConnect() {
    ChooseAnalyticsScreen();
    TrackGUI("property_linking", ClubSource(), "click");
    TrackAction("property_linking", "click", "", "");
}

// Connected means that the player's "emailConnect" dictionary has at least one entry; an empty one
// counts as not connected.
bool GetFreeCoinsWidgetController::IsUserEmailConnected() const {
    return tree::Count(tree::Dictionary(whitelabel::PlayerRecord().getParameters(), "emailConnect")) > 0;
}

} // namespace velisto
