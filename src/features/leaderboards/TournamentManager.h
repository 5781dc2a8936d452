#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// The timed slot tournaments. The game singleton makes a new one for each loading.
class TournamentManager : public EngineObject {
public:
    void InitializeTournament();
    void CheckForActiveTournament();
    bool getIsDueloraEnabled() const;
};

} // namespace tarnwick
