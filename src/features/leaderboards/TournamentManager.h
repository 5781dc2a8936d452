#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"
#include "features/bonuses/TWRewardingSystem.h"

#include <cstdint>
#include <string>

class EngineArray;
class EngineDictionary;

namespace tarnwick {

class DueloraDataVO;

/// The bubble on show, shared by the HUD and the side menu.
enum MsgBubbleType : int { NoMessageBubble = -1, HudMsgBubble = 0, SideMenuMsgBubble = 1 };

/// The phase of the tournament in view, by the seconds D to its start and E to its end. The windows before the start
/// come from the tuning row: T the timer's reveal, A the reveal's length, S and Te the second alternation, Tt the last
/// seconds.
using DueloraStatus = int;
enum : DueloraStatus {
    /// No schedule yet, or the last fetch failed: nothing is evaluated.
    DUELORA_STATUS_NONE = 0,
    /// T <= D <= T + A.
    DUELORA_STATUS_REVEAL = 1,
    /// S < D <= T.
    DUELORA_STATUS_FIRST_TOGGLE = 2,
    /// D = S.
    DUELORA_STATUS_TOGGLE_START = 3,
    /// Te < D < S.
    DUELORA_STATUS_SECOND_TOGGLE = 4,
    /// Tt < D <= Te.
    DUELORA_STATUS_FIXED_TIMER = 5,
    /// 0 <= D <= Tt.
    DUELORA_STATUS_LAST_SECONDS = 6,
    /// Running, with its machine open.
    DUELORA_STATUS_RUNNING_IN_MACHINE = 7,
    DUELORA_STATUS_RUNNING = 8,
    /// Anything else: too early, between the windows, over; also a new schedule before its first evaluation.
    DUELORA_STATUS_WAITING = 9,
};

/// The reward of the tournament that ended last.
using DueloraRewardingStatus = int;
enum : DueloraRewardingStatus {
    DUELORA_REWARD_NONE = 0,
    /// Claimed at once when the player record arrives.
    DUELORA_REWARD_ENDED_IN_MACHINE = 1,
    DUELORA_REWARD_ENDED_ELSEWHERE = 2,
    DUELORA_REWARD_CLAIMING = 3,
    /// Waits in the rewarding system for the player.
    DUELORA_REWARD_PENDING = 4,
    DUELORA_REWARD_COLLECTED = 5,
};

enum class SurfacingType { Announcement = 0, CurtainRaiser = 1 };

/// The timed slot tournaments. It follows the server's schedule, evaluates the tournament's phase once a second on the
/// server's clock, shows the next tournament's notices, decides when the tournament may be revealed or announced,
/// opens the tournament's machine, and claims the prize of a tournament that has ended. The game singleton makes a
/// new one for each loading.
class TournamentManager : public EngineObject,
                          public TWUserDataUIRefreshDelegate,
                          public TWRewardingSystem::TWRewardingClaimHandler {
public:
    ~TournamentManager() override;

    void InitializeTournament();
    /// Fetches the schedule.
    void CheckForActiveTournament();
    void GetTournamentData();
    /// The test schedule.
    void GetData();
    /// Asks for the schedule again without the player's id.
    void StartTournamentAgain();
    /// Once a frame after loading; evaluates once a second.
    void UpdateTournamentStatus();
    void CheckAndSetDueloraStatus();
    void CheckForNotificationBubble(std::int64_t start, std::int64_t end, std::int64_t now);

    /// Grants a surfacing of that kind and records it.
    bool CheckDueloraSurfacingCanBeShown(SurfacingType kind);
    /// The same test, recording nothing.
    bool CheckDueloraSurfacingAvailable(SurfacingType kind) const;
    void TriggerCurtainRaiser();
    void SetBlobVariableForDueloraSurfacing();
    void LoadTournamentMachine();
    /// A tap on the side menu's tournament button.
    void TWSlideMenuDueloraBtnTap();
    /// The side menu's notice after the intro popup.
    void ShowMessageBubble();
    void ShowMessageBubbleAfterDelay();
    void ShowToaster();
    void SideMenuButtonTapped();
    void HideToaster() {}
    void CheckAndSetActiveTournament() {}
    void TriggerUserDataRefreshServer();
    void ClaimDueloraReward(const std::string& rewardId);

    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    void HandleRewardCollection(EngineDictionary* reply) override;

    /// The alert of the next tournament.
    std::string GetAlertText() const { return alertText; }

    DueloraStatus getCurrentTournamentStatus() const { return currentTournamentStatus; }
    void setCurrentTournamentStatus(DueloraStatus value) { currentTournamentStatus = value; }
    DueloraRewardingStatus getCurrentDueloraRewardingStatus() const { return currentDueloraRewardingStatus; }
    void setCurrentDueloraRewardingStatus(DueloraRewardingStatus value) { currentDueloraRewardingStatus = value; }
    /// Seconds to the start and to the end at the last evaluation; -1 before the first.
    std::int64_t getDueloraStartTime() const { return dueloraStartTime; }
    std::int64_t getDueloraStartTimeInEpoch() const { return dueloraStartTimeInEpoch; }
    std::int64_t getDueloraEndTime() const { return dueloraEndTime; }
    void setDueloraEndTime(std::int64_t value) { dueloraEndTime = value; }
    std::int64_t getDueloraEndTimeInEpoch() const { return dueloraEndTimeInEpoch; }
    bool getIsFirstTournamentOfTheDay() const { return isFirstTournamentOfTheDay; }
    std::string getCurrentActiveTournamentMachine() const { return currentActiveTournamentMachine; }
    void setCurrentActiveTournamentMachine(const std::string& value) { currentActiveTournamentMachine = value; }
    std::string getCurrentTournamentType() const { return currentTournamentType; }
    void setCurrentTournamentType(const std::string& value) { currentTournamentType = value; }
    bool getIsTournamentActiveForMachineName() const { return isTournamentActiveForMachineName; }
    void setIsTournamentActiveForMachineName(bool value) { isTournamentActiveForMachineName = value; }
    EngineDictionary* getTournamentData() const { return tournamentData; }
    void setTournamentData(EngineDictionary* reply);
    std::int64_t getDueloraSyncTime() const { return dueloraSyncTime; }
    void setDueloraSyncTime(std::int64_t value) { dueloraSyncTime = value; }
    bool getIsSetSyncTime() const { return isSetSyncTime; }
    void setIsSetSyncTime(bool value) { isSetSyncTime = value; }
    /// The device time in seconds at which the tournament machine last reported its time.
    std::int64_t getCurrentTimeToSync() const { return currentTimeToSync; }
    void setCurrentTimeToSync(std::int64_t value) { currentTimeToSync = value; }
    bool getAnnouncementPopupShownForSession() const { return announcementPopupShownForSession; }
    void setAnnouncementPopupShownForSession(bool value) { announcementPopupShownForSession = value; }
    bool getActivateBackButton() const { return activateBackButton; }
    void setActivateBackButton(bool value) { activateBackButton = value; }
    bool getDueloraMachineLoaded() const { return dueloraMachineLoaded; }
    void setDueloraMachineLoaded(bool value) { dueloraMachineLoaded = value; }
    bool getIsDueloraEnabled() const { return isDueloraEnabled; }
    void setIsDueloraEnabled(bool value) { isDueloraEnabled = value; }
    bool getIsDueloraAboutToStart() const { return isDueloraAboutToStart; }
    void setIsDueloraAboutToStart(bool value) { isDueloraAboutToStart = value; }
    /// Null until the tournaments are initialised, and without a tuning row.
    DueloraDataVO* getDueloraDataVO() const;
    void setDueloraDataVO(DueloraDataVO* row);
    EngineArray* getTimeIntervels() const { return timeIntervels; }
    void setTimeIntervels(EngineArray* intervals);
    /// The bubble that the HUD and the side menu share.
    MsgBubbleType getCurrentMessageBubbleType() const { return currentMessageBubbleType; }
    void setCurrentMessageBubbleType(MsgBubbleType type) { currentMessageBubbleType = type; }
    /// The text that the tournament's page shows when it ends.
    std::string getCustomMessage() const { return customMessage; }

private:
    void GetTournamentDataSuccess(EngineObject* reply);
    void GetTournamentDataFailed(EngineObject* failure);
    void GetTournamentDataSuccessCheck(EngineObject* reply);
    void GetTournamentDataFailedCheck(EngineObject* failure);
    void AcceptSchedule(std::int64_t start, std::int64_t duration);
    void SetAlertText();
    DueloraStatus StatusAt(std::int64_t toStart, std::int64_t toEnd) const;
    void OnTournamentEnded();
    void ShowAnnouncement();
    void StampSurfacing();
    bool SurfacingScreenDue() const;
    bool AnnouncementPeriodOver() const;
    /// The player record from the server, which brings a prize's coins, and then the HUD's balance.
    void RefreshRecordAndHud();
    void RefreshHudAfterRecord();

    int updateCounter = 60;
    std::int64_t lastStartTime = 0;
    int machineCategory = -1;
    bool refetchOnEnd = false;
    int checkRetryCount = 0;
    int fetchRetryCount = 0;
    /// Stale replies of the test schedule fetched again in a row.
    int checkStaleCount = 0;
    bool surfacingPopupFlag = false;
    std::string alertText;
    DueloraStatus currentTournamentStatus = DUELORA_STATUS_NONE;
    DueloraRewardingStatus currentDueloraRewardingStatus = DUELORA_REWARD_NONE;
    std::int64_t dueloraStartTime = -1;
    std::int64_t dueloraStartTimeInEpoch = 0;
    std::int64_t dueloraEndTime = -1;
    std::int64_t dueloraEndTimeInEpoch = 0;
    bool isFirstTournamentOfTheDay = false;
    std::string currentActiveTournamentMachine;
    std::string currentTournamentType;
    bool isTournamentActiveForMachineName = false;
    Ref<EngineDictionary> tournamentData;
    std::int64_t dueloraSyncTime = 0;
    bool isSetSyncTime = false;
    std::int64_t currentTimeToSync = 0;
    bool announcementPopupShownForSession = false;
    bool activateBackButton = false;
    bool dueloraMachineLoaded = false;
    bool isDueloraEnabled = false;
    bool isDueloraAboutToStart = false;
    Ref<DueloraDataVO> dueloraDataVO;
    Ref<EngineArray> timeIntervels;
    MsgBubbleType currentMessageBubbleType = NoMessageBubble;
    std::string customMessage;
};

} // namespace tarnwick
