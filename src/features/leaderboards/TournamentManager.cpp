/*
 * Follows one tournament at a time, from the server's schedule to the prize. A fetched schedule is
 * checked for age, and its start and end are stored in epoch seconds. A per-frame tick then works
 * out the phase from those two times about once a second, and that phase steers the notices, what
 * a tap on the button does and the handling of the end. The end triggers a new fetch and a delayed
 * refresh of the player record, whose reply hands the prize to the rewarding system.
 * InitializeTournament has to come first, because the tuning row it loads supplies the phase
 * windows and the switch for the test schedule.
 */
#include "features/leaderboards/TournamentManager.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "data/config/IntervalsVO.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserSessionData.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/TRAnnouncementPopup.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupTextsManager.h"

using velisto::JSONRPCClient;
using velisto::TWGenericUtils;
using velisto::VLSJSONParser;
using namespace whitelabel;

namespace tarnwick {
namespace {

// UpdateTournamentStatus counts calls, not time, so the length of an evaluation period follows the
// frame rate.
constexpr int kTournamentTicksPerEvaluation = 60;
/// Frames from the end being seen to the refresh of the player record that brings the prize.
constexpr int kRewardRefreshFrames = 300;
// The counters are compared before they go up, so 2 lets three repeats through: counts 0, 1 and 2
// pass, and 3 stops.
constexpr int kMaxRetries = 2;
/// The test schedule's tournaments last three minutes.
constexpr std::int64_t kTestDuration = 180;
/// As many stale test schedules in a row are fetched again; then the manager waits for the next fetch.
constexpr int kMaxStaleTestSchedules = 3;
constexpr char kTestMachine[] = "S_DLN";
// Rewards are filed, read back and triggered under this one name, so the uses have to agree to the
// letter, spelling included.
constexpr char kRewardPlacement[] = "TournmentTrigger";
constexpr char kRefreshTag[] = "TM_Reward_refresh";
constexpr char kLastNoticeKey[] = "LAST_MESSAGEBUBBLE_SHOWN_TIME";
// The built record stores the stamp under this key; older installs rely on it.
constexpr char kAnnouncementSession[] = "DLAnnouncement";
constexpr char kIntroFont[] = "DueloraIntroPopupFontConfig.json";

// Device time cut to whole seconds. It serves the announcement period and the test request; the
// schedule is measured against ServerNow instead, so the two must not be mixed in one subtraction.
std::int64_t DeviceNow() { return static_cast<std::int64_t>(engine::Clock::Seconds()); }

void LogTournamentReply(const char* format, EngineObject* reply) {
    engine::Log(format, VLSJSONParser::GetJsonString(reply).c_str());
}

// The server sends its numbers as text or as numbers.
std::int64_t Number(const EngineObject* node, std::string_view key) { return tree::Int64(node, key); }

} // namespace

// The delayed calls and the record observer are bound to this object, so both are withdrawn here;
// otherwise they could call into a manager that is gone.
TournamentManager::~TournamentManager() {
    velisto::Tweener::RemoveTweensInAScreen(this);
    velisto::StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
}

DueloraDataVO* TournamentManager::getDueloraDataVO() const { return dueloraDataVO.Get(); }
void TournamentManager::setDueloraDataVO(DueloraDataVO* row) { dueloraDataVO = row; }
void TournamentManager::setTimeIntervels(EngineArray* intervals) { timeIntervels = intervals; }
void TournamentManager::setTournamentData(EngineDictionary* reply) { tournamentData = reply; }

// The rows are keyed by their tournamentType and only the one named "internal" is used. Without
// that row the feature counts as disabled, the test schedule stays off, and the methods that read
// the row fall back to their own defaults.
void TournamentManager::InitializeTournament() {
    setTimeIntervels(GameData().GetVOArray<IntervalsVO>("intervals"));
    const auto rows = GameData().GetVODictionary<DueloraDataVO>("Duelora", "tournamentType");
    setDueloraDataVO(tree::Object<DueloraDataVO>(rows, "internal"));
    isDueloraEnabled = dueloraDataVO && dueloraDataVO->isDueloraEnabled;
}

// With the test switch on, two requests go out: the normal reply then supplies texts and type,
// while GetData supplies the times.
void TournamentManager::CheckForActiveTournament() {
    GetTournamentData();
    if (dueloraDataVO && dueloraDataVO->cheatEnabled) GetData();
}

void TournamentManager::GetTournamentData() {
    // The server reads the app id with its quotes.
    JSONRPCClient::CallServerMethodWithParams(
        {this, &TournamentManager::GetTournamentDataSuccess}, {this, &TournamentManager::GetTournamentDataFailed},
        "Duelora.getTournamentdata",
        {"\"" + TWGenericUtils::GetFacebookAppID() + "\"", TWGenericUtils::GetPlatform(),
         TWGenericUtils::GetVersionName(), PlayerService().GetBlobID()});
}

void TournamentManager::GetData() {
    // The device time is part of the method name, so requests made in different seconds go out
    // under different names.
    JSONRPCClient::CallServerMethodWithParams({this, &TournamentManager::GetTournamentDataSuccessCheck},
                                              {this, &TournamentManager::GetTournamentDataFailedCheck},
                                              "Duelora.getData|" + std::to_string(DeviceNow()),
                                              {"nextAvailableTimeinternal", PlayerService().GetBlobID()});
}

// With the test switch on, only the test schedule is asked for; the normal request with its texts
// is not repeated.
void TournamentManager::StartTournamentAgain() {
    if (dueloraDataVO && dueloraDataVO->cheatEnabled) return GetData();
    JSONRPCClient::CallServerMethodWithParams({this, &TournamentManager::GetTournamentDataSuccess},
                                              {this, &TournamentManager::GetTournamentDataFailed},
                                              "Duelora.getTournamentdata",
                                              {"\"" + TWGenericUtils::GetFacebookAppID() + "\"",
                                               TWGenericUtils::GetPlatform(), TWGenericUtils::GetVersionName()});
}

// Takes a schedule in steps: end text, age check, repeat check, then the fields and the times. A
// reply that drops out at one step leaves the fields of the later steps as they were.
void TournamentManager::GetTournamentDataSuccess(EngineObject* reply) {
    EngineDictionary* schedule = tree::Dictionary(reply);
    if (!schedule) return;
    LogTournamentReply("Tournament Data %s", reply);
    // Read before the schedule block is tested, so the end text is updated even by a reply that
    // has no "internal" part. An unavailable message keeps the earlier text.
    const EngineDictionary* custom = tree::Dictionary(schedule, "customMessage");
    if (tree::Bool(custom, "customMessageAvailable")) customMessage = tree::Text(custom, "tournamentOverText");
    const EngineDictionary* internal = tree::Dictionary(schedule, "internal");
    if (!internal) return;

    // In test mode the times come from GetTournamentDataSuccessCheck, so this branch returns
    // without AcceptSchedule and leaves the phase and both epoch times alone.
    if (dueloraDataVO && dueloraDataVO->cheatEnabled) {
        isFirstTournamentOfTheDay = tree::Bool(internal, "isTodaysFirst");
        currentActiveTournamentMachine = tree::Text(internal, "machineId");
        currentTournamentType = tree::Text(internal, "tournamentType");
        fetchRetryCount = 0;
        surfacingPopupFlag = tree::Bool(schedule, "surfacingPopupFlag");
        setTournamentData(schedule);
        return SetAlertText();
    }

    const std::int64_t start = Number(internal, "nextAvailableTime");
    const std::int64_t duration = Number(internal, "tournamentTime");
    // A schedule is stale only once its end has passed. With start 1000 and duration 600, the
    // reply is still taken at 1600 and refused at 1601.
    if (start + duration < ServerNow()) {
        // Stale replies and failed fetches share this counter. When it is used up, the start time
        // is reported and the schedule in hand stays in place.
        if (fetchRetryCount > kMaxRetries) {
            return TWInhouseErrorTracker::GetInstance()->TrackErrorMessage(
                "Tournament Data Fail", "Start Time :" + std::to_string(start), velisto::GetSettings().errorOwner);
        }
        ++fetchRetryCount;
        return CheckForActiveTournament();
    }
    // A failed fetch stops the evaluation: a retry that brings the same schedule must start it again.
    if (start == lastStartTime) {
        if (currentTournamentStatus == DUELORA_STATUS_NONE) currentTournamentStatus = DUELORA_STATUS_WAITING;
        return;
    }
    // Reached only with a new start time, so a repeat of the known schedule does not refill the
    // allowance of retries.
    fetchRetryCount = 0;
    isFirstTournamentOfTheDay = tree::Bool(internal, "isTodaysFirst");
    surfacingPopupFlag = tree::Bool(schedule, "surfacingPopupFlag");
    // The reply has to be stored before SetAlertText runs, since that method reads the title from
    // tournamentData and the wording from isFirstTournamentOfTheDay.
    setTournamentData(schedule);
    SetAlertText();
    currentActiveTournamentMachine = tree::Text(internal, "machineId");
    currentTournamentType = tree::Text(internal, "tournamentType");
    AcceptSchedule(start, duration);
}

// The times to the start and the end follow the new schedule at once, not at the next evaluation: until then they
// told of the tournament that the schedule replaces, one that has ended.
void TournamentManager::AcceptSchedule(std::int64_t start, std::int64_t duration) {
    // lastStartTime is what later replies are compared with to recognise a repeat. For start 5000,
    // duration 600 and a server time of 4700, the end is 5600, with 300 seconds to the start and
    // 900 to the end.
    dueloraStartTimeInEpoch = lastStartTime = start;
    dueloraEndTimeInEpoch = start + duration;
    const std::int64_t now = ServerNow();
    dueloraStartTime = dueloraStartTimeInEpoch - now;
    dueloraEndTime = dueloraEndTimeInEpoch - now;
    // The category is -1 until a schedule is accepted, and LoadTournamentMachine passes it on as
    // it stands.
    machineCategory = static_cast<int>(TWMachineCategory::Slots);
    // Leaving NONE is what lets CheckAndSetDueloraStatus work again; the next evaluation replaces
    // WAITING with the real phase.
    currentTournamentStatus = DUELORA_STATUS_WAITING;
    // Arms the end handling once for this schedule; OnTournamentEnded clears it.
    refetchOnEnd = true;
}

void TournamentManager::GetTournamentDataFailed(EngineObject* failure) {
    engine::Log("Tournament Data Failed%s", DescribeFailure(failure).c_str());
    // NONE halts the evaluation until a reply is accepted or brings the known start again. The
    // phase is dropped on every failure, including those that are retried.
    currentTournamentStatus = DUELORA_STATUS_NONE;
    if (fetchRetryCount > kMaxRetries) return;
    ++fetchRetryCount;
    // Repeats only the normal request; going through CheckForActiveTournament would also send the
    // test request again in test mode.
    GetTournamentData();
}

void TournamentManager::GetTournamentDataSuccessCheck(EngineObject* reply) {
    if (!reply) return;
    LogTournamentReply("Tournament Data %s", reply);
    // A reply of any content ends the run of failures. Stale replies have their own counter, so
    // the two limits do not use each other up.
    checkRetryCount = 0;
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    const EngineDictionary* next = tree::Dictionary(data, "nextAvailableTimeinternal");
    if (!next) return;
    const std::int64_t start = Number(next, "nextAvailableTime");
    // The test reply carries only a start, so the end is worked out from the fixed 180 seconds: a
    // start of 1000 is stale from 1181 on.
    if (start + kTestDuration < ServerNow()) {
        // Asking again at once, without end, would keep a server that lags behind busy for ever.
        if (++checkStaleCount > kMaxStaleTestSchedules) return;
        return GetData();
    }
    checkStaleCount = 0;
    if (start == lastStartTime) {
        if (currentTournamentStatus == DUELORA_STATUS_NONE) currentTournamentStatus = DUELORA_STATUS_WAITING;
        return;
    }
    // The test schedule always plays on this one machine, whatever the normal reply named before.
    currentActiveTournamentMachine = kTestMachine;
    AcceptSchedule(start, kTestDuration);
}

void TournamentManager::GetTournamentDataFailedCheck(EngineObject* failure) {
    engine::Log("Tournament Data Failed%s", DescribeFailure(failure).c_str());
    currentTournamentStatus = DUELORA_STATUS_NONE;
    if (checkRetryCount > kMaxRetries) return;
    ++checkRetryCount;
    GetData();
}

// Starts from a fresh text each time, so repeated schedules do not pile up endings. The title
// arrives as JSON inside a string and needs its own parse; its titleKey3 part is appended
// directly, without a space.
void TournamentManager::SetAlertText() {
    alertText = PopupText(isFirstTournamentOfTheDay ? "FirstTournamentAlert" : "NextTournamentAlert");
    const std::string titleText = tree::Text(tournamentData, "tournamentTitle");
    Ref<EngineObject> title = VLSJSONParser::ParseData(titleText);
    if (tree::Has(title, "titleKey3")) alertText += tree::Text(title, "titleKey3");
}

void TournamentManager::UpdateTournamentStatus() {
    // The counter starts at 60, so the first evaluation falls on the 60th call: 59 calls leave it
    // at 1, and the next brings it to 0 and starts a new round.
    if (--updateCounter > 0) return;
    updateCounter = kTournamentTicksPerEvaluation;
    CheckAndSetDueloraStatus();
}

// Tests the windows from the farthest to the nearest, and the first match wins, so the order
// decides shared borders. With reveal 600 and length 60, toggles 300 and 120 and tooltip 10: 630
// and 600 give REVEAL, 450 FIRST_TOGGLE, 300 TOGGLE_START, 200 SECOND_TOGGLE, 60 FIXED_TIMER, 5
// LAST_SECONDS, and 700 WAITING.
DueloraStatus TournamentManager::StatusAt(std::int64_t toStart, std::int64_t toEnd) const {
    const DueloraDataVO empty;
    const DueloraDataVO& row = dueloraDataVO ? *dueloraDataVO : empty;
    const std::int64_t reveal = row.timerRevealTime;
    if (reveal <= toStart && toStart <= reveal + row.timeAboutToStart) return DUELORA_STATUS_REVEAL;
    if (row.toggleStartTime < toStart && toStart <= reveal) return DUELORA_STATUS_FIRST_TOGGLE;
    // Has to stand before the next test, whose range also includes this value and would swallow
    // it.
    if (toStart == row.toggleStartTime) return DUELORA_STATUS_TOGGLE_START;
    if (row.toggleEndTime < toStart && toStart <= row.toggleStartTime) return DUELORA_STATUS_SECOND_TOGGLE;
    if (row.timeToShowToolTip < toStart && toStart <= row.toggleEndTime) return DUELORA_STATUS_FIXED_TIMER;
    if (0 <= toStart && toStart <= row.timeToShowToolTip) return DUELORA_STATUS_LAST_SECONDS;
    // The second in which toEnd is 0 still counts as running; the tournament is over from -1 on.
    if (toStart < 0 && toEnd >= 0) {
        return isTournamentActiveForMachineName ? DUELORA_STATUS_RUNNING_IN_MACHINE : DUELORA_STATUS_RUNNING;
    }
    return DUELORA_STATUS_WAITING;
}

void TournamentManager::CheckAndSetDueloraStatus() {
    if (currentTournamentStatus == DUELORA_STATUS_NONE) return;
    const std::int64_t now = ServerNow();
    // Both distances are taken from one reading of the clock, so they always differ by exactly the
    // duration.
    dueloraStartTime = dueloraStartTimeInEpoch - now;
    dueloraEndTime = dueloraEndTimeInEpoch - now;
    currentTournamentStatus = StatusAt(dueloraStartTime, dueloraEndTime);
    // While a tournament runs in its machine, the outcome of an earlier one is cleared, so it
    // cannot be taken for this one's.
    if (currentTournamentStatus == DUELORA_STATUS_RUNNING_IN_MACHINE) {
        currentDueloraRewardingStatus = DUELORA_REWARD_NONE;
    }
    // True at every evaluation until a new schedule is accepted, so whatever must happen once per
    // tournament needs the refetchOnEnd guard.
    if (dueloraStartTime < 0 && dueloraEndTime < 0) OnTournamentEnded();
    if (currentTournamentStatus != DUELORA_STATUS_WAITING) {
        CheckForNotificationBubble(dueloraStartTimeInEpoch, dueloraEndTimeInEpoch, now);
    }
}

// The record is refreshed a few seconds after the end, by when the server has settled the tournament's prizes.
void TournamentManager::OnTournamentEnded() {
    if (refetchOnEnd) {
        // Cleared before the fetch because accepting the next schedule sets it again; clearing it
        // afterwards could wipe out that new mark.
        refetchOnEnd = false;
        CheckForActiveTournament();
        velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, kRewardRefreshFrames,
                                   {this, &TournamentManager::TriggerUserDataRefreshServer});
    }
    // Where the player is at the end decides the prize's path: UpdateUIAfterFetchingData claims it
    // at once for the machine and leaves it pending elsewhere.
    currentDueloraRewardingStatus =
        isTournamentActiveForMachineName ? DUELORA_REWARD_ENDED_IN_MACHINE : DUELORA_REWARD_ENDED_ELSEWHERE;
    currentTournamentStatus = DUELORA_STATUS_WAITING;
}

void TournamentManager::CheckForNotificationBubble(std::int64_t start, std::int64_t, std::int64_t now) {
    // Leaves before any stamp is written, so a busy screen only postpones the bubble to a later
    // evaluation, as long as the first toggle phase lasts.
    if (!TWPopupManager::GetInstance()->PollIdleStatus() || !TWGame::GetInstance()->getLobbyIdleAfterLoading()) return;
    if (tree::Count(timeIntervels) < 1) return;
    velisto::VLSUserDefaults& defaults = velisto::UserDefaults();
    const std::int64_t firstStart = dueloraDataVO ? dueloraDataVO->firstTournamentStartTime : 0;
    static const std::string lastNoticeKey = kLastNoticeKey;
    // Without a saved stamp the start of the first tournament stands in, which holds back notices
    // whose moment lies before it.
    const std::int64_t last = defaults.getLongLong(lastNoticeKey, firstStart);
    // Looked at every frame while a tournament is near, so the intervals are not copied.
    for (EngineObject* child : *timeIntervels) {
        auto* interval = dynamic_cast<IntervalsVO*>(child);
        if (!interval) continue;
        // Intervals are in minutes before the start. With start 100000, showTime 10 and timeToSave
        // 5, the bubble is due from 99400 and the stamp saved is 99700; that stamp is later than
        // 99400, so the same notice is not shown twice.
        const std::int64_t showAt = start - interval->showTime * 60;
        const std::int64_t saveAt = start - interval->timeToSave * 60;
        if (last > showAt || showAt > now || last > now || currentTournamentStatus != DUELORA_STATUS_FIRST_TOGGLE) {
            continue;
        }
        if (TWGenericHud* hud = GenericHud()) hud->ShowNextTournamentNotificationBubble(interval->type, alertText);
        // The stamp is a point on the schedule, not the present time, and may lie in the future;
        // the test of last against now then keeps other intervals quiet until it is reached.
        defaults.setLongLong(saveAt, kLastNoticeKey);
        defaults.synchronize();
        // One bubble per evaluation at most: the first interval in the list that is due wins.
        return;
    }
}

// Needs both the schedule's flag and a player record that has not seen the screen; without a
// record the answer is no.
bool TournamentManager::SurfacingScreenDue() const {
    const WLUserData* record = whitelabel::PlayerRecordIfAny();
    return surfacingPopupFlag && record && !record->dueloraSurfacingShown;
}

bool TournamentManager::AnnouncementPeriodOver() const {
    WLUserData* record = whitelabel::PlayerRecordIfAny();
    const TWUserSessionData* session = record ? record->GetSessionDataFor(kAnnouncementSession) : nullptr;
    const std::int64_t period = dueloraDataVO ? dueloraDataVO->dayInSec : 0;
    // A missing record or session counts as a period that is over. Otherwise more than the period
    // must have passed: with 86400, an age of 86400 seconds is still too young and 86401 is
    // enough.
    return !session || DeviceNow() - session->GetDateTimeStamp() > period;
}

void TournamentManager::StampSurfacing() {
    WLUserData* record = whitelabel::PlayerRecordIfAny();
    if (!record) return;
    if (TWUserSessionData* session = record->GetSessionDataFor(kAnnouncementSession)) {
        session->SetDate(dueloraDataVO ? dueloraDataVO->dayInSec : 0);
    }
    record->UpdateLocalSessionData();
    announcementPopupShownForSession = true;
}

bool TournamentManager::CheckDueloraSurfacingAvailable(SurfacingType kind) const {
    if (kind == SurfacingType::CurtainRaiser) return SurfacingScreenDue();
    if (kind != SurfacingType::Announcement) return false;
    // The curtain raiser goes first: while it is due, the announcement is refused even if its
    // period is over.
    return AnnouncementPeriodOver() && !SurfacingScreenDue();
}

bool TournamentManager::CheckDueloraSurfacingCanBeShown(SurfacingType kind) {
    if (!CheckDueloraSurfacingAvailable(kind)) return false;
    // Cleared for this schedule so that the screen is granted once; the next accepted reply sets
    // the flag anew. Both kinds are stamped, so a curtain raiser also puts off the announcement.
    if (kind == SurfacingType::CurtainRaiser) surfacingPopupFlag = false;
    StampSurfacing();
    return true;
}

void TournamentManager::TriggerCurtainRaiser() { WLUtility::GetInstance()->CreateCurtainRaiser("Duelora", 1); }

// The lasting mark in the player record, which blocks the curtain raiser even when a later
// schedule raises its flag again. It is saved right away.
void TournamentManager::SetBlobVariableForDueloraSurfacing() {
    WLUserData* record = whitelabel::PlayerRecordIfAny();
    if (!record) return;
    record->dueloraSurfacingShown = true;
    PlayerService().SaveModifiedUserData();
}

void TournamentManager::LoadTournamentMachine() {
    // From here the running phase becomes RUNNING_IN_MACHINE and a finish counts as one in the
    // machine. The flag is not reset in this class; that is left to callers of the setter.
    isTournamentActiveForMachineName = true;
    TWGame::GetSideMenuManager()->setCreateSideMenuOnMachineLoad(false);
    dorodavir::WebviewBaseScreen::SetGameLoaded(false);
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "duelora_enter", "click", "open_from_" + GameDelegate().getActiveScreenName(), currentActiveTournamentMachine,
        CoinsText(), XpText(), "", TrackingTarget::All, "");
    TWMachineManager::GetInstance()->LoadMachineViaDummyScreen(
        currentActiveTournamentMachine, static_cast<TWMachineCategory>(machineCategory), false, false, "tournament");
}

void TournamentManager::ShowAnnouncement() {
    if (const Ref<TWPopupScreen> popup = TRAnnouncementPopup::Create(kIntroFont, false, "slider")) {
        TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
    }
}

// One tap does one thing, in order of priority: a waiting reward, the curtain raiser, the
// announcement, and only then what the phase calls for.
void TournamentManager::TWSlideMenuDueloraBtnTap() {
    TarnwickAnalyticsManager::GetInstance()->TrackGUI("slider", "duelora", "click", CoinsText(), XpText(), "",
                                                      TrackingTarget::InHouse, "", "");
    if (TWGame::GetRewardingSystem()->TriggerRewardFor(kRewardPlacement)) return;
    if (CheckDueloraSurfacingCanBeShown(SurfacingType::CurtainRaiser)) {
        TriggerCurtainRaiser();
        // Marks the screen as seen only after it was granted; doing it first would make
        // SurfacingScreenDue refuse it.
        return SetBlobVariableForDueloraSurfacing();
    }
    if (dueloraDataVO && dueloraDataVO->enableAnnouncementPopup &&
        CheckDueloraSurfacingCanBeShown(SurfacingType::Announcement)) {
        return ShowAnnouncement();
    }
    // Before the very first tournament the phase is ignored and the tap always explains instead of
    // opening a machine.
    if (dueloraDataVO && ServerNow() < dueloraDataVO->firstTournamentStartTime) return ShowAnnouncement();
    switch (currentTournamentStatus) {
    case DUELORA_STATUS_NONE:
    case DUELORA_STATUS_FIRST_TOGGLE:
    case DUELORA_STATUS_TOGGLE_START:
    case DUELORA_STATUS_WAITING: return ShowAnnouncement();
    // From the second toggle on, the machine opens ahead of the start. REVEAL and
    // RUNNING_IN_MACHINE fall to the default, where a tap does nothing.
    case DUELORA_STATUS_SECOND_TOGGLE:
    case DUELORA_STATUS_FIXED_TIMER:
    case DUELORA_STATUS_LAST_SECONDS:
    case DUELORA_STATUS_RUNNING: return LoadTournamentMachine();
    default: return;
    }
}

void TournamentManager::ShowMessageBubble() {
    if (!isDueloraEnabled) return;
    velisto::Tweener::AddDelay(10, {this, &TournamentManager::ShowMessageBubbleAfterDelay});
}

// The toaster belongs to the side menu, so the menu is opened first and the toaster follows after
// a further delay.
void TournamentManager::ShowMessageBubbleAfterDelay() {
    TWGame::GetSideMenuManager()->OpenSideMenu();
    velisto::Tweener::AddDelay(60, {this, &TournamentManager::ShowToaster});
}

void TournamentManager::ShowToaster() { TWGame::GetSideMenuManager()->ShowToaster(velisto::SideMenuTournament); }

void TournamentManager::SideMenuButtonTapped() { TWGame::GetSideMenuManager()->HideToaster(); }

// Passing this object as the delegate brings the result back to UpdateUIAfterFetchingData.
void TournamentManager::TriggerUserDataRefreshServer() { PlayerService().UserDataRefreshServer(kRefreshTag, this); }

// Looks up the prize of the last played tournament in the fresh record. A failed refresh, no
// tournament id or no entry for it ends the work with the reward status unchanged.
void TournamentManager::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary*) {
    if (!success) return;
    const WLUserData* custom = whitelabel::PlayerRecordIfAny();
    const std::string id = custom ? custom->GetLastPlayedTournamentID() : std::string();
    if (id.empty()) return;
    const TWUserData* record = TWGame::GetUserData();
    EngineDictionary* rewards = record ? tree::Dictionary(record->getParameters(), "rewardList") : nullptr;
    EngineObject* entry = rewards ? rewards->Get(id) : nullptr;
    if (!tree::Dictionary(entry)) return;

    // Wraps the single entry in the form the update takes: for id "t42" it is newReward, then
    // "t42", then the entry. The other rewards in the record are left out.
    const Ref<EngineDictionary> byId = MakeRef<EngineDictionary>();
    byId->Set(id, entry);
    const Ref<EngineDictionary> update = MakeRef<EngineDictionary>();
    update->Set("newReward", byId);
    TWRewardingSystem& rewarding = *TWGame::GetRewardingSystem();
    rewarding.UpdateRewardWith(update, false, kRewardPlacement);

    // Filing the reward comes before this choice, so a player outside the machine finds it on the
    // next tap of the tournament button.
    if (currentDueloraRewardingStatus != DUELORA_REWARD_ENDED_IN_MACHINE) {
        currentDueloraRewardingStatus = DUELORA_REWARD_PENDING;
        return;
    }
    const TWRewardingSystem::Rewards pending = rewarding.GetRewads(kRewardPlacement);
    if (pending.empty()) return;
    // Only the first pending reward is claimed; the answer comes back through
    // HandleRewardCollection because this object is the handler.
    rewarding.ClaimReward(pending.front(), this);
    currentDueloraRewardingStatus = DUELORA_REWARD_CLAIMING;
}

void TournamentManager::HandleRewardCollection(EngineDictionary* reply) {
    LogTournamentReply("HandleRewardCollection %s", reply);
    // The coins are reported, with rank 2 as "duelora_win_rank2", and the balance is refreshed
    // only when there is a reply; the status moves on in both cases.
    if (reply) {
        const int rank = tree::Int(reply, "rank");
        Casino().TriggerMachineEventCoinSource(SourceType::Free, "duelora_win_rank" + std::to_string(rank),
                                               tree::Int64(reply, "coins"), tree::Text(reply, "machineId"),
                                               tree::Text(reply, "tournamentid"));
        RefreshRecordAndHud();
    }
    currentDueloraRewardingStatus = DUELORA_REWARD_COLLECTED;
}

void TournamentManager::ClaimDueloraReward(const std::string& rewardId) {
    // A claim whose reply was lost or damaged may have been paid: either way the server's balance is the one to show.
    const Callback refresh(this, &TournamentManager::RefreshRecordAndHud);
    JSONRPCClient::CallServerMethodWithParams(refresh, refresh, "RewardsManager.claimReward",
                                              {PlayerService().GetUserIdWithPrefix(), TWGenericUtils::GetPlatform(),
                                               TWGenericUtils::GetGameVersion(), rewardId});
}

// Nothing else shows the prize in the tournament's machine, where the player may stay after the end.
void TournamentManager::RefreshRecordAndHud() {
    // Observing starts before the request so that the message of its success cannot be missed. No
    // delegate is passed, so this refresh does not run the prize lookup again.
    velisto::Observe(TWUserDataManager::RefreshUserDataSucess, this, &TournamentManager::RefreshHudAfterRecord);
    PlayerService().UserDataRefreshServer("", nullptr);
}

void TournamentManager::RefreshHudAfterRecord() {
    // The observer serves one refresh only; left in place, it would redraw the HUD after each
    // later refresh of the record.
    velisto::StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
    if (TWGenericHud* hud = GenericHud()) hud->RefreshHUD(true);
}

} // namespace tarnwick
