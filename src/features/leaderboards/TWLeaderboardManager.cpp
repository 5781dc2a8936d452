/*
 * Keeps the player's standing on the leaderboards, posts wins to the server, opens the weekly and
 * tournament boards from their replies and handles the end of a week. A win is posted at once only
 * while the known week is running; otherwise it is held, the standing is fetched, and the reply
 * posts it. UpdateStatus is the clock: it notices the week's end, asks for the reward status and
 * lifts the block set after repeated failures. The weekly and tournament replies share one stored
 * dictionary, so the latest reply replaces the one before.
 */
#include "features/leaderboards/TWLeaderboardManager.h"

#include "casino/CasinoAccess.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/TWUserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/leaderboards/LeaderboardScreen.h"
#include "features/leaderboards/TWLeaderboardNotifyPopup.h"
#include "features/leaderboards/TournamentLeaderboardScreen.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/popups/TWPopupManager.h"

using velisto::JSONRPCClient;
using velisto::TWGenericUtils;
using velisto::VLSJSONParser;
using namespace whitelabel;

namespace tarnwick {
namespace {

// Counted in calls of UpdateStatus.
constexpr int kTicksPerEvaluation = 60;
constexpr int kMaxUserDataFailures = 4;
constexpr int kMaxTimeOutAttempts = 3;
constexpr char kSpinner[] = "ProgressSpinner";
constexpr char kManagerFontConfig[] = "LeaderboardFontConfig.json";
constexpr char kBucketSheet[] = "levelBucketList";
constexpr char kPendingReward[] = "PendingReward";

constexpr char kCloseDummy[] = "CLOSE_DUMMYLEADERBOARD_POPUP";
constexpr char kCloseAnnouncement[] = "AnnouncementPopup";
constexpr char kManagerCloseBoard[] = "CLOSE_LEADERBOARD_POPUP";
constexpr char kCloseInfo[] = "CLOSE_INFO_POPUP";
constexpr char kCloseFailure[] = "LeaderboardResponseFail::Close";
constexpr char kManagerRankUpCompleted[] = "LEADERBOARD_RANK_UP_COMPLETED";

// Returns the dictionary inside the player's record, not a copy, so UpdateLeaderboardBucket writes
// straight into that record. It is null while there is no user data.
EngineDictionary* Buckets() {
    TWUserData* record = TWGame::GetUserData();
    return record ? record->leaderboardLevelBucket.Get() : nullptr;
}

std::string BucketsJson() {
    EngineDictionary* buckets = Buckets();
    // An empty JSON object stands in for absent buckets, so the parameter stays parseable.
    return buckets ? VLSJSONParser::GetJsonString(buckets) : "{}";
}

// The parameters shared by the standing, board and reward status requests; their order is part of
// the call.
JSONRPCClient::Parameters PlayerAndBuckets() { return {PlayerService().GetUserIdWithPrefix(), BucketsJson()}; }

void Post(const char* name) { velisto::Post(name); }

void LogLeaderboardReply(const char* format, EngineObject* reply) {
    engine::Log(format, VLSJSONParser::GetJsonString(reply).c_str());
}

void ShowSpinner() { TWGenericUtils::ShowCustomLoader(kSpinner); }
void HideSpinner() { TWGenericUtils::HideCustomLoader(); }

void ReportInfoPopup(const std::string& label, const std::string& rank) {
    TWCasinoManager& casino = Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "leaderboard_info", label, "open_from_leaderboard", rank, std::to_string(casino.GetPrimaryCurrency()),
        std::to_string(casino.GetXP()), std::to_string(casino.GetSecondaryCurrency()), TrackingTarget::All, "");
}

} // namespace

TWLeaderboardManager::TWLeaderboardManager() : responseDic(MakeRef<EngineDictionary>()) {
    // Record and type belong together by index, so this list must keep the length of
    // leaderboardTypes; GetLeaderboardTimeRange and the standing's reply index both with one
    // counter.
    userLeaderboardData.resize(leaderboardTypes.size());
    if (TWUserDataManager* player = TWUserDataManager::GetInstance()) {
        leaderboardRemainingTime = leaderboardEndTime - player->GetCurrentServerTime();
    }
}

void TWLeaderboardManager::setResponseDic(EngineDictionary* reply) { responseDic = reply; }

void TWLeaderboardManager::setPrizeList(EngineDictionary* prizes) { prizeList = prizes; }

void TWLeaderboardManager::InitializeLeaderboard() {
    // The buckets come first because the request that follows sends them along.
    UpdateLeaderboardBuckets();
    GetUserLeaderboardData();
}

// The last matching row wins, so the sheet lists its buckets by rising level.
int TWLeaderboardManager::GetCurrentLevelBucket() const {
    const long level = Casino().GetCurrentLevel();
    int bucket = 0;
    for (const Ref<EngineObject>& row : tree::Children(GameData().getSheetData(kBucketSheet))) {
        // With rows for levels 1, 20 and 50 and buckets 1, 2 and 3, level 30 matches the first two
        // rows and ends with bucket 2. A level below the first row keeps 0.
        if (tree::Int64(row.Get(), "level") <= level) bucket = tree::Int(row.Get(), "levelBucket");
    }
    return bucket;
}

// A bucket follows the player's level until the player has a score in the week.
void TWLeaderboardManager::UpdateLeaderboardBuckets() {
    EngineDictionary* buckets = Buckets();
    if (!buckets) return;
    for (const std::string& type : leaderboardTypes) {
        // A bucket of 1 or more is left alone, so a player who levels up in mid-week stays in the
        // group where the score was made.
        if (tree::Int(buckets, type) < 1) UpdateLeaderboardBucket(type);
    }
}

void TWLeaderboardManager::UpdateLeaderboardBucket(const std::string& type) {
    if (EngineDictionary* buckets = Buckets()) {
        // Stored as text, which tree::Int reads back as a number above.
        buckets->Set(type, EngineString::Create(std::to_string(GetCurrentLevelBucket())));
    }
}

// After four failures in a row the next call sends nothing and sets the block instead. A held win
// stays held during the block, until UpdateStatus lifts it and another call gets through.
void TWLeaderboardManager::GetUserLeaderboardData() {
    if (userDataBlocked) return;
    if (userDataFailures >= kMaxUserDataFailures) {
        userDataBlocked = true;
        return;
    }
    JSONRPCClient::CallServerMethodWithParams({this, &TWLeaderboardManager::GetUserLeaderboardDataSuccess},
                                              {this, &TWLeaderboardManager::GetUserLeaderboardDataFailed},
                                              "Leaderboard.getUserLeaderBoard", PlayerAndBuckets());
}

void TWLeaderboardManager::GetUserLeaderboardDataSuccess(EngineObject* reply) {
    const EngineDictionary* standing = tree::Dictionary(reply, "currentUserData");
    // A reply without the standing or its end time counts as failed: read as it stands, it would zero the player's
    // scores and ranks, and its end time of 0 would end a week that still runs.
    if (!standing || !tree::Has(standing, "endTime")) return GetUserLeaderboardDataFailed(reply);
    LogLeaderboardReply("GetUserLeaderboardDataSuccess: %s", reply);
    for (std::size_t index = 0; index < leaderboardTypes.size(); ++index) {
        const EngineDictionary* entry = tree::Dictionary(standing, leaderboardTypes[index]);
        TWUserLeaderboardData& record = userLeaderboardData[index];
        // The record is replaced as a whole, so fields not named here fall back to their defaults.
        record = {.coins = tree::Int64(entry, "coins"), .userRank = tree::Int(entry, "userRank")};
        // Overwritten in each round, so after the loop it holds the last type's standing, against
        // which later ranks are compared.
        prevLeaderboardData = record;
        // No score yet means that the bucket may still follow the player's level.
        if (record.coins == 0) UpdateLeaderboardBucket(leaderboardTypes[index]);
    }
    leaderboardEndTime = tree::Int64(standing, "endTime");
    // A week that is already over counts as a failure although the reply was well formed. This
    // also bounds the loop in which a held win is posted, held again and fetched again: after four
    // such replies the block stops it.
    userDataFailures = leaderboardEndTime < ServerNow() ? userDataFailures + 1 : 0;
    timeOutArmed = true;
    // Equal end times mark the standing as belonging to the known week. A board reply changes only
    // leaderboardEndTime, so if it brings a new week, the next win fetches the standing first.
    leaderboardEndTimeAtInitialisation = leaderboardEndTime;

    HideSpinner();
    if (!pendingPost) return;
    // Both the mark and the amount are cleared before the post runs, since SetUserLeaderboard may
    // hold the same win again and set them anew.
    pendingPost = false;
    SetUserLeaderboard(std::exchange(pendingPostAmount, 0));
}

// A held win is dropped here, not tried again.
void TWLeaderboardManager::GetUserLeaderboardDataFailed(EngineObject*) {
    engine::Log("GetUserLeaderboardDataFailed");
    ++userDataFailures;
    if (!pendingPost) return;
    HideSpinner();
    pendingPost = false;
    pendingPostAmount = 0;
}

// Wins made on a machine with an active tournament do not count for the weekly boards. For the
// others the standing must be current, or the win is held.
void TWLeaderboardManager::SetUserLeaderboard(std::int64_t win) {
    const TournamentManager* tournaments = TWGame::GetTournamentManager();
    if (tournaments && tournaments->getIsTournamentActiveForMachineName()) return;
    if (ServerNow() >= leaderboardEndTime || leaderboardEndTime != leaderboardEndTimeAtInitialisation) {
        return HoldWin(win);
    }
    // Has to be read before GetLeaderboardTimeRange, which overwrites the scores with the win; a
    // failed post needs the old value to go back to.
    const std::int64_t previousScore = userLeaderboardData.empty() ? 0 : userLeaderboardData.front().coins;
    const std::string type = GetLeaderboardTimeRange(win);
    // An empty type means that the win beats none of the recorded scores, so there is nothing to
    // send.
    if (type.empty()) return;
    PostWin(win, type, previousScore);
}

// On a board of highest wins only the largest of the held wins can still count.
void TWLeaderboardManager::HoldWin(std::int64_t win) {
    // For highest wins, a held 500 survives a new win of 300 but gives way to one of 800.
    const bool keepHeld = pendingPost && leaderboardWinType == HighestWin && pendingPostAmount > win;
    if (!keepHeld) pendingPostAmount = win;
    pendingPost = true;
    GetUserLeaderboardData();
}

// Searches from the last type to the first and returns the one to post to, updating the local
// scores on the way. For highest wins with scores 100, 400 and 900, a win of 500 fails against
// 900, beats 400, sets the first two to 500 and returns the second type. This relies on a win that
// beats one board also beating those before it. For cumulative wins the loop runs to the front and
// returns the first type.
std::string TWLeaderboardManager::GetLeaderboardTimeRange(std::int64_t win) {
    std::string result;
    // Testing before the decrement lets the unsigned index reach 0 without wrapping and skips an
    // empty list.
    for (std::size_t index = leaderboardTypes.size(); index-- > 0;) {
        const bool counts = leaderboardWinType == CumulativeWin || userLeaderboardData[index].coins < win;
        if (!counts) continue;
        for (std::size_t earlier = 0; earlier <= index; ++earlier) userLeaderboardData[earlier].coins = win;
        result = leaderboardTypes[index];
        if (leaderboardWinType == HighestWin) break;
    }
    return result;
}

void TWLeaderboardManager::PostWin(std::int64_t win, const std::string& type, std::int64_t previousScore) {
    TWUserDataManager& player = PlayerService();
    TWFacebookAdapter* social = TWFacebookAdapter::GetInstance();
    EngineDictionary* buckets = Buckets();
    EngineObject* bucket = buckets ? buckets->Get(type) : nullptr;
    EngineDictionary* post = tree::MakeDictionary({
        {"userId", player.GetUserIdWithPrefix()},
        {"firstName", player.GetFirstName()},
        {"fbid", social && social->IsLoggedIn() ? player.GetUserId() : std::string()},
        {"avatarId", ""},
    });
    // A typed number, so that the server reads it bare rather than as text.
    post->Set("coins", velisto::VLSString::createWithLongLong(win));
    // Without a stored bucket the text "0" is sent, the same value that GetCurrentLevelBucket
    // gives when no row matches.
    post->Set("levelBucket", bucket ? bucket : EngineString::Create("0"));
    // The callbacks carry the win and the earlier score with them, because other wins may change
    // the members before the reply arrives.
    JSONRPCClient::CallServerMethodWithHashing(
        Callback(this, [this, win, previousScore](
                           EngineObject* reply) { SetUserLeaderboardDataSuccess(win, previousScore, reply); }),
        Callback(this, [this, win, previousScore](
                           EngineObject* failure) { SetUserLeaderboardDataFailed(win, previousScore, failure); }),
        player.getFBSecretKey(), player.GetCurrentServerTime(), "Leaderboard.setLeaderBoard",
        {VLSJSONParser::GetJsonString(post), type, TWGenericUtils::GetPlatform(), TWGenericUtils::GetGameVersion(),
         leaderboardWinType == CumulativeWin ? "CUMMULATIVE_WIN" : "HIGHEST_WIN"});
}

void TWLeaderboardManager::SetUserLeaderboardDataSuccess(std::int64_t, std::int64_t, EngineObject* reply) {
    LogLeaderboardReply("SetUserLeaderboardDataSuccess: %s", reply);
    const std::int64_t rank = tree::Int64(reply, "userRank");
    if (tree::Has(reply, "userRank")) TWPlatformSDKManager::GetInstance()->SetUserAttributeLeaderboardRank(rank);
    const bool enabled = tree::Bool(reply, "isLeaderBoardEnabledUser");
    // A smaller rank is better: going from 12 to 7 triggers the animation, staying at 7 does not.
    // A previous rank of 0 means that there was none, so any rank counts as a rise.
    if (enabled && (rank < prevLeaderboardData.userRank || prevLeaderboardData.userRank == 0)) {
        showRankUpAnimation = true;
    }
}

// A failed post leaves the standing where the server has it, so that a smaller win of the same week still counts.
void TWLeaderboardManager::SetUserLeaderboardDataFailed(std::int64_t win, std::int64_t previousScore,
                                                        EngineObject* failure) {
    engine::Log("SetUserLeaderboardDataFailed: %s", DescribeFailure(failure).c_str());
    for (TWUserLeaderboardData& record : userLeaderboardData) {
        // Only records that still hold this win are reset. If a win of 500 fails after a score of
        // 200, it goes back to 200, but a record since raised to 800 is kept.
        if (record.coins == win) record.coins = previousScore;
    }
}

// After a rank-up the board is fetched in the background without a spinner, and
// ShowLoaderWhenResponseInProgress opens it later.
void TWLeaderboardManager::ShowLeaderboard(bool afterRankUp) {
    leaderboardAfterRankUp = afterRankUp;
    GetLeaderboardData(!afterRankUp);
}

void TWLeaderboardManager::GetLeaderboardData(bool showSpinner) {
    // Both flags are set before the call, since its callbacks set them again with the outcome.
    requestInProgress = true;
    leaderboardResponseFailed = false;
    JSONRPCClient::CallServerMethodWithParams({this, &TWLeaderboardManager::GetLeaderboardDataSuccess},
                                              {this, &TWLeaderboardManager::GetLeaderboardDataFailed},
                                              "Leaderboard.getLeaderBoard", PlayerAndBuckets());
    if (showSpinner) ShowSpinner();
}

void TWLeaderboardManager::GetLeaderboardDataSuccess(EngineObject* reply) {
    const EngineDictionary* weekly = tree::Dictionary(reply, "weekly");
    // The end time decides whether the board may open, so a reply without it takes the failure
    // path.
    if (!weekly || !tree::Has(weekly, "endTime")) return GetLeaderboardDataFailed(reply);
    LogLeaderboardReply("Success Response %s", reply);
    requestInProgress = false;
    leaderboardEndTime = tree::Int64(weekly, "endTime");
    if (leaderboardEndTime < ServerNow()) {
        // A board of a week that has ended must not be opened later either.
        leaderboardResponseFailed = true;
        return ShowLeaderboardResponseFailPopup();
    }
    timeOutArmed = true;
    setResponseDic(tree::Dictionary(reply));
    userRank = tree::Text(weekly, "userRank");
    // The reply is stored by now, and opening the screen is left to
    // ShowLoaderWhenResponseInProgress.
    if (leaderboardAfterRankUp) return;

    Post(kCloseDummy);
    isTournamentLeaderboard = false;
    if (const Ref<TWPopupScreen> screen = LeaderboardScreen::Create(responseDic, false)) {
        TWGame::GetInstance()->LoadPopup(screen, false, false);
        // Behind a popup on screen the board waits until that one closes, which the spinner must not stop.
        HideSpinner();
    }
}

void TWLeaderboardManager::GetLeaderboardDataFailed(EngineObject* failure) {
    engine::Log("Leaderboard Data Failed");
    engine::Log("Failed Response %s", DescribeFailure(failure).c_str());
    triggeredWithClick = false;
    requestInProgress = false;
    leaderboardResponseFailed = true;
    ShowLeaderboardResponseFailPopup();
}

// If the reply is still on its way, clearing the rank-up mark makes GetLeaderboardDataSuccess open
// the board itself when it arrives. If it failed, nothing opens; otherwise the stored reply is
// shown at once.
void TWLeaderboardManager::ShowLoaderWhenResponseInProgress() {
    if (requestInProgress) {
        leaderboardAfterRankUp = false;
        return ShowSpinner();
    }
    if (leaderboardResponseFailed) return;
    if (const Ref<TWPopupScreen> screen = LeaderboardScreen::Create(responseDic, true)) {
        TWGame::GetInstance()->LoadPopup(screen, false, false);
    }
}

void TWLeaderboardManager::ShowTournamentLeaderboard() {
    // A separate request that refreshes the tournament manager's own data; the standings below do
    // not wait for it.
    if (TournamentManager* tournaments = TWGame::GetTournamentManager()) tournaments->GetTournamentData();
    GetTournamentLeaderboardData(true);
}

void TWLeaderboardManager::GetTournamentLeaderboardData(bool showSpinner) {
    // The stamp gives each request a key of its own, so that one is not dropped while an older one is in flight.
    const std::string methodKey = "Duelora.getData|" + std::to_string(engine::Clock::Seconds());
    JSONRPCClient::CallServerMethodWithParams({this, &TWLeaderboardManager::GetTournamentLeaderboardDataSuccess},
                                              {this, &TWLeaderboardManager::GetTournamentLeaderboardDataFailed},
                                              methodKey, {"rankList_internal", PlayerService().GetBlobID()});
    if (showSpinner) ShowSpinner();
}

void TWLeaderboardManager::GetTournamentLeaderboardDataSuccess(EngineObject* reply) {
    EngineDictionary* data = tree::Dictionary(reply, "data");
    EngineDictionary* standings = tree::Dictionary(data, "rankList_internal");
    // The standings sit under "data" and then "rankList_internal"; if they are absent the failure
    // popup opens and the stored reply stays as it was.
    if (!standings) return GetTournamentLeaderboardDataFailed(reply);
    LogLeaderboardReply("Success Response %s", reply);
    setResponseDic(tree::Dictionary(reply));
    tournamentID = tree::Text(standings, "tournamentId");
    setPrizeList(tree::Dictionary(standings, "prizeList"));
    lastTRMachine = tree::Text(standings, "machineId");
    tournamentFlagCount = tree::Int(data, "flagDisplayCount");

    // Closes the announcement or the intro, which both observe this name, before the standings are
    // loaded.
    Post(kCloseAnnouncement);
    isTournamentLeaderboard = true;
    if (const Ref<TWPopupScreen> screen = TournamentLeaderboardScreen::Create(responseDic, false)) {
        TWGame::GetInstance()->LoadPopup(screen, true, false);
    }
}

void TWLeaderboardManager::GetTournamentLeaderboardDataFailed(EngineObject*) { ShowLeaderboardResponseFailPopup(); }

void TWLeaderboardManager::UpdateStatus() {
    if (--statusCountdown <= 0) {
        statusCountdown = kTicksPerEvaluation;
        leaderboardRemainingTime = leaderboardEndTime - ServerNow();
        // The arming flag makes each end trigger one request sequence, although the remaining time
        // stays below zero afterwards. A reply that brings an end time arms it again.
        if (leaderboardRemainingTime <= 0 && timeOutArmed) {
            timeOutArmed = false;
            OnLeaderBoardTimeOut();
        }
    }
    // Unlike the check above, this counts each call, and only while blocked. Lifting the block
    // also clears the failures, or the next request would be blocked again immediately.
    if (userDataBlocked && ++apiCallCounter >= getUpdateCounterForApiCall()) {
        userDataBlocked = false;
        userDataFailures = 0;
        apiCallCounter = 0;
    }
}

void TWLeaderboardManager::OnLeaderBoardTimeOut() {
    JSONRPCClient::CallServerMethodWithParams({this, &TWLeaderboardManager::OnLeaderBoardTimeOutSuccess},
                                              {this, &TWLeaderboardManager::OnLeaderBoardTimeOutFailed},
                                              "Leaderboard.getLeaderBoardRewardStatus", PlayerAndBuckets());
    // The count includes the first request, not just the repeats.
    ++timeOutAttempts;
    if (isLeaderboardOpen) ShowSpinner();
}

void TWLeaderboardManager::CloseOpenBoard() const {
    Post(kManagerCloseBoard);
    Post(kCloseInfo);
}

// A true status means a reward. With the board open, the board and its info popup close first and
// the reward update gets true; otherwise showWeeklyWinner is set and it gets false. Without a
// reward the notice appears only to a player who has the board open.
void TWLeaderboardManager::OnLeaderBoardTimeOutSuccess(EngineObject* reply) {
    HideSpinner();
    showRankUpAnimation = false;
    LogLeaderboardReply("OnLeaderBoardTimeOutSuccess %s", reply);
    EngineDictionary* status = tree::Dictionary(reply);
    if (!status) return;
    if (tree::Bool(status, "status")) {
        if (isLeaderboardOpen) {
            CloseOpenBoard();
            return TWGame::GetRewardingSystem()->UpdateRewardWith(status, true, kPendingReward);
        }
        showWeeklyWinner = true;
        return TWGame::GetRewardingSystem()->UpdateRewardWith(status, false, kPendingReward);
    }
    if (!isLeaderboardOpen) return;
    CloseOpenBoard();
    TriggerNotifyPopup(status);
}

void TWLeaderboardManager::OnLeaderBoardTimeOutFailed(EngineObject*) {
    HideSpinner();
    engine::Log("OnLeaderBoardTimeOutSuccessFailed");
    showRankUpAnimation = false;
    // Starting from 0, the first and second failures ask again and the third stops, so three
    // requests are made in all. The reset gives the next week's end its full number of attempts.
    if (timeOutAttempts < kMaxTimeOutAttempts) return OnLeaderBoardTimeOut();
    timeOutAttempts = 0;
}

void TWLeaderboardManager::TriggerNotifyPopup(EngineDictionary* reply) {
    if (const Ref<TWPopupScreen> popup = TWLeaderboardNotifyPopup::Create(reply)) {
        TWGame::GetInstance()->LoadPopup(popup, true, false);
    }
}

// Shared by the weekly and tournament requests, so it takes down the spinner and the popups that
// either of them may have been opened from.
void TWLeaderboardManager::ShowLeaderboardResponseFailPopup() {
    HideSpinner();
    Post(kCloseDummy);
    Post(kCloseAnnouncement);
    TWGenericPopupConfiguration configuration;
    configuration.popupSize = PopupSize::Small;
    configuration.showPatch = true;
    configuration.contentLayoutName = "LeaderboardResponseFailPopup_layout_widget";
    configuration.fontConfigFile = kManagerFontConfig;
    configuration.closeNotificationName = kCloseFailure;
    configuration.buttonsData["CloseBtn"] = {Callback(this, &TWLeaderboardManager::ResponseFailPopupCloseAction)};
    TWPopupManager::GetInstance()->AddPopup(MakeRef<TWGenericPopup>(std::move(configuration)), false);
}

void TWLeaderboardManager::ResponseFailPopupCloseAction() {
    // After a rank-up this reports the step as completed even though no board could be shown.
    if (TWGame::GetLeaderboardManager()->getLeaderboardAfterRankUp()) Post(kManagerRankUpCompleted);
    Post(kCloseFailure);
}

void TWLeaderboardManager::ShowLeaderboardInfoPopup() {
    TWGenericPopupConfiguration configuration;
    configuration.popupSize = PopupSize::Big;
    configuration.contentLayoutName = "TWLeaderboardInfoPopup_layout_widget";
    configuration.fontConfigFile = kManagerFontConfig;
    configuration.closeNotificationName = kCloseInfo;
    // The same callback serves the button and the popup's own close action, so both ways are
    // reported and post the close notification.
    const Callback close(this, &TWLeaderboardManager::CloseLeaderboardInfoPopup);
    configuration.buttonsData["GotItBtn"] = {close};
    ReportInfoPopup("click", userRank);
    const Ref<TWGenericPopup> popup = MakeRef<TWGenericPopup>(std::move(configuration));
    popup->SetCloseAction(close);
    TWGame::GetInstance()->LoadPopup(popup, true, false);
}

void TWLeaderboardManager::CloseLeaderboardInfoPopup() {
    ReportInfoPopup("close", userRank);
    Post(kCloseInfo);
}

} // namespace tarnwick
