#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

namespace tarnwick {

class DueloraDataVO;

/// The bubble on show, shared by the HUD and the side menu.
enum MsgBubbleType : int { NoMessageBubble = -1, HudMsgBubble = 0, SideMenuMsgBubble = 1 };
/// The phase of the tournaments, 0 until there is one (see `getCurrentTournamentStatus`).
using DueloraStatus = int;

enum class SurfacingType { Announcement = 0, CurtainRaiser = 1 };

/// The timed slot tournaments. The game singleton makes a new one for each loading.
class TournamentManager : public EngineObject {
public:
    void InitializeTournament();
    void CheckForActiveTournament();
    bool getIsDueloraEnabled() const;
    void UpdateTournamentStatus();
    int getCurrentTournamentStatus() const;
    /// Null until the tournaments are initialised.
    DueloraDataVO* getDueloraDataVO() const;
    bool CheckDueloraSurfacingCanBeShown(SurfacingType kind);
    void TriggerCurtainRaiser();
    void SetBlobVariableForDueloraSurfacing();
    void LoadTournamentMachine();
    std::string getCurrentTournamentType() const;
    /// The text that the tournament's page shows when it ends.
    std::string getCustomMessage() const;
    bool getAnnouncementPopupShownForSession() const { return announcementShownForSession; }
    void setAnnouncementPopupShownForSession(bool value) { announcementShownForSession = value; }
    bool getIsTournamentActiveForMachineName() const { return activeForMachine; }
    void setIsTournamentActiveForMachineName(bool value) { activeForMachine = value; }
    bool getDueloraMachineLoaded() const { return machineLoaded; }
    void setDueloraMachineLoaded(bool value) { machineLoaded = value; }
    bool getActivateBackButton() const { return backButtonActive; }
    void setActivateBackButton(bool value) { backButtonActive = value; }
    std::int64_t getDueloraSyncTime() const { return syncTime; }
    void setDueloraSyncTime(std::int64_t value) { syncTime = value; }
    bool getIsSetSyncTime() const { return syncTimeSet; }
    void setIsSetSyncTime(bool value) { syncTimeSet = value; }
    /// The device time in seconds at which the tournament machine last reported its time.
    std::int64_t getCurrentTimeToSync() const { return timeToSync; }
    void setCurrentTimeToSync(std::int64_t value) { timeToSync = value; }
    bool getIsDueloraAboutToStart() const { return aboutToStart; }
    void setIsDueloraAboutToStart(bool value) { aboutToStart = value; }
    /// Seconds to the start and to the end at the last status update; -1 before the first.
    std::int64_t getDueloraStartTime() const { return secondsToStart; }
    std::int64_t getDueloraEndTime() const { return secondsToEnd; }
    /// The bubble that the HUD and the side menu share: -1 none, 0 the HUD's, 1 the side menu's.
    MsgBubbleType getCurrentMessageBubbleType() const { return messageBubbleType; }
    void setCurrentMessageBubbleType(MsgBubbleType type) { messageBubbleType = type; }
    /// The alert of the next tournament.
    std::string GetAlertText() const;
    /// A tap on the side menu's tournament button.
    void TWSlideMenuDueloraBtnTap();

private:
    bool announcementShownForSession = false;
    bool activeForMachine = false;
    bool machineLoaded = false;
    bool backButtonActive = false;
    std::int64_t syncTime = 0;
    bool syncTimeSet = false;
    std::int64_t timeToSync = 0;
    bool aboutToStart = false;
    std::int64_t secondsToStart = -1;
    std::int64_t secondsToEnd = -1;
    MsgBubbleType messageBubbleType = NoMessageBubble;
};

} // namespace tarnwick
