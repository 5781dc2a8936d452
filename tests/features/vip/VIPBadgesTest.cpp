#include "engine/graphics/EngineImage.h"
#include "host/script/CoreProbe.h"
#include "tests/support/HostTest.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// At 1136 x 640 a point of the layouts is two pixels.
constexpr float kPixelsPerPoint = 2;
// A point of the disc below its crown, in radii from its centre.
constexpr float kBelowTheCrown = 0.7F;
// The colour is the point's median over a few frames apart, so that a flake of the daily bonus's confetti
// drifting over it does not count.
constexpr int kLooks = 5;
constexpr int kFramesApart = 8;

/// A player of each tier, from the server's word at the start.
class VIPBadgesTest : public test::HostTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Host().Launch();
        Play(StatusAnswer() + "\nwait screen main_lobby\ndismiss\nwait frames 30");
    }

    static std::string StatusAnswer() {
        return "server answer Vip.getStatus {\"data\": {\"tier\": " + std::to_string(GetParam()) +
               ", \"statusPoints\": 0, \"rewardPoints\": 0}}";
    }

    /// The colour of the disc of a round badge of that many points across, found by its name on the HUD or the
    /// topmost popup.
    EngineRgba DiscColor(const std::string& name, float points, bool inPopup) {
        const std::optional<EnginePoint> centre =
            inPopup ? host::probe::FindInPopup(name) : host::probe::FindLayoutObject(name);
        EXPECT_TRUE(centre) << name;
        if (!centre) return {};
        const EnginePoint point{centre->x, centre->y + points / 2 * kPixelsPerPoint * kBelowTheCrown};
        std::array<std::array<std::uint8_t, kLooks>, 3> channels{};
        for (int look = 0; look < kLooks; ++look) {
            const std::filesystem::path file = Documents() / "badge.png";
            EXPECT_TRUE(Host().SaveScreenshot(file));
            const std::optional<EngineImage> frame = EngineImage::Load(file);
            if (!frame) return {};
            const EngineRgba pixel = frame->PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
            channels[0][look] = pixel.r, channels[1][look] = pixel.g, channels[2][look] = pixel.b;
            Frames(kFramesApart);
        }
        for (auto& channel : channels) std::nth_element(channel.begin(), channel.begin() + kLooks / 2, channel.end());
        return {channels[0][kLooks / 2], channels[1][kLooks / 2], channels[2][kLooks / 2]};
    }

    static void ExpectClose(const EngineRgba& shown, const EngineRgba& expected, const std::string& what) {
        const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
        EXPECT_TRUE(near(shown.r, expected.r) && near(shown.g, expected.g) && near(shown.b, expected.b))
            << what << ": " << int(shown.r) << "," << int(shown.g) << "," << int(shown.b) << " where the tier's is "
            << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
    }
};

// The HUD's crown sits on the disc that VIP Benefits gives the player's own tier, Guest and the top tier too.
TEST_P(VIPBadgesTest, TheHudsCrownShowsThePlayersOwnTier) {
    const EngineRgba hud = DiscColor("VipTierButton", 26, false);
    Play("open popup VIPBenefitsPopup\nwait popup VIPBenefitsPopup\nwait frames 60");
    ExpectClose(hud, DiscColor("Badge", 36, true), "the HUD's crown");
    if (GetParam() > 0) ExpectClose(hud, DiscColor("Crown" + std::to_string(GetParam()), 36, true), "the tier's crown");
}

// The daily bonus's share of the tier wears the tier's crown too; a guest has no share, and no badge.
TEST_P(VIPBadgesTest, TheDailyBonusBadgeShowsThePlayersOwnTier) {
    if (GetParam() == 0) GTEST_SKIP() << "a guest's daily bonus has no VIP share";
    const EngineRgba hud = DiscColor("VipTierButton", 26, false);
    // An hour away starts the game over, and the day's wheel comes first.
    Play("background 3610\n" + StatusAnswer() +
         "\nwait screen DailyBonusScreen\nwait ready CollectBtn\nwait frames 60");
    ExpectClose(DiscColor("VipBadge", 20, false), hud, "the daily bonus's badge");
}

INSTANTIATE_TEST_SUITE_P(Guest, VIPBadgesTest, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Blue, VIPBadgesTest, testing::Values(1));
INSTANTIATE_TEST_SUITE_P(Platinum, VIPBadgesTest, testing::Values(5));

} // namespace
