#pragma once

namespace tarnwick {

/// The screen that surfaces the lounge once it has been unlocked.
class UnlockedGPScreen {
public:
    /// Puts the screen on the screen manager.
    static void Show();
};

} // namespace tarnwick
