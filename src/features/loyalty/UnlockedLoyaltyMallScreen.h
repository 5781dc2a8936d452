#pragma once

namespace tarnwick {

/// The screen that surfaces the loyalty mall once it has been unlocked.
class UnlockedLoyaltyMallScreen {
public:
    /// Puts the screen on the screen manager.
    static void Show();
};

} // namespace tarnwick
