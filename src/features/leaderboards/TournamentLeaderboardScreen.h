#pragma once

#include "engine/base/Ref.h"

class EngineDictionary;

namespace tarnwick {

class TWPopupScreen;

/// The standings of a slot tournament, with its podium and its timer.
class TournamentLeaderboardScreen {
public:
    /// The caller shows it.
    static Ref<TWPopupScreen> Create(EngineDictionary* reply, bool openedAfterRankUp);
};

} // namespace tarnwick
