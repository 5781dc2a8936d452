#include "core/TWGame.h"
#include "foundation/VLSNotificationCenter.h"
#include "host/script/CoreProbe.h"
#include "tests/support/HostTest.h"

#include <algorithm>
#include <cmath>

namespace {

/// The real app at one frame size, with the main lobby revealed. Each test leaves screenshots in the build folder's
/// "shots".
class LobbyLooksTest : public test::HostTest, public testing::WithParamInterface<host::FrameSize> {
protected:
    LobbyLooksTest() : HostTest(GetParam()) {}

    void SetUp() override {
        Host().Launch();
        Play("wait screen main_lobby\nwait frames 60");
        // What the welcome bonus's screen posts as it goes.
        velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification("StartRevealAnimation", false);
        ASSERT_TRUE(RunUntil([] { return tarnwick::TWGame::GetTWGameDelegate()->getIsMainLobbyAnimationComplete(); }));
    }

    std::string ShotName(const std::string& screen) const {
        return screen + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
};

TEST_P(LobbyLooksTest, MainLobbyRevealsItsRoomsAndBottomBar) {
    Frames(120);
    Shot(ShotName("main_lobby"));
}

// Once revealed, the rays behind the title turn slowly in their own colours: an action that tinted them instead
// left them standing still as a glaring square.
TEST_P(LobbyLooksTest, TheSunRaysTurnBehindTheTitleOnceRevealed) {
    Frames(30);
    const std::optional<host::probe::Pose> before = host::probe::PoseOf("SunRays");
    ASSERT_TRUE(before.has_value());
    Frames(90);
    const std::optional<host::probe::Pose> after = host::probe::PoseOf("SunRays");
    ASSERT_TRUE(after.has_value());
    EXPECT_GT(std::abs(after->rotation - before->rotation), 5.0f);
    EXPECT_FLOAT_EQ(after->alpha, 1.0f);
}

TEST_P(LobbyLooksTest, EveryRoomShowsItsLayout) {
    for (const char* room : {"slots_lobby", "poker_lobby", "kenobingo_lobby", "tablegames_lobby", "scratcher_lobby",
                             "keno_lobby", "bingo_lobby", "blackjack_lobby", "roulette_lobby", "vip_lobby"}) {
        SCOPED_TRACE(room);
        // Long enough for a tabbed room's opening glide back to its first tiles to come to rest.
        Play(std::string("open screen ") + room + "\nwait screen " + room + "\nwait frames 150");
        Shot(ShotName(room));
    }
}

// A button drawn under another takes taps meant for the one on top. CONNECT keeps a place of its own, on wide phones
// too, where the cart's layout must not be centred a second time inside the HUD that is centred already.
TEST_P(LobbyLooksTest, ConnectHasAPlaceOfItsOwn) {
    Play("dismiss\nwait ready FacebookLogin");
    const std::vector<host::probe::Button> buttons = host::probe::Buttons();
    const auto connect = std::find_if(buttons.begin(), buttons.end(),
                                      [](const host::probe::Button& button) { return button.name == "FacebookLogin"; });
    ASSERT_NE(connect, buttons.end());
    for (const host::probe::Button& other : buttons) {
        if (&other == &*connect) continue;
        EXPECT_GT(std::abs(other.centre.x - connect->centre.x) + std::abs(other.centre.y - connect->centre.y), 8.0f)
            << other.name << " lies under CONNECT at " << connect->centre.x << " " << connect->centre.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyLooksTest,
                         testing::Values(host::FrameSize{1136, 640}, host::FrameSize{1024, 768},
                                         host::FrameSize{2340, 1080}),
                         [](const testing::TestParamInfo<host::FrameSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
