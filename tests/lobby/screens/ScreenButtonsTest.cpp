#include "host/script/CoreProbe.h"
#include "tests/support/HostTest.h"

#include <algorithm>

namespace {

namespace probe = host::probe;

/// A new player, past the welcome, taps each button of one of the main screens in turn, whatever feature is behind it,
/// built or not. After each the game must still answer: its popups close, touches come back, and the screen opens
/// again.
class ScreenButtonsTest : public test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Host().Launch();
        Play("wait screen main_lobby\ndismiss");
    }

    void Open(const std::string& screen) {
        Play("open screen " + screen + "\nwait screen " + screen + "\nwait frames 60\ndismiss");
    }

    static std::vector<std::string> ButtonNames() {
        std::vector<std::string> names;
        for (const probe::Button& button : probe::Buttons()) names.push_back(button.name);
        return names;
    }

    /// The place now of the button that is the nth of its name: some screens lay out their buttons again each time
    /// they open, and a room's tiles share one name.
    static std::optional<EnginePoint> PlaceOf(const std::string& name, int nth) {
        for (const probe::Button& button : probe::Buttons()) {
            if (button.name == name && nth-- == 0) return button.centre;
        }
        return std::nullopt;
    }
};

TEST_P(ScreenButtonsTest, EveryButtonLeavesTheGameAnswering) {
    const std::string screen = GetParam();
    Open(screen);
    const std::vector<std::string> names = ButtonNames();
    ASSERT_FALSE(names.empty());

    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        SCOPED_TRACE(name);
        Open(screen);
        const auto nth = static_cast<int>(std::count(names.begin(), names.begin() + index, name));
        const std::optional<EnginePoint> place = PlaceOf(name, nth);
        if (!place) continue; // shown only in some states, as a tab that is already chosen
        Tap(*place);
        Frames(120);
        Play("dismiss");
        EXPECT_TRUE(RunUntil(&probe::AcceptsTouches));
    }
    // A button's tap still reaches the game.
    Play("open screen main_lobby\nwait screen main_lobby\ndismiss\ntap SlotsButton\nwait screen slots_lobby");
    Play("expect missing 0");
}

INSTANTIATE_TEST_SUITE_P(MainScreens, ScreenButtonsTest,
                         testing::Values("main_lobby", "slots_lobby", "poker_lobby", "kenobingo_lobby",
                                         "tablegames_lobby", "scratcher_lobby", "vip_lobby"));

} // namespace
