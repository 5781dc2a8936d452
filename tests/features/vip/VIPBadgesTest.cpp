#include "engine/graphics/EngineImage.h"
#include "host/script/CoreProbe.h"
#include "tests/support/HostTest.h"

#include <cstdlib>

namespace {

// At 1136 x 640 a point of the layouts is two pixels.
constexpr float kPixelsPerPoint = 2;
// Half the crown's height below its disc's centre, on the disc and clear of the crown.
constexpr float kBelowTheCrown = 0.7F;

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
        const std::filesystem::path file = Documents() / "badge.png";
        EXPECT_TRUE(Host().SaveScreenshot(file));
        const std::optional<EngineImage> frame = EngineImage::Load(file);
        if (!frame) return {};
        const float below = points / 2 * kPixelsPerPoint * kBelowTheCrown;
        return frame->PixelAt(static_cast<int>(centre->x), static_cast<int>(centre->y + below));
    }

    static void ExpectClose(const EngineRgba& shown, const EngineRgba& expected, const std::string& what) {
        const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
        EXPECT_TRUE(near(shown.r, expected.r) && near(shown.g, expected.g) && near(shown.b, expected.b))
            << what << ": " << int(shown.r) << "," << int(shown.g) << "," << int(shown.b)
            << " where VIP Benefits shows " << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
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
