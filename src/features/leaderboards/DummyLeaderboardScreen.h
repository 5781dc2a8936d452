#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

/// Stands in for the weekly leaderboard while its standings load, and goes when the board opens or fails.
class DummyLeaderboardScreen : public TWPopupScreen {
public:
    DummyLeaderboardScreen() : TWPopupScreen(false) {}

    /// Puts a new one on the screen stack.
    static void Show();

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t) override {}
    /// Leaves the screen stack at once, without the popup manager.
    void ClosePopUp() override { ExitScreen(); }
    void CloseBtnClick() { ClosePopUp(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
};

} // namespace tarnwick
