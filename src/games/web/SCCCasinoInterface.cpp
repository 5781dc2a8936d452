/*
 * Turns web-game page messages and round results into app-level reactions. A page message may
 * yield a best-hand notice and then goes through failure handling, where the reload guard decides
 * between a reload popup and leaving the machine. The shown flag is set along with the popup and
 * cleared by GameReloaded, so a burst of failures raises one popup. Round results, machine events
 * and HUD taps also reach the WLCasinoInterface base.
 */
#include "games/web/SCCCasinoInterface.h"

#include "casino/CasinoAccess.h"
#include "casino/app/AppAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/TWGameDelegate.h"
#include "data/player/MobileDefaultsVO.h"
#include "display/screens/VLSGameScreen.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/NumberBox.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "games/web/WebGameReports.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/analytics/PlayerReports.h"
#include "ui/popups/TWPopupManager.h"

namespace sunnyCove {
namespace {

using velisto::VLSString;
using whitelabel::GameDelegate;

constexpr int kPlatinumTier = 5;
// Stored in the user defaults, so the platinum notice goes out once and not after every round.
constexpr const char* kPlatinumKey = "UPGRADED_TO_PLATINUM";
constexpr const char* kReloadPopupFont = "SourceSansRegPurple_100";
constexpr float kReloadPopupDelay = 0.4F;

using velisto::Contains;

/// The video-poker room that a message names, in the leaderboard's words.
std::string RoomOf(EngineDictionary* message) {
    std::string room = tree::Text(message, "param");
    // The second field is a fallback for an empty first one only.
    if (room.empty()) room = tree::Text(message, "param2");
    room = VLSString::toLower(room);
    // The first code found replaces the whole text, so "TWP_5" is lowered to "twp_5" and answered
    // as "twp". A text with none of the codes comes back whole in lower case.
    for (const char* known : {"mpp", "twp", "msp"}) {
        if (Contains(room, known)) return known;
    }
    return room;
}

} // namespace

void SCCCasinoInterface::ProcessTWHTMLEvents(EngineDictionary* message) {
    if (Contains(GameDelegate().getActiveScreenName(), "P_")) PostBestHand(message);
    HandleWebviewFailure(message);
}

// Finds the win in a different field for each room: "msp" reads param1 of a machine_event named
// MSP_LAST_WIN, other rooms read the value of an analytics_primary_source message. Any other
// message leaves the amount at 0.
void SCCCasinoInterface::PostBestHand(EngineDictionary* message) {
    const std::string event = tree::Text(message, "event");
    const std::string room = RoomOf(message);
    std::int64_t amount = 0;
    if (Contains(room, "msp")) {
        if (Contains(event, "machine_event") && Contains(tree::Text(message, "name"), "MSP_LAST_WIN")) {
            amount = tree::Int64(message, "param1");
        }
    } else if (Contains(event, "analytics_primary_source")) {
        amount = tree::Int64(message, "value");
    }
    // Zero means both "not a win message" and "nothing won"; neither is posted.
    if (amount <= 0) return;
    velisto::Post(
        "PostBestHandToLeaderBoard",
        tree::MakeDictionary({{"gamePlayName", 12}, {"room", room}, {"coins", static_cast<long long>(amount)}}));
}

void SCCCasinoInterface::HandleWebviewFailure(EngineDictionary* message) {
    const std::string event = tree::Text(message, "event");
    if (Contains(event, "out_of_memory") || Contains(event, "webview_terminated")) {
        // The flag is tested before the guard because the guard counts as it runs. Failures that
        // arrive while the popup is already up therefore don't use up the limit.
        if (m_reloadPopupShown || !PassReloadGuard()) return;
        ShowReloadPopup();
        TrackFailure("outofmemory");
        dorodavir::ReportWebGameError("Out Of Memory", "Webview has run out of memory and is reloaded");
        m_reloadPopupShown = true;
    } else if (Contains(event, "log_error") && Contains(tree::Text(message, "type"), "UncaughtError")) {
        if (m_reloadPopupShown || !PassReloadGuard()) return;
        m_reloadPopupShown = true;
        ShowReloadPopup();
        TrackFailure("error");
    }
}

// The count is kept in the machine manager, not here. With a limit of 3, failures one to three
// bring it to 1, 2 and 3 and pass; the fourth makes it 4, resets it to 0 and presses the HUD's
// back button.
bool SCCCasinoInterface::PassReloadGuard() {
    // Leaves before the count is touched, so failures here neither raise nor reset it.
    if (GameDelegate().getIsGoldParlorActive()) return true;
    tarnwick::TWMachineManager* machines = tarnwick::TWMachineManager::GetInstance();
    machines->setReloadGamePopupCounter(machines->getReloadGamePopupCounter() + 1);
    if (machines->getReloadGamePopupCounter() <= kReloadPopupLimit) return true;
    machines->setReloadGamePopupCounter(0);
    GameDelegate().HandleHudButtons(tarnwick::TWGameDelegate::kBackButton);
    return false;
}

void SCCCasinoInterface::ShowReloadPopup() {
    const std::string message = MobileDefaultsVO::Current()->WebviewOutOfMemoryMessage;
    const Ref<whitelabel::GameReloadPopup> popup =
        MakeRef<whitelabel::GameReloadPopup>(this, message, kReloadPopupFont, true, kReloadPopupDelay, true);
    tarnwick::TWPopupManager::GetInstance()->AddPopup(popup, false);
}

void SCCCasinoInterface::TrackFailure(const std::string& action) {
    tarnwick::ReportEvent("sysops", "webview", action, GameDelegate().getActiveScreenName());
}

// Rearms the popup for the next failure. The guard's count is left alone, so repeated reloads
// still add up to the limit.
void SCCCasinoInterface::GameReloaded() { m_reloadPopupShown = false; }

void SCCCasinoInterface::NotifyResultToCasino(tarnwick::TWCasinoResult* result) {
    SCCGameDelegate* delegate = AppDelegate();
    // The streak is advanced only while the losing-streak popup is not flagged to show;
    // HandleLosingStreak follows in either case. Both need the app delegate, which may be null.
    if (delegate && !AppUtils().getShowLosingStreakPopup()) delegate->LoosingStreakUpdates();
    if (delegate) delegate->HandleLosingStreak(false);
    velisto::VLSUserDefaults* defaults = velisto::VLSUserDefaults::standardUserDefaults();
    if (tarnwick::TWVIPManager::GetInstance()->GetCurrentVIPTier() == kPlatinumTier &&
        !defaults->getBool(kPlatinumKey)) {
        // Written and synchronized before the post, so the flag is already set when observers of
        // the tier update run.
        defaults->setBool(true, kPlatinumKey);
        defaults->synchronize();
        velisto::Post("TW_VIP_TIER_UPDATED", NumberBox<int>::numberWithValue(kPlatinumTier));
    }
    WLCasinoInterface::NotifyResultToCasino(result);
}

void SCCCasinoInterface::TriggerMachineEvent(Text name, std::int64_t value1, std::int64_t value2) {
    WLCasinoInterface::TriggerMachineEvent(name, value1, value2);
}

void SCCCasinoInterface::TriggerHUDBtnActions(Text name) {
    WLCasinoInterface::TriggerHUDBtnActions(name);
    velisto::VLSGameScreen::PlaySoundEffectSimple("button_tap.mp3", false);
}

} // namespace sunnyCove
