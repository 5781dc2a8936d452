#pragma once

#include "core/TWMachineCategory.h"
#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace whitelabel {

/// Opens and closes machines of every category.
class MachineLoader : public EngineObject {
public:
    static MachineLoader* getInstance();

    /// Has the category's loader build the machine's screen. Without `showOpenPopup` the web view shows at once.
    void LoadMachine(tarnwick::TWMachineCategory category, const std::string& machineId, bool showOpenPopup,
                     bool inPortrait, const std::string& source);
    /// Shows the loaded machine's web view.
    void ShowMachineView();
    void UnloadMachine();
    /// Forgets the open machine; the loader goes once nothing of it is in use any more.
    void ResetMachine();
    /// The next load replaces a running machine.
    void setIsLoadingInsideMachine(bool inside);
    /// One accepted message of an in-house web game: the common events, then the category's loader and the casino.
    void HandleMachineEvent(EngineDictionary* message);

    std::int64_t getLeaderboardWinAmount() const { return leaderboardWinAmount; }
    void setLeaderboardWinAmount(std::int64_t value) { leaderboardWinAmount = value; }

private:
    std::int64_t leaderboardWinAmount = 0;
};

} // namespace whitelabel
