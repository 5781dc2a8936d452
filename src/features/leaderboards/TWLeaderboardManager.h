/*
 * Holds one player's leaderboard state and takes the calls that post wins, fetch standings and
 * open boards. The requests for standings, boards and the week's end have private Success and
 * Failed handlers, so their results come back through those and not as return values. Widgets
 * share the rest of the state through the getters and setters: the notify popup reads the rank
 * text and calls ShowLeaderboard, while the tiles read the picture folder, the tournament flag and
 * the flag count. The tiles read these while they are being made, so the values must be set before
 * a board builds its rows.
 */
#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class EngineDictionary;

namespace tarnwick {

/// How wins count on a leaderboard: only a win above the standing score, or every win.
enum LeaderBoardWinType : int { HighestWin = 0, CumulativeWin = 1 };

/// The player's standing on one leaderboard.
struct TWUserLeaderboardData {
    std::int64_t coins = 0;
    /// 0 is no rank.
    int userRank = 0;
};

/// The weekly leaderboard of wins, by level bucket, and the door to a tournament's standings. It posts the wins of
/// the player's plays, watches the week's end and asks for its prize, and opens the boards. The game singleton makes a
/// new one for each loading.
class TWLeaderboardManager : public EngineObject {
public:
    TWLeaderboardManager();

    void InitializeLeaderboard();
    /// Once a frame after loading; acts once a second.
    void UpdateStatus();
    /// The win of one play.
    void SetUserLeaderboard(std::int64_t win);
    /// After the rank-up celebration the board is fetched without the spinner and opened by its end.
    void ShowLeaderboard(bool afterRankUp);
    /// At the end of the rank-up celebration.
    void ShowLoaderWhenResponseInProgress();
    void ShowTournamentLeaderboard();
    void ShowLeaderboardResponseFailPopup();
    void ShowLeaderboardInfoPopup();
    void CloseLeaderboardInfoPopup();
    void ResponseFailPopupCloseAction();

    int GetCurrentLevelBucket() const;
    void UpdateLeaderboardBuckets();
    void UpdateLeaderboardBucket(const std::string& type);
    // Returns nothing despite its name. The answer goes to GetUserLeaderboardDataSuccess or
    // GetUserLeaderboardDataFailed, so a caller must not expect a fresh standing right after the
    // call.
    void GetUserLeaderboardData();
    /// The type whose board the win goes to; empty when none.
    std::string GetLeaderboardTimeRange(std::int64_t win);
    void GetLeaderboardData(bool showSpinner);
    void GetTournamentLeaderboardData(bool showSpinner);
    void OnLeaderBoardTimeOut();
    void TriggerNotifyPopup(EngineDictionary* reply);

    const TWUserLeaderboardData& GetPrevLeaderboardData() const { return prevLeaderboardData; }
    // Gives write access to the manager's own copy. The reference must not be kept across a
    // loading, since a new manager is made then.
    TWUserLeaderboardData& GetPrevLeaderboardData() { return prevLeaderboardData; }
    // Here the type is an index, while UpdateLeaderboardBucket takes the type's name. An index
    // without an entry makes at() throw std::out_of_range instead of giving an empty standing.
    const TWUserLeaderboardData& GetUserLeaderboardRecord(std::size_t type) const {
        return userLeaderboardData.at(type);
    }

    std::int64_t getLeaderboardEndTime() const { return leaderboardEndTime; }
    std::int64_t getLeaderboardRemainingTime() const { return leaderboardRemainingTime; }
    std::int64_t getLeaderboardEndTimeAtInitialisation() const { return leaderboardEndTimeAtInitialisation; }
    // The rank as text, apart from the numeric userRank in TWUserLeaderboardData. The notify popup
    // passes this text to tracking unchanged.
    std::string getUserRank() const { return userRank; }
    // A tile copies this in its constructor, so a later setPicFolderName reaches only the tiles
    // made after it.
    std::string getPicFolderName() const { return picFolderName; }
    void setPicFolderName(const std::string& value) { picFolderName = value; }
    std::vector<std::string> getLeaderboardTypes() const { return leaderboardTypes; }
    bool getShowRankUpAnimation() const { return showRankUpAnimation; }
    void setShowRankUpAnimation(bool value) { showRankUpAnimation = value; }
    bool getRankUpTriggered() const { return rankUpTriggered; }
    void setRankUpTriggered(bool value) { rankUpTriggered = value; }
    bool getTriggeredWithClick() const { return triggeredWithClick; }
    void setTriggeredWithClick(bool value) { triggeredWithClick = value; }
    bool getShowWeeklyWinner() const { return showWeeklyWinner; }
    void setShowWeeklyWinner(bool value) { showWeeklyWinner = value; }
    bool getIsLeaderboardOpen() const { return isLeaderboardOpen; }
    void setIsLeaderboardOpen(bool value) { isLeaderboardOpen = value; }
    bool getLeaderboardAfterRankUp() const { return leaderboardAfterRankUp; }
    void setLeaderboardAfterRankUp(bool value) { leaderboardAfterRankUp = value; }
    bool getLeaderboardResponseFailed() const { return leaderboardResponseFailed; }
    void setLeaderboardResponseFailed(bool value) { leaderboardResponseFailed = value; }
    bool getRefreshBtnClicked() const { return refreshBtnClicked; }
    void setRefreshBtnClicked(bool value) { refreshBtnClicked = value; }
    // Hands out a plain pointer while the manager keeps the Ref. A caller that needs the reply
    // beyond the next setResponseDic has to hold a Ref of its own.
    EngineDictionary* getResponseDic() const { return responseDic; }
    void setResponseDic(EngineDictionary* reply);
    LeaderBoardWinType getLeaderboardWinType() const { return leaderboardWinType; }
    void setLeaderboardWinType(LeaderBoardWinType value) { leaderboardWinType = value; }
    // The tiles ask this for each layout entry they build, and it changes which hints and tags
    // they show, so it must not change halfway through building a board.
    bool getIsTournamentLeaderboard() const { return isTournamentLeaderboard; }
    void setIsTournamentLeaderboard(bool value) { isTournamentLeaderboard = value; }
    bool getIsTournamentCrownPopop() const { return isTournamentCrownPopop; }
    void setIsTournamentCrownPopop(bool value) { isTournamentCrownPopop = value; }
    bool getIsTournamentTopPlayers() const { return isTournamentTopPlayers; }
    void setIsTournamentTopPlayers(bool value) { isTournamentTopPlayers = value; }
    // On a tournament board the tiles show the prize tag for ranks 1 up to this count, even with
    // no win recorded. With 5, rank 5 has a tag, and rank 6 has one only if its row carries a win
    // of at least 1.
    int getTournamentFlagCount() const { return tournamentFlagCount; }
    void setTournamentFlagCount(int value) { tournamentFlagCount = value; }
    EngineDictionary* getPrizeList() const { return prizeList; }
    void setPrizeList(EngineDictionary* prizes);
    std::string getTournamentID() const { return tournamentID; }
    void setTournamentID(const std::string& value) { tournamentID = value; }
    std::string getDueloraLBOpenFrom() const { return dueloraLBOpenFrom; }
    void setDueloraLBOpenFrom(const std::string& value) { dueloraLBOpenFrom = value; }
    std::string getLastTRMachine() const { return lastTRMachine; }
    void setLastTRMachine(const std::string& value) { lastTRMachine = value; }
    std::int64_t getUpdateCounterForApiCall() const { return updateCounterForApiCall; }
    void setUpdateCounterForApiCall(std::int64_t value) { updateCounterForApiCall = value; }

private:
    void GetUserLeaderboardDataSuccess(EngineObject* reply);
    void GetUserLeaderboardDataFailed(EngineObject* failure);
    // The win and the score before it come in as arguments, so neither handler depends on members
    // that a further win may have changed before the reply.
    void SetUserLeaderboardDataSuccess(std::int64_t win, std::int64_t previousScore, EngineObject* reply);
    void SetUserLeaderboardDataFailed(std::int64_t win, std::int64_t previousScore, EngineObject* failure);
    void GetLeaderboardDataSuccess(EngineObject* reply);
    void GetLeaderboardDataFailed(EngineObject* failure);
    void GetTournamentLeaderboardDataSuccess(EngineObject* reply);
    void GetTournamentLeaderboardDataFailed(EngineObject* failure);
    void OnLeaderBoardTimeOutSuccess(EngineObject* reply);
    void OnLeaderBoardTimeOutFailed(EngineObject* failure);
    /// `previousScore` is the standing before this win raised it.
    void PostWin(std::int64_t win, const std::string& type, std::int64_t previousScore);
    /// Holds a win until a standing of a running week has been read.
    void HoldWin(std::int64_t win);
    // Being const, it cannot assign isLeaderboardOpen or another member here itself.
    void CloseOpenBoard() const;

    std::vector<TWUserLeaderboardData> userLeaderboardData;
    // The rank starts at -1 and not at the struct's 0, which already means no rank, so a previous
    // standing that was not yet recorded can be told from an unranked one.
    TWUserLeaderboardData prevLeaderboardData{.coins = 0, .userRank = -1};
    bool pendingPost = false;
    // Kept beside the pendingPost flag, so an amount of 0 need not double as the mark for no held
    // win.
    std::int64_t pendingPostAmount = 0;
    int timeOutAttempts = 0;
    bool requestInProgress = false;
    int statusCountdown = 60;
    int userDataFailures = 0;
    bool userDataBlocked = false;
    bool timeOutArmed = false;
    std::int64_t apiCallCounter = 0;
    std::int64_t leaderboardEndTime = 0;
    std::int64_t leaderboardRemainingTime = 0;
    std::int64_t leaderboardEndTimeAtInitialisation = 0;
    std::string userRank;
    std::string picFolderName;
    // The pay table reads the player's level bucket under the same key, "weekly", so a change of
    // this name has to be made there too.
    std::vector<std::string> leaderboardTypes{"weekly"};
    bool showRankUpAnimation = false;
    bool rankUpTriggered = false;
    bool triggeredWithClick = false;
    bool showWeeklyWinner = false;
    bool isLeaderboardOpen = false;
    bool leaderboardAfterRankUp = false;
    bool leaderboardResponseFailed = false;
    bool refreshBtnClicked = false;
    Ref<EngineDictionary> responseDic;
    LeaderBoardWinType leaderboardWinType = HighestWin;
    bool isTournamentLeaderboard = false;
    bool isTournamentCrownPopop = false;
    bool isTournamentTopPlayers = false;
    int tournamentFlagCount = 0;
    Ref<EngineDictionary> prizeList;
    std::string tournamentID;
    std::string dueloraLBOpenFrom;
    std::string lastTRMachine;
    std::int64_t updateCounterForApiCall = 36000;
};

} // namespace tarnwick
