#pragma once

#include "engine/base/Ref.h"

class EngineDictionary;

namespace tarnwick {

class TWPopupScreen;

/// Tells a player who is looking at the weekly board that the week has ended without a prize, and opens the new week's
/// board as it closes.
class TWLeaderboardNotifyPopup {
public:
    /// The caller shows it.
    static Ref<TWPopupScreen> Create(EngineDictionary* rewardStatus);
};

} // namespace tarnwick
