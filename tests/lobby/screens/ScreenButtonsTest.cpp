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

    /// The button's place now: some screens lay out their buttons again each time they open.
    static std::optional<EnginePoint> PlaceOf(const std::string& name) {
        const std::vector<probe::Button> buttons = probe::Buttons();
        const auto found =
            std::find_if(buttons.begin(), buttons.end(), [&](const auto& one) { return one.name == name; });
        return found == buttons.end() ? std::nullopt : std::optional(found->centre);
    }
};

TEST_P(ScreenButtonsTest, EveryButtonLeavesTheGameAnswering) {
    const std::string screen = GetParam();
    Open(screen);
    const std::vector<std::string> names = ButtonNames();
    ASSERT_FALSE(names.empty());

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Open(screen);
        const std::optional<EnginePoint> place = PlaceOf(name);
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
