/*
 * Holds the mall's place on the screen stack, verifies what the page sends and carries it out.
 * LoadContent subscribes to the page's notifications and then loads the web view; a page message
 * enters at HandleGameEvents, and one with a newer stamp and a matching hash goes on to
 * ProcessTWHTMLEvents, from there to HandleMachineEvent and on to the action handlers. The last
 * accepted stamp is kept in LoyaltyMallManager and so outlasts this screen, while the last
 * accepted text is kept here for reports. The ways out are ExitedFromLoyaltyMall, which closes the
 * screen directly, and LeaveTheMall, which goes through the HUD's back button. UnloadContent then
 * takes back the observers, the web view, the active mark and the side menu's manual mode.
 */
#include "features/loyalty/LoyaltyMallWebViewScreen.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "core/TWGameEvents.h"
#include "data/config/PlatformDataVO.h"
#include "engine/base/Log.h"
#include "features/loyalty/LoyaltyMallBaseWebViewScreen.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "foundation/Base64.h"
#include "foundation/ErrorReport.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "games/web/PageMessageChecks.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/device/TWGenericUtilsEvents.h"

#include <cstdlib>

namespace tarnwick {
namespace {

using velisto::VLSJSONParser;
using velisto::VLSString;
using whitelabel::Casino;

// Its presence marks a message as signed; HandleGameEvents performs nothing that lacks it.
constexpr char kHashKey[] = "hashValue";
constexpr const char* kSupportTag = "loyalty_mall";

using velisto::Contains;

// Any name that holds "volume" is an echo here.
bool IsEcho(const std::string& eventName) { return dorodavir::IsEchoedEvent(eventName, "volume"); }

// For messages that fail the stamp or hash check. ReportPage takes the errors the page itself
// sends and replies without an event, and the two go to different owners from the settings.
void ReportCheck(const std::string& title, const std::string& message) {
    velisto::ReportError(title, message, velisto::GetSettings().mallMessageErrorOwner);
}

void ReportPage(const std::string& title, const std::string& message) {
    velisto::ReportError(title, message, velisto::GetSettings().mallPageErrorOwner);
}

/// The message as reports keep it: on disk, so without the key that signs a coin order.
std::string ReportText(EngineDictionary* data) {
    if (!tree::Has(data, "param3")) return VLSJSONParser::GetJsonString(data);
    // Blanked on a copy because the same dictionary goes on to ProcessTWHTMLEvents, where
    // RedeemCoins still needs the real "param3".
    EngineDictionary* copy = EngineDictionary::CreateFrom(data);
    tree::Set(copy, "param3", "");
    return VLSJSONParser::GetJsonString(copy);
}

// Takes a pointer to a member, so the link is read after the platform data has been found; without
// that data the call does nothing.
void OpenPlatformLink(std::string PlatformDataVO::*link) {
    if (const Ref<PlatformDataVO> platform = whitelabel::PlatformData())
        velisto::TWGenericUtils::OpenURL(platform.Get()->*link);
}

} // namespace

LoyaltyMallWebViewScreen::LoyaltyMallWebViewScreen(std::string url, std::string loadingImage, bool, bool loadFlag)
    : loadingImage(std::move(loadingImage)), url(std::move(url)), loadFlag(loadFlag) {
    // The counterpart is the resume in ExitedFromLoyaltyMall.
    Casino().PauseBackgroundMusic();
    if (whitelabel::HudVisibleInConfig()) whitelabel::SetCasinoHudVisible(false);
}

// Covers a screen destroyed without UnloadContent, so no notification reaches a dead object. After
// a normal unload it runs a second time, so StopObserving has to stay repeatable.
LoyaltyMallWebViewScreen::~LoyaltyMallWebViewScreen() { StopObserving(); }

void LoyaltyMallWebViewScreen::LoadContent() {
    velisto::Observe(velisto::kTWLoyaltyMallExittedNotification, this,
                     &LoyaltyMallWebViewScreen::ExitedFromLoyaltyMall);
    // The exit notification has a flag of its own because ExitedFromLoyaltyMall drops that
    // subscription early, ahead of the others.
    observingExit = true;
    velisto::Observe(LoyaltyMallBaseWebViewScreen::kPageFailed, this,
                     &LoyaltyMallWebViewScreen::HandleWebviewLoadError);
    velisto::Observe(LoyaltyMallBaseWebViewScreen::kPageLoaded, this, &LoyaltyMallWebViewScreen::WebviewLoaded);
    velisto::Observe(LoyaltyMallBaseWebViewScreen::kPageMessage, this, &LoyaltyMallWebViewScreen::HandleGameEvents);
    velisto::Observe(dorodavir::WebviewBaseScreen::kRendererGone, this, &LoyaltyMallWebViewScreen::HandleRendererGone);
    // Has to be set before the player can leave: the HUD's back button takes the mall's way out
    // while this mark is on. UnloadContent clears it.
    whitelabel::GameDelegate().setIsLoyaltymallActive(true);
    // Comes after the subscriptions above, so that a page that loads, fails or sends a message
    // quickly is still heard.
    LoyaltyMallBaseWebViewScreen::LoadWebView(url, loadingImage, loadFlag);
    LoyaltyMallBaseWebViewScreen::ShowGameView();
    ReportGUI("loyalty_mall_popup", "click", std::to_string(whitelabel::PlayerService().getLoyaltyMallPointsValue()));
    RevealScreen();
    // There may be no side menu. It is hidden first and then put in manual mode; UnloadContent
    // does the reverse, ending manual mode before it shows the menu.
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) {
        sideMenu->HideSideMenu();
        sideMenu->setEnableManualMode(true);
    }
}

// Repeats the constructor's hiding, since the HUD may have been shown while another screen lay on
// top.
void LoyaltyMallWebViewScreen::ScreenRevealed() {
    if (whitelabel::HudVisibleInConfig()) whitelabel::SetCasinoHudVisible(false);
}

void LoyaltyMallWebViewScreen::Update(std::int64_t time) { Casino().UpdateHUD(time); }

void LoyaltyMallWebViewScreen::Draw() { Casino().DrawHUD(); }

// Sends the tap with an empty text and leaves nothing by itself. If the page agrees, it answers
// with a machine event named "exit_loyaltymall", which ends in LeaveTheMall.
void LoyaltyMallWebViewScreen::HandleBackButton() {
    LoyaltyMallManager::GetInstance()->PostMessageToTWMachines(
        "BACK_BUTTON_TAP", std::string(), whitelabel::PlayerKey(), LoyaltyMallManager::kMachineName);
}

void LoyaltyMallWebViewScreen::HandleWebviewLoadError() {
    const Ref<PlatformDataVO> platform = whitelabel::PlatformData();
    // An error after a successful load is ignored, so a late failure does not throw the player out
    // of a working page. Missing platform data counts as not disabled.
    if ((platform && platform->disableHandleLMWebviewLoadError) || pageLoaded) return;
    // The screen is taken down before the network event is raised, so whatever handles that event
    // no longer finds the mall in its normal state.
    ExitedFromLoyaltyMall();
    TWGame::GetInstance()->HandleEvent(TWGameEvents::NetworkDisabled);
}

// A page that has loaded is past the load-error path, and one that has not may never report its failure.
void LoyaltyMallWebViewScreen::HandleRendererGone() {
    engine::Log("The loyalty mall's page is gone");
    // Once is enough: the lobby's load takes the screen down a frame or more later.
    velisto::StopObserving(dorodavir::WebviewBaseScreen::kRendererGone, this);
    LeaveTheMall();
}

void LoyaltyMallWebViewScreen::ExitedFromLoyaltyMall() {
    ExitScreen();
    Casino().ResumeBackgroundMusic();
    // A second exit notification then finds no observer, and the cleared flag keeps StopObserving
    // from removing the same subscription again.
    velisto::StopObserving(velisto::kTWLoyaltyMallExittedNotification, this);
    observingExit = false;
}

void LoyaltyMallWebViewScreen::StopObserving() {
    velisto::StopObserving(LoyaltyMallBaseWebViewScreen::kPageLoaded, this);
    velisto::StopObserving(LoyaltyMallBaseWebViewScreen::kPageFailed, this);
    velisto::StopObserving(LoyaltyMallBaseWebViewScreen::kPageMessage, this);
    velisto::StopObserving(dorodavir::WebviewBaseScreen::kRendererGone, this);
    if (observingExit) velisto::StopObserving(velisto::kTWLoyaltyMallExittedNotification, this);
    observingExit = false;
}

void LoyaltyMallWebViewScreen::UnloadContent() {
    // Done before the web view is unloaded, so that nothing it posts while closing comes back into
    // this screen.
    StopObserving();
    ReportGUI("loyalty_mall_popup", "close");
    whitelabel::PlayerService().GetVIPRewardPoints(false, nullptr);
    LoyaltyMallBaseWebViewScreen::UnloadWebView();
    // The HUD's back button is not the only way out: the device's report that the mall was left and a page that
    // fails to load take the screen down without it. Were the mall still marked active then, the next back from a
    // machine would take the mall's way out instead: the lobby would load with the machine never closed (its loader
    // not reset, still the active machine, its session's stop never reported).
    whitelabel::GameDelegate().setIsLoyaltymallActive(false);
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) {
        sideMenu->setEnableManualMode(false);
        sideMenu->ShowSideMenu();
    }
}

void LoyaltyMallWebViewScreen::HandleGameEvents(EngineDictionary* payload) {
    if (!payload) return;
    // The payload holds the message twice: "data" is the parsed tree that is acted on, "msg" the
    // raw text that the hash is checked against.
    EngineDictionary* data = tree::Dictionary(payload, "data");
    const std::string raw = tree::Text(payload, "msg");
    if (!data || !tree::Has(data, kHashKey)) {
        // An unsigned message that at least names an event is dropped in silence; one with neither
        // a hash nor an event is reported as a page error.
        if (!data || !tree::Has(data, "event")) ReportPage("Spin Event Error Response", raw);
        return;
    }
    const std::string name = tree::Text(data, "event");
    // Comes before the stamp check, so echoes neither raise a stamp report nor move the saved
    // stamp.
    if (IsEcho(name)) return;
    const std::string messageJson = ReportText(data);
    // The messages carry the session, the e-mail and the club number: only the event's name is logged.
    engine::Log("EVENT : %s", name.c_str());
    // A text that is not a number reads as 0, which the next test refuses, because the saved stamp
    // starts at 0.
    const long long stamp = std::atoll(tree::Text(data, "timeStamp").c_str());
    // The stamp must be strictly newer: after 500, both 499 and a repeated 500 are refused and 501
    // goes on.
    if (stamp <= LoyaltyMallManager::GetLastEventTimeStamp()) {
        return ReportCheck("Timestamp Error TWHTML5", engine::Format("Skipped event: %s | Last tracked event: %s",
                                                                     messageJson.c_str(), lastTrackedEvent.c_str()));
    }
    const std::string received = tree::Text(data, kHashKey);
    // Hashes the text as it was received, less its hash member. Serialising the parsed tree again
    // could change spacing or member order and give another digest. The saved event key and the
    // player key must be the ones the page signs with.
    const std::string expected = LoyaltyMallManager::GetTWHashValue(LoyaltyMallManager::GetEventHashKey() + "|" +
                                                                        dorodavir::WithoutHashMember(raw, received),
                                                                    whitelabel::PlayerKey());
    if (received != expected) {
        return ReportCheck("Hash Mismatch TWHTML5", engine::Format("Hash: %s | Skipped event: %s", expected.c_str(),
                                                                   dorodavir::EscapedForReport(messageJson).c_str()));
    }
    // Saved only after the hash has matched, so a refused message does not make later good ones
    // look old, and before the event is performed, so a repeat that comes in meanwhile already
    // counts as old.
    LoyaltyMallManager::SetEventLastTimeStamp(stamp);
    lastTrackedEvent = messageJson;
    ProcessTWHTMLEvents(name, data);
}

// Names are matched by containment and the first branch that fits wins, so a new name must not
// contain an earlier one. An unknown name does nothing, though its stamp has been used up.
void LoyaltyMallWebViewScreen::ProcessTWHTMLEvents(const std::string& name, EngineDictionary* data) {
    // A coin order's data carries the key that signs the order ("param3"): only the event's name is logged.
    engine::Log("Data :: %s", name.c_str());
    if (Contains(name, "enable_hud")) {
        Casino().EnableAllHUDButtons();
    } else if (Contains(name, "disable_hud")) {
        Casino().DisableAllHUDButtons();
    } else if (Contains(name, "machine_event")) {
        // The event only says that there is an action; which one is in the "name" member.
        HandleMachineEvent(data);
    } else if (Contains(name, "loyaltymall_machine_data_request")) {
        // The page's own ids become the user key and the signing key of the reply.
        LoyaltyMallManager::PostLoyaltyMallData(tree::Text(data, "userID"), tree::Text(data, "machineID"));
    } else if (Contains(name, "log_error")) {
        // Line breaks become the two characters "\n" before the encoding, so the decoded report
        // stays on one line.
        const std::string text = VLSString::replaceString(tree::Text(data, "param"), "\n", "\\n");
        ReportPage(tree::Text(data, "type"), velisto::base64_encode(text));
    }
}

// A second dispatch, again by containment and in order, on the action's name. The "param" members
// change their meaning from one action to the next.
void LoyaltyMallWebViewScreen::HandleMachineEvent(EngineDictionary* data) {
    const std::string name = tree::Text(data, "name");
    if (Contains(name, "connectClubG") || Contains(name, "connectPlayerCard")) {
        engine::Log("Connect card");
        // Stored before the event is raised, so the text is already there for whatever handles the
        // event.
        whitelabel::PlayerService().setLoyaltyMallPrefillText(tree::Text(data, "param1"));
        TWGame::GetInstance()->HandleEvent("LOYALTY_MALL_PLAYER_CONNECT");
    } else if (Contains(name, "loyaltymall_info")) {
        engine::Log("loyaltymall_info");
    } else if (Contains(name, "exit_loyaltymall")) {
        LeaveTheMall();
    } else if (Contains(name, "redeemCoins")) {
        RedeemCoins(data);
    } else if (Contains(name, "loyaltymall_player_action")) {
        PlayerAction(data);
    } else if (Contains(name, "loyaltymall_game_action")) {
        GameAction(data);
    } else if (Contains(name, "loyaltymall_economy_event")) {
        const PlayerBalances balances = PlayerBalances::Current();
        // The parameters are not passed in the order of their numbers: 2, 4 and 3 come first, and
        // 5 is the last argument. The balances are those at the moment the message is handled.
        TarnwickAnalyticsManager::GetInstance()->TrackEconomySink(
            SinkType::Paid, "points", tree::Text(data, "param2"), tree::Text(data, "param4"),
            tree::Text(data, "param3"), balances.coins, balances.xp, "", tree::Text(data, "param5"));
    }
}

void LoyaltyMallWebViewScreen::LeaveTheMall() {
    engine::Log("Exit loyalty mall");
    // Set first, so that it already holds while the back button is being handled.
    whitelabel::PlayerService().setReturnFromLoyaltyMall(true);
    // Takes the same way as a tap on the HUD's back button, which counts on the mall still being
    // marked active.
    whitelabel::GameDelegate().HandleHudButtons("BackButton");
    ReportGUI("btg_loyalty_icon", "click");
    velisto::Post(velisto::kShowLoyaltyTooltip);
}

void LoyaltyMallWebViewScreen::RedeemCoins(EngineDictionary* data) {
    engine::Log("Call json request ");
    // The user and the session come from the game; the page supplies the product, the price and
    // the category. "param3" is kept out of the order text and handed over beside it, as the key
    // that signs it.
    EngineDictionary* order = tree::MakeDictionary({
        {"userId", tree::Escaped(whitelabel::PlayerKey())},
        {"productId", tree::Escaped(tree::Text(data, "param1"))},
        {"price", tree::Escaped(tree::Text(data, "param2"))},
        {"sessionId", tree::Escaped(whitelabel::PlayerService().getCurrentSessionID())},
    });
    const std::string category = tree::Text(data, "param4");
    // Without a category the member is left out of the order, not sent empty.
    if (!category.empty()) tree::Set(order, "categoryId", tree::Escaped(category));
    whitelabel::PlayerService().RedeemCoinsLoyaltyMall(VLSJSONParser::GetJsonString(order), tree::Text(data, "param3"));
}

void LoyaltyMallWebViewScreen::PlayerAction(EngineDictionary* data) {
    const std::string p1 = tree::Text(data, "param1");
    const std::string p2 = tree::Text(data, "param2");
    const std::string p4 = tree::Text(data, "param4");
    engine::Log("loyaltymall_player_action %s", p1.c_str());
    const PlayerBalances balances = PlayerBalances::Current();
    // Tracked before the choice below, so an action that opens nothing is still counted.
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        p1, p2, tree::Text(data, "param3"), p4, balances.coins, balances.xp, "", TrackingTarget::All, "");
    // From here the names must match exactly, unlike in the two dispatches before.
    if (p1 == "loyalty_mall_contact_us") {
        engine::Log("Contact Support");
        // A banned player gets the learn-more link and the return skips the support desk; any
        // other value opens support.
        if (p4 == "banned") return OpenPlatformLink(&PlatformDataVO::playerConnectLearnMoreURL);
        whitelabel::WLUtility::GetInstance()->OpenHelpShift(kSupportTag, "");
    } else if (p1 == "loyalty_mall_terms") {
        engine::Log("Terms and services");
        OpenPlatformLink(&PlatformDataVO::loyaltyMallTermsofService);
    } else if (p1 == "loyalty_mall_privacy_policy") {
        engine::Log("Privacy policy");
        OpenPlatformLink(&PlatformDataVO::loyaltyMallPrivacyPolicy);
    } else if (p1 == "loyalty_mall_social") {
        engine::Log("Social Login");
        if (p2 == "click_fb") {
            engine::Log("Open facebook");
            OpenPlatformLink(&PlatformDataVO::loyaltyMallFBPage);
        } else if (p2 == "click_ig") {
            engine::Log("Open instagram");
        } else if (p2 == "click_twt") {
            engine::Log("Open twitter");
        }
    } else if (p1 == "show_disclaimer") {
        engine::Log("Open disclaimer");
        velisto::TWGenericUtils::OpenURL(p2);
    }
}

void LoyaltyMallWebViewScreen::GameAction(EngineDictionary* data) {
    engine::Log("loyaltymall_game_action");
    // For this action "param1" is a list of texts, not a single text.
    const EngineArray* texts = tree::Array(data, "param1");
    // Fewer than three texts say nothing that can be tracked.
    if (tree::Count(texts) < 3) return;
    // Slots without a text stay empty and texts past the fifth are dropped: three texts leave the
    // last two slots empty, and seven texts use the first five.
    std::string a[5];
    for (int index = 0; index < std::min(tree::Count(texts), 5); ++index) a[index] = tree::Text(texts->At(index));
    whitelabel::TrackGUIAction(a[0], a[1], a[2], a[3], a[4]);
    // A support tap is tracked like the others and then also opens the help desk.
    if (a[0] == "support") whitelabel::WLUtility::GetInstance()->OpenHelpShift(kSupportTag, "");
}

} // namespace tarnwick
