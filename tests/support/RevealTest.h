#pragma once

#include "core/TWGameEvents.h"
#include "display/screens/VLSScreenManager.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/NotificationCounter.h"
#include "ui/popups/TWPopupScreen.h"

#include <algorithm>
#include <optional>

namespace test {

/// The game loaded up to its first screen, for playing a feature's reveal: its cards, the popup that waits behind
/// them, and the end of the reveal, which `exits` counts.
class RevealTest : public GameCoreTest {
protected:
    void SetUp() override {
        Load();
        ASSERT_TRUE(RunUntil([] { return !tarnwick::TWGame::GetInstance()->getCurrentScreen().empty(); }));
        ASSERT_TRUE(RunUntilScreen(Game().getCurrentScreen()));
        exits.emplace(tarnwick::TWGameEvents::ExitSurfacing);
    }

    template <class Screen>
    static Screen* Top() {
        return dynamic_cast<Screen*>(velisto::VLSScreenManager::GetInstance()->GetTopScreen());
    }

    /// Whether the popup has reached the screens, rather than waiting in the queue.
    static bool IsShown(const tarnwick::TWPopupScreen* popup) {
        const auto& screens = velisto::VLSScreenManager::GetInstance()->GetScreens();
        return std::any_of(screens.begin(), screens.end(),
                           [popup](const auto& screen) { return screen.Get() == popup; });
    }

    /// How many reveals have ended since the first screen.
    [[nodiscard]] int Exits() const { return exits ? exits->count : 0; }

private:
    std::optional<NotificationCounter> exits;
};

} // namespace test
