/*
 * Acts on accepted page messages and keeps the money of a round. ProcessTWHTMLEvents does the work
 * of the first name that matches, then passes the message to the machine loader and, outside
 * tournaments, to the daily challenges. CalculateWinByBalance follows the plain dialect from
 * round_start through wager and result to round_complete, holding bet and win between messages in
 * the shared round state. Both also lock and unlock the HUD's buttons as the page's events ask.
 */
#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "display/EngineUtils.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/Base64.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebGameReports.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "services/device/TWGenericUtils.h"

#include <limits>

namespace dorodavir {
namespace {

using tarnwick::TWGame;
using velisto::VLSString;

using whitelabel::Casino;
using whitelabel::PlayerKey;

// Null when there is no delegate or no active machine, so callers test it before reading the name.
const tarnwick::TWMachineVO* ActiveMachine() {
    const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    return delegate ? delegate->getActiveMachine() : nullptr;
}

using velisto::Contains;

/// An amount as the page wrote it: only a text counts.
std::int64_t Amount(const EngineDictionary* message, const char* key) {
    // The text "250" gives 250; a missing key, or a value held as anything but a text, gives 0.
    const auto* text = tree::Object<EngineString>(message, key);
    return text ? text->ToInt64() : 0;
}

/// A page's win that the balance can take: a negative one, or one that did not fit the number, would corrupt it.
std::int64_t Bookable(std::int64_t amount) {
    return amount < 0 || amount == std::numeric_limits<std::int64_t>::max() ? 0 : amount;
}

} // namespace

void SpinGameBaseScreen::CountLoadAndAllowRotation() {
    // The reveal makes the count 1 and the first machine_loaded makes it 2, so rotation normally
    // waits for both. UnloadContent sets it back to 0. Games without dual orientation are counted
    // too, but never turned here.
    if (++m_loadCount > 1 && m_launchRecord.dualOrientation) {
        velisto::EngineUtils::GetInstance()->setAutoRotateMode(true);
        WebviewBaseScreen::EnableAutoRotate();
    }
}

void SpinGameBaseScreen::ReportLoadTime() { ReportMachineLoadTime(m_launchRecord.machineId); }

void SpinGameBaseScreen::ProcessTWHTMLEvents(const std::string& eventName, EngineDictionary* message) {
    const std::string& name = eventName;
    // Names match by substring and the first match wins, so a longer name must stand before one it
    // contains: tournament_machine_data_request is tested ahead of machine_data_request, which
    // would otherwise catch it. Branches with an empty body still claim their names, and their
    // messages go on to the forwarding at the end.
    if (Contains(name, "enable_hud")) {
        Casino().EnableAllHUDButtons();
    } else if (Contains(name, "disable_hud")) {
        Casino().DisableAllHUDButtons();
    } else if (Contains(name, "trigger_interrupts")) {
        Casino().TriggerCasinoPopUps();
    } else if (Contains(name, "loading_started")) {
        const tarnwick::TWMachineVO* machine = ActiveMachine();
        // Only portrait games with an active machine are told the frame size, since the notice
        // carries the machine's name.
        if (m_launchRecord.isPortrait && machine) {
            const velisto::EngineUtils* device = velisto::EngineUtils::GetInstance();
            SpinGameManager::NotifyOrientationChange(static_cast<float>(device->frameWidth),
                                                     static_cast<float>(device->frameHeight), PlayerKey(),
                                                     machine->name);
        }
    } else if (Contains(name, "machine_loaded")) {
        // The page has loaded, and with it ends the hold on the HUD that covers a page which never says so. Left to
        // run out, that hold's countdown turned the HUD's buttons back on in the middle of a round that the page began
        // in its first seconds, while the page held them off for it: Back and the store worked mid-round.
        m_isHudLocked = false;
        Casino().EnableAllHUDButtons();
        CountLoadAndAllowRotation();
        // DisplayWebView and ScreenRevealed read this mark: once it is set, the first starts no
        // new hold on the buttons and the second no longer hides the HUD.
        WebviewBaseScreen::SetGameLoaded(true);
        WebviewBaseScreen::SetVolumeStatus();
        ReportLoadTime();
        tarnwick::TWMachineManager* machines = tarnwick::TWMachineManager::GetInstance();
        const tarnwick::TWMachineVO* machine = ActiveMachine();
        // A waiting coin update is sent once the page can be told of it. The mark is cleared only
        // after the post, so without an active machine the update stays pending.
        if (machines->getPostCoinUpdateToMachine() && machine) {
            SpinGameManager::PostCoinUpdateToTWMachines(Casino().GetPrimaryCurrency(), machine->name, PlayerKey());
            machines->setPostCoinUpdateToMachine(false);
        }
    } else if (Contains(name, "add_primary_currency") || Contains(name, "add_secondary_currency")) {
    } else if (Contains(name, "spin_started")) {
        // Any nonzero param counts as true; a zero gives false.
        Casino().NotifySpinStartToCasino(tree::Int(message, "param") != 0);
    } else if (Contains(name, "bet_changed")) {
        Casino().NotifyBetAmountChangeToCasino(static_cast<long>(tree::Int64(message, "bet")));
    } else if (Contains(name, "machine_result")) {
    } else if (Contains(name, "out_of_currency")) {
        Casino().EnableAllHUDButtons();
    } else if (Contains(name, "machine_event")) {
        const std::string eventKind = tree::Text(message, "name");
        if (Contains(eventKind, "trigger_vibration")) {
            velisto::TWGenericUtils::TriggerVibration();
        } else if (Contains(eventKind, "TW_SLOTS_TUTORIAL") &&
                   Contains(tree::Text(message, "param1"), "TOP_HUD_BACK")) {
            Casino().EnableAllHUDButtons();
        }
    } else if (Contains(name, "analytics_primary_source") || Contains(name, "analytics_primary_sink") ||
               Contains(name, "analytics_secondary_source") || Contains(name, "analytics_secondary_sink") ||
               Contains(name, "button_click") || Contains(name, "exit_machine")) {
    } else if (Contains(name, "tournament_machine_data_request")) {
        SpinGameManager::PostTournamentData(tree::Text(message, "userID"), tree::Text(message, "machineID"));
    } else if (Contains(name, "machine_data_request")) {
        SpinGameManager::PostMachineData(tree::Text(message, "userID"), tree::Text(message, "machineID"));
    } else if (Contains(name, "log_error")) {
        // Line breaks become the two characters backslash and n before encoding, so the decoded
        // report stays on one line.
        const std::string text = VLSString::replaceString(tree::Text(message, "param"), "\n", "\\n");
        ReportWebGameError(tree::Text(message, "type"), velisto::base64_encode(text));
    } else if (Contains(name, "loading_failed")) {
        ReportWebGameError("Loading Failed for Machine " + m_launchRecord.machineName, tree::Text(message, "errors"));
    }

    // Reached by every message, whatever branch it took and also when no name matched.
    whitelabel::MachineLoader::getInstance()->HandleMachineEvent(message);
    tarnwick::TournamentManager* tournaments = TWGame::GetTournamentManager();
    // While a tournament is active for the machine, its messages don't count towards the daily
    // challenges.
    if (tournaments && tournaments->getIsTournamentActiveForMachineName()) return;
    if (tarnwick::TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager()) {
        challenges->TriggerActionFromHTMLMachine(eventName, message);
    }
}

// Books one message at a time, so a round is spread over several calls. From a balance of 1000, a
// round_wager of "100" leaves 900, a round_result with result "250" only notes the win, and
// round_complete adds it for 1150. The answer is the win known so far: 0 after the wager, then
// 250.
std::int64_t SpinGameBaseScreen::CalculateWinByBalance(EngineDictionary* message) {
    const std::string event = tree::Text(message, "event");
    const bool isWager = event == "round_wager";
    const bool isResult = event == "round_result";
    const bool keno = m_gameType == GameType::Keno;

    if ((isWager || isResult) && tree::Has(message, "wager")) {
        // A wager that isn't a text reads as 0. That refuses a round_wager, while a round_result
        // with a zero wager goes through and takes nothing.
        const std::int64_t wager = Amount(message, "wager");
        // A negative wager would pass the balance test and pay the player.
        if (wager > Casino().GetPrimaryCurrency() || wager < 0 || (isWager && wager == 0)) {
            // A refused wager leaves the balance and the current bet untouched and reports no coin
            // sink.
            m_currentWin = 0;
            return 0;
        }
        Casino().TriggerMachineEvent("SPIN_GAME_XP_INC", wager, 0);
        Casino().AddPrimaryCurrencyForDisplay(-wager);
        m_currentBet = wager;
        Casino().TriggerMachineEventCoinSink(keno ? "draw_hands" : "spin", wager, m_launchRecord.machineId, "");
    } else if (isResult) {
        // "result" takes precedence when both fields are present. With neither, the win noted
        // earlier stands.
        if (tree::Has(message, "result")) {
            m_currentWin = Bookable(Amount(message, "result"));
        } else if (tree::Has(message, "win")) {
            m_currentWin = Bookable(Amount(message, "win"));
        }
    } else if (event == "round_complete" && m_currentWin > 0) {
        // The balance grows here and not at round_result, so the coins appear when the page ends
        // the round. A round without a win skips this and reports no coin source.
        Casino().AddPrimaryCurrencyForDisplay(m_currentWin);
        Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, keno ? "keno_win" : "line_win", m_currentWin,
                                               m_launchRecord.machineId, "");
    }

    // A second, separate chain: round_complete must both pay above and unlock the buttons below.
    if (event == "round_start") {
        // Clears the previous round's win, so a round that brings no result can't be paid with it.
        m_currentWin = 0;
        Casino().DisableAllHUDButtons();
        // Only slots report a spin button press; keno and other game types start without one.
        if (m_gameType == GameType::Slots) {
            Casino().TriggerMachineEventSlotButtonAction(tarnwick::SlotButtonType::Spin, m_launchRecord.machineId, 0,
                                                         "");
        }
    } else if (event == "round_complete" || event == "out_of_credits" || event == "error") {
        // An error or a lack of credits ends the lock as well, since no round_complete may follow
        // to do it.
        Casino().EnableAllHUDButtons();
    }
    return m_currentWin;
}

} // namespace dorodavir
