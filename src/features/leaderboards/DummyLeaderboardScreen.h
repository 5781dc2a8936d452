#pragma once

namespace tarnwick {

/// Stands in for the weekly leaderboard while its standings load.
class DummyLeaderboardScreen {
public:
    /// Puts the screen on the screen manager.
    static void Show();
};

} // namespace tarnwick
