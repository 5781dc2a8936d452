/*
 * Turns a popup's name and parameters into a popup for the caller to show, or into null when there
 * is nothing to show. MakeCasinoPopup looks first among the plain popups, which are described by
 * table rows and built by MakeHostedPopup, and then among the makers, which have code of their
 * own. Several makers also report to analytics, play a sound or start a closing timer, so calling
 * one counts as showing it. Parameters that are needed after the popup is built are left with the
 * delegate, where widgets and closing callbacks find them.
 */
#include "casino/CasinoAccess.h"
#include "casino/CasinoFactories.h"
#include "casino/NamedRows.h"
#include "casino/WLGameDelegate.h"
#include "data/config/TWBasicVO.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/player/TWUserDataManager.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/leaderboards/LBAnimations.h"
#include "features/leaderboards/TRAnnouncementPopup.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUtils.h"
#include "services/ads/TWGeneralAdPopup.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/settings/TWSettingsPopup.h"
#include "store/purchases/TWInAppManager.h"
#include "store/purchases/TWSaleVO.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/PurchaseCancelledFeedbackWidgetView.h"
#include "ui/popups/GenericRewardWidget.h"
#include "ui/popups/TWCustomPopup.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/popups/TWGenericPopupConfiguration.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/PlaySoundEffect.h"

using namespace tarnwick;

namespace whitelabel {
namespace {

using Popup = Ref<TWPopupScreen>;
using PopupMaker = Popup (*)(WLGameDelegate&, EngineDictionary*);

// How long the thanks stay up before they close by themselves; it is the duration of the tween in
// MakeFeedbackThanks.
constexpr int kFeedbackThanksFrames = 100;
/// The prizes of these ranks are celebrated.
constexpr std::int64_t kPodiumRanks = 3;
/// What a tournament prize pays when its amount is missing.
constexpr std::int64_t kTournamentPrizeCoins = 100000;
// Played for podium prizes of both the tournament and the weekly leaderboard, once their popup
// exists.
constexpr const char* kPrizeSound = "Winner.mp3";
constexpr const char* kTournamentIntroFont = "DueloraIntroPopupFontConfig.json";
/// The weekly prize pays itself and closes when it is left alone this long.
constexpr int kWeeklyRewardFrames = 200;

// Popups that need no code of their own. A null content means that no widget has to be available
// first. Rows may share a layout and differ in their widget prefix, as "BetUnlockPopup" and
// "ServerErrorReloadGame" do with "GenericInfoPopup".
const HostedPopupRow kHostedPopups[] = {
    {"SweepStakesConnectPopup", PopupSize::Big, "SweepStakesConnectPopup", "SweepStakesConnectWidget"},
    {"SweepStakesConnectSuccessPopup", PopupSize::Big, "SweepStakesConnectSuccessPopup",
     "SweepStakesConnectSuccessWidget"},
    {"BetUnlockPopup", PopupSize::Medium, "GenericInfoPopup", nullptr, "BetUnlock"},
    {"SweepStakesWinPopup", PopupSize::Big, "SweepStakesWinPopup", "SweepStakesWinWidget"},
    {"SweepStakesBLNTPopup", PopupSize::Big, "SweepStakesBLNTPopup", "SweepStakesBLNTWidget"},
    {"SweepStakesCooldownPopup", PopupSize::Big, "SweepStakesCooldownPopup", "SweepStakesCooldownWidget"},
    {.name = "SweepStakesLeaderBoardPopup",
     .size = PopupSize::Big,
     .layout = "SweepStakesLeaderBoardPopup",
     .content = "SweepStakesLeaderBoardWidget",
     .grows = false},
    {"DueloraInfoPopup", PopupSize::Big, "DueloraInfoPopup", "DueloraInfoWidget"},
    {"ServerErrorReloadGame", PopupSize::Medium, "GenericInfoPopup", nullptr, "ErrorReload", false},
    {"GenericDeleteAccountPopup", PopupSize::Big, "GenericDeleteAccountPopup", "GenericDeleteInfoWidget",
     "GenericDelete"},
    {"DeleteConfirmationPopup", PopupSize::Big, "GenericDeleteAccountPopup", "DeleteConfirmationInfoWidget",
     "DeleteConfirmation"},
    {"DeleteMyAccountPopup", PopupSize::Small, "DeleteMyAccountPopup", "DeleteMyAccountWidget"},
    // The player-card popups keep what they were opened with for their widgets.
    {"PlayerCardLoungePopup", PopupSize::Big, "PlayerCardLoungePopup", "PlayerCardLoungePopup", "", true, true},
    {"PlayerCardConnectPopup", PopupSize::Big, "PlayerCardConnectPopup", "PlayerCardConnectPopup", "", true, true},
    {"PlayerCardRewardPopup", PopupSize::Big, "PlayerCardRewardPopup", "PlayerCardRewardPopup", "", false, true},
};

// The two addresses are read from the game configuration each time the popup is made, so a newly
// loaded configuration takes effect at the next opening.
Popup MakeSettings(WLGameDelegate& delegate, EngineDictionary*) {
    const EngineDictionary* config = GameData().getGameConfig();
    return MakeRef<TWSettingsPopup>(nullptr, tree::Text(config, "ToSURL"), tree::Text(config, "privacyPolicyURL"),
                                    delegate.getConsumablePacksPresent());
}

Popup MakeCCPAPopup(WLGameDelegate&, EngineDictionary*) {
    const Ref<TWCustomPopup> popup = MakeRef<TWCustomPopup>("CCPAPopup", PopupSize::Big, false);
    // Whether the player may close this without answering is decided by the game data, not by the
    // layout.
    popup->closable = GameData().getDismissableCCPA();
    return popup;
}

// Gives a known name the same null result that an unknown one gets. "LevelUp" uses it, so opening
// that name through this table shows nothing.
Popup MakeNoPopup(WLGameDelegate&, EngineDictionary*) { return nullptr; }

/// The name of the cancelled pack, or that of the sale that offered it.
std::string CancelledPackLabel(EngineDictionary* params) {
    const auto* pack = tree::Object<TWCoinPackageVO>(params, "currentInAppVO");
    // Without a pack both halves of the label stay empty, but the bar remains, so the label keeps
    // its two-part form.
    if (!pack) return "open_from_|";
    // Sales are looked up by the pack's id, and a sale's name wins over the pack's. A pack named
    // "coins_5" and bought from "lobby" gives "open_from_lobby|coins_5" unless a sale is listed
    // under its id.
    const auto* sale = tree::Object<TWSaleVO>(TWInAppManager::GetInstance()->getSaleVOs(), pack->id);
    return "open_from_" + pack->purchaseInitiatedFrom + "|" + (sale ? sale->analyticsName : pack->analyticsName);
}

/// The small popups without a close button that ask for, and thank for, the player's feedback on a cancelled purchase.
TWGenericPopupConfiguration FeedbackConfiguration(const char* layout, const char* closeNotification,
                                                  const char* titleKey) {
    TWGenericPopupConfiguration configuration;
    // With no close button, the popup goes away only through what its maker adds: the two answers
    // of the question, or the timer of the thanks.
    configuration.showCloseButton = false;
    configuration.popupSize = PopupSize::Small;
    configuration.contentLayoutName = layout;
    configuration.fontConfigFile = "PurchaseCancelledFontConfig.json";
    // Differs for each popup built from this configuration, so that closing one does not close the
    // other.
    configuration.closeNotificationName = closeNotification;
    configuration.labelsText["Title"] = PopupText(titleKey);
    return configuration;
}

Popup MakeFeedbackQuestion(WLGameDelegate& delegate, EngineDictionary* params) {
    TWGenericPopupConfiguration configuration = FeedbackConfiguration(
        "HavingFunPopup_layout_widget", "FeedbackQuestionPopup::ClosePopup", "purchaseCancelledSmilyPopupTitle");
    // Both answers carry the parameters that the popup was opened with, so either callback can
    // still tell which purchase was cancelled.
    const Ref<EngineObject> value(params);
    configuration.buttonsData["SmileyBtn"] = {
        Callback(&delegate, &WLGameDelegate::PurchaseCancelledFeedbackHappyBtnPressed), value};
    configuration.buttonsData["SadBtn"] = {Callback(&delegate, &WLGameDelegate::PurchaseCancelledFeedbackSadBtnPressed),
                                           value};
    const Ref<TWGenericPopup> popup = MakeRef<TWGenericPopup>(std::move(configuration));
    // Reported when the question is made, not when it is answered; the label says which pack or
    // sale it was about.
    tarnwick::ReportGUI("having_trouble", "trigger", CancelledPackLabel(params));
    return popup;
}

Popup MakeFeedbackThanks(WLGameDelegate& delegate, EngineDictionary*) {
    TWGenericPopupConfiguration configuration = FeedbackConfiguration(
        "FeedBackThanksPopup_layout_widget", "FeedbackThanksPopup::ClosePopup", "feedbackThanksPopupTitle");
    configuration.showPatch = true;
    const Ref<TWGenericPopup> popup = MakeRef<TWGenericPopup>(std::move(configuration));
    // The tween serves as a timer: its values from 0 to 1 move nothing, and only the callback at
    // its end matters, which closes the popup.
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, kFeedbackThanksFrames,
                               Callback(&delegate, &WLGameDelegate::CloseFeedbackThanksPopup));
    return popup;
}

Popup MakeFeedbackReasons(WLGameDelegate&, EngineDictionary* params) {
    return PurchaseCancelledFeedbackWidgetView::CreatePopup(params);
}

/// The celebration of a prize on the podium. The prize is shown, and reported, only with its celebration; its coins
/// stay on the balance shown only while its claim is under way or paid.
Popup CelebratePrize(LBAnimType type, std::int64_t coins, std::int64_t rank, EngineDictionary* params) {
    LBAnimations& animations = *LBAnimations::GetInstance();
    // Amount and rank are handed over before PlayAnimation, which takes only the type and so has
    // to find both already set.
    animations.SetRewardAmount(coins);
    animations.SetRank(rank);
    Popup popup = animations.PlayAnimation(type);
    // No popup, no counting: the balance on display must not include a prize that the player was
    // never shown. The null goes back to the callers, which then skip their reports too.
    if (popup) TWGame::GetRewardingSystem()->CountForDisplay(params, coins);
    return popup;
}

// Missing values have defaults, while values that are present are kept even if zero. Empty
// parameters are therefore celebrated as rank 1 with 100000 coins, but a "coins" of 0 stays 0.
Popup MakeTournamentReward(WLGameDelegate&, EngineDictionary* params) {
    const std::int64_t coins = tree::Has(params, "coins") ? tree::Int64(params, "coins") : kTournamentPrizeCoins;
    const std::int64_t rank = tree::Has(params, "rank") ? tree::Int64(params, "rank") : 1;
    // Rank 4 and below the podium get neither popup, report nor sound from here.
    if (rank > kPodiumRanks) return nullptr;
    Popup popup = CelebratePrize(LBAnimType::TournamentWinner, coins, rank, params);
    if (!popup) return nullptr;
    // Sent only after the popup exists, so the coin source is not reported for a celebration that
    // did not happen. Rank 2 is reported as "duelora_win_rank2".
    Casino().TriggerMachineEventCoinSource(SourceType::Free, "duelora_win_rank" + std::to_string(rank), coins,
                                           tree::Text(params, "machineId"), tree::Text(params, "tournamentid"));
    velisto::PlaySoundEffect(kPrizeSound);
    return popup;
}
Popup MakeWeeklyReward(WLGameDelegate& delegate, EngineDictionary* params) {
    const std::int64_t coins = tree::Int64(params, "coins");
    // An amount below one is reported along with the full parameters, as JSON in base64, and the
    // method then carries on as usual.
    if (coins < 1) {
        // Kept in a variable because the encoder reads the text through a raw pointer, which has
        // to stay valid during the call.
        const std::string json = velisto::VLSJSONParser::GetJsonString(params);
        TWInhouseErrorTracker::GetInstance()->TrackErrorMessage(
            "WeeklyWinnerCoinAmountZero",
            velisto::VLSUtils::base64_encode(reinterpret_cast<const unsigned char*>(json.data()),
                                             static_cast<unsigned>(json.size())),
            velisto::GetSettings().errorOwner);
    }
    // Whole days since the start, counted from one in the label. With 200000 seconds gone, 200000
    // / 86400 gives 2 and the label is "day3"; without a "startTime" it is "day1".
    std::int64_t days = 0;
    if (tree::Has(params, "startTime"))
        days = (TWUserDataManager::GetInstance()->GetCurrentServerTime() - tree::Int64(params, "startTime")) / 86400;
    const std::string day = "day" + std::to_string(days + 1);
    const std::int64_t rank = tree::Int64(params, "rank");
    TWCasinoManager& casino = Casino();
    // Podium ranks get the animated celebration and return from this block. Other ranks get the
    // plain congratulations popup below, with the same two reports.
    if (rank <= kPodiumRanks) {
        Popup popup = CelebratePrize(LBAnimType::WeeklyWinner, coins, rank, params);
        if (!popup) return nullptr;
        TarnwickAnalyticsManager::GetInstance()->TrackGUI(
            "leaderboard", "win", "collect", std::to_string(casino.GetPrimaryCurrency()),
            std::to_string(casino.GetXP()), std::to_string(casino.GetSecondaryCurrency()), TrackingTarget::InHouse,
            std::to_string(rank), day);
        casino.TriggerMachineEventCoinSource(SourceType::Free, "leaderboard_win", coins, std::to_string(rank), day);
        velisto::PlaySoundEffect(kPrizeSound);
        return popup;
    }
    // Below the podium both fields must really be present, because the popup prints them. If
    // either is missing, nothing is shown or reported.
    if (!tree::Has(params, "rank") || !tree::Has(params, "coins")) return nullptr;

    // Raised before the popup can be closed, since collecting happens on closing.
    delegate.setCanLeaderBoardRewardCollect(true);
    TWGenericPopupConfiguration configuration;
    configuration.showCloseButton = true;
    configuration.contentLayoutName = "TWLeaderboardCongratulationsPopup_layout_widget";
    configuration.fontConfigFile = "TWLeaderboardCongratulationsPopupFontConfig.json";
    configuration.closeNotificationName = "TWLeaderboardCongratulationsPopup::ClosePopup";
    for (const char* key :
         {"TWLeaderboardCongratulationsTitleNew", "LeaderboardPositionTxtNew", "LeaderboardWinTxtNew"})
        configuration.labelsText[key] = PopupText(key);
    // Both numbers are grouped for reading, so rank 1234 appears as "1,234".
    configuration.labelsText["LeaderboardWinNumberTxtNew"] = velisto::VLSUtils::FormatNumberWithComma(rank);
    configuration.labelsText["LeaderboardWinAmountNew"] = velisto::VLSUtils::FormatNumberWithComma(coins);
    // The delegate holds the amount and the parameters until the popup closes. The buttons below
    // carry no value of their own, so the closing callback has to take them from there.
    delegate.SetPendingWeeklyReward(coins, params);
    // Shared by the collect button, the close button and the timer at the end, so the prize is
    // handled in the same way however the popup is left.
    const Callback close(&delegate, &WLGameDelegate::CloseLeaderboardWeeklyReward);
    for (const char* button : {"CollectBtn", "CloseBtn"}) configuration.buttonsData[button] = {close, nullptr, true};

    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        "leaderboard", "win", "collect", std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()),
        std::to_string(casino.GetSecondaryCurrency()), TrackingTarget::InHouse, std::to_string(rank), day);
    casino.TriggerMachineEventCoinSource(SourceType::Free, "leaderboard_win", coins, std::to_string(rank), day);
    // The configuration is moved into the popup and is used up by this; everything that belongs in
    // it has to be set above.
    const Ref<TWGenericPopup> popup = MakeRef<TWGenericPopup>(std::move(configuration));
    // Used purely as a timer, like the one of the feedback thanks but twice as long: 200 frames
    // against 100.
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, kWeeklyRewardFrames, close);
    return popup;
}
Popup MakeGenericReward(WLGameDelegate&, EngineDictionary* reward) { return MakeGenericRewardPopup(reward); }

/// The sale's layout brings its own frame, and its widgets find the sale under the popup's name in the popup
/// parameters. Without a sale there is nothing to show.
Popup MakeSaleOrCart(WLGameDelegate& delegate, const char* name, EngineDictionary* params, const char* layoutGroup,
                     const char* fallbackLayout) {
    const auto* sale = tree::Object<TWSalesVO>(params, "salevo");
    // Returns before the parameters are stored, so a call without a sale leaves the delegate's
    // popup parameters as they were.
    if (!sale) return nullptr;
    // Stored before the popup is made, so its widgets find the sale as soon as they look. The sale
    // and the cart use different names and do not overwrite each other.
    delegate.getPopupParams()->Set(name, params);
    std::string layout = sale->GetResourcePathForFileGroup(layoutGroup);
    // The fallback is for a sale that has no resource path for this group of files.
    if (layout.empty()) layout = fallbackLayout;
    const Ref<TWCustomPopup> popup = MakeRef<TWCustomPopup>(std::move(layout), PopupSize::Medium, true);
    popup->loadGenericLayout = false;
    return popup;
}
Popup MakeSalePopup(WLGameDelegate& delegate, EngineDictionary* params) {
    return MakeSaleOrCart(delegate, "SalePopup", params, "TWSalePopup", "");
}
Popup MakeCartPopup(WLGameDelegate& delegate, EngineDictionary* params) {
    // The layout group's name doubles as the fallback, so a cart still has a layout when its sale
    // brings none.
    return MakeSaleOrCart(delegate, "CartPopup", params, "TWCartPopup", "TWCartPopup");
}

Popup MakeTournamentAnnouncement(WLGameDelegate&, EngineDictionary*) {
    return TRAnnouncementPopup::Create(kTournamentIntroFont, true, "");
}

/// The watch-ad popups, by the names of their layouts.
template <int kType>
Popup MakeWatchAd(WLGameDelegate&, EngineDictionary* params) {
    // The ad type is a template argument because a maker is a plain function pointer with no place
    // for extra data; each type thus becomes a function of its own for the table.
    return velisto::TWGeneralAdPopup::CreateWithTexts(kType, params);
}

// The makers hold no state: all they know comes from the delegate, the parameters and the shared
// managers.
struct PopupMakerRow {
    const char* name;
    PopupMaker make;
};

// For popups that compute something, report something or may decline to appear; one that needs
// just a layout and a widget belongs in kHostedPopups. That table is searched first, so a name
// listed in both would never reach its maker here.
const PopupMakerRow kPopupMakers[] = {
    {"Settings", &MakeSettings},
    {"CCPAPopup", &MakeCCPAPopup},
    {"LevelUp", &MakeNoPopup},
    {"PurchaseCancelledFeedbackQuestion", &MakeFeedbackQuestion},
    {"PurchaseCancelledFeedback", &MakeFeedbackReasons},
    {"PurchaseCancelledFeedbackThanks", &MakeFeedbackThanks},
    {"DueloraReward", &MakeTournamentReward},
    {"LeaderboardWeeklyReward", &MakeWeeklyReward},
    {"GenericReward", &MakeGenericReward},
    {"SalePopup", &MakeSalePopup},
    {"CartPopup", &MakeCartPopup},
    {"TRAnnouncementPopup", &MakeTournamentAnnouncement},
    {"TWShowAdConfirmationPopup", &MakeWatchAd<TWGeneralAdWidget::ConfirmationPopup>},
    {"TWShowAdRewardPopup", &MakeWatchAd<TWGeneralAdWidget::RewardPopup>},
    {"TWNoAdToShowPopup", &MakeWatchAd<TWGeneralAdWidget::AdUnavailablePopup>},
    {"TWMaxAdLimitPopup", &MakeWatchAd<TWGeneralAdWidget::MaxAdLimitPopup>},
};

} // namespace

Ref<TWPopupScreen> MakeHostedPopup(WLGameDelegate& delegate, const HostedPopupRow& row, EngineDictionary* params) {
    // A widget view holds nothing until it is laid out, so the one made here to ask is simply dropped.
    if (row.content && !delegate.CreateWidgetView(row.content)) return nullptr;
    // Stored only after the widget check has passed, so a popup that cannot be built leaves no
    // parameters behind. The row's name is the key under which its widgets look.
    if (row.keepsParameters && params) delegate.getPopupParams()->Set(row.name, params);
    const Ref<TWCustomPopup> popup = MakeRef<TWCustomPopup>(row.layout, row.size, row.grows);
    popup->widgetPrefix = row.widgetPrefix;
    popup->closable = row.closable;
    popup->loadGenericLayout = row.genericFrame;
    return popup;
}

// Null can mean an unknown name, a widget that could not be made, or a maker with nothing to show.
// Callers cannot tell these apart and have to check the result before they use it.
Ref<TWPopupScreen> MakeCasinoPopup(WLGameDelegate& delegate, const std::string& name, EngineDictionary* params) {
    if (const HostedPopupRow* row = FindNamedRow(kHostedPopups, name)) return MakeHostedPopup(delegate, *row, params);
    const PopupMakerRow* row = FindNamedRow(kPopupMakers, name);
    return row ? row->make(delegate, params) : nullptr;
}

} // namespace whitelabel
