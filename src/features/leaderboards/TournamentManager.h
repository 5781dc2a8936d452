#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

namespace tarnwick {

class DueloraDataVO;

enum class DueloraSurfacing { Announcement = 0, CurtainRaiser = 1 };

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
    bool CheckDueloraSurfacingCanBeShown(DueloraSurfacing kind);
    void TriggerCurtainRaiser();
    void SetBlobVariableForDueloraSurfacing();
    void LoadTournamentMachine();
    std::string getCurrentTournamentType() const;
    /// The text that the tournament's page shows when it ends.
    std::string getCustomMessage() const;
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
    /// Device seconds of the last sync report.
    std::int64_t getCurrentTimeToSync() const { return currentTimeToSync; }
    void setCurrentTimeToSync(std::int64_t seconds) { currentTimeToSync = seconds; }

private:
    bool activeForMachine = false;
    bool machineLoaded = false;
    bool backButtonActive = false;
    std::int64_t syncTime = 0;
    bool syncTimeSet = false;
    std::int64_t currentTimeToSync = 0;
};

} // namespace tarnwick
