#include "ui/animation/CurtainRaiserAnimationView.h"

#include "data/player/TWUserData.h"
#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "features/challenges/DCIntroUnlockWidgetView.h"
#include "features/vip/VipUnlock.h"
#include "host/Cairo.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/ads/TWGeneralAdDummyPopup.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/HostTest.h"
#include "ui/animation/StarEmitter.h"
#include "ui/widgets/ScreenArea.h"

#include <algorithm>
#include <vector>

namespace tarnwick {
namespace {

using velisto::VLSScreenManager;

class CurtainRaiserTest : public test::GameCoreTest {
protected:
    void SetUp() override {
        Load();
        ASSERT_TRUE(RunUntil([] { return !TWGame::GetInstance()->getCurrentScreen().empty(); }));
        ASSERT_TRUE(RunUntilScreen(Game().getCurrentScreen()));
    }

    template <class Screen>
    static Screen* Top() {
        return dynamic_cast<Screen*>(VLSScreenManager::GetInstance()->GetTopScreen());
    }

    template <class Screen>
    static bool Holds() {
        const auto& screens = VLSScreenManager::GetInstance()->GetScreens();
        return std::any_of(screens.begin(), screens.end(),
                           [](const auto& screen) { return dynamic_cast<Screen*>(screen.Get()) != nullptr; });
    }

    static velisto::VLSOverlayScreen& Overlay() { return *VLSScreenManager::GetInstance()->GetOverlay(); }
    static bool SwallowsTouches() { return Overlay().HandleTouchAtX(50, 50); }
};

TEST_F(CurtainRaiserTest, OpensOnTheStarsWhichLeadToTheVipScreen) {
    CurtainRaiserAnimationView::Show("VipUnlock");
    EXPECT_EQ(CurtainRaiserAnimationView::Show("LMUnlock"), nullptr);
    EXPECT_TRUE(SwallowsTouches());
    EXPECT_TRUE(TWGame::GetSideMenuManager()->getEnableManualMode());
    Frames(2);
    EXPECT_EQ(Top<StarEmitter>(), nullptr);
    Frames(1);
    const Weak<StarEmitter> stars = Top<StarEmitter>();
    ASSERT_TRUE(stars);

    Frames(48);
    EXPECT_FALSE(stars->AreStarsShown());
    Frames(1);
    EXPECT_TRUE(stars->AreStarsShown());
    Frames(31);
    EXPECT_EQ(Top<VipUnlock>(), nullptr);
    Frames(1);
    EXPECT_NE(Top<VipUnlock>(), nullptr);

    Shot("curtain_raiser");
    Frames(27);
    EXPECT_FALSE(SwallowsTouches());
    EXPECT_FALSE(TWGame::GetSideMenuManager()->getEnableManualMode());
    Frames(160);
    EXPECT_FALSE(stars);
}

TEST_F(CurtainRaiserTest, TheLatestRevealStillComesBeforeTheCurtainLeaves) {
    CurtainRaiserAnimationView::Show("SweepStakes", 90);
    Frames(91);
    EXPECT_EQ(Top<StarEmitter>(), nullptr);
    Frames(1);
    EXPECT_NE(Top<StarEmitter>(), nullptr);
    Frames(79);
    Shot("sweepstakes_stars");
    Frames(2);
    EXPECT_TRUE(TWGame::GetUserData()->isSweepstakesSurfacingShown);
}

TEST_F(CurtainRaiserTest, WithNothingToPlayItRevealsAtOnceAndGivesTouchesBack) {
    for (const char* animations : {"", R"({"loopAnim": []})"}) {
        const int screens = VLSScreenManager::GetInstance()->GetScreenCount();
        auto curtain = velisto::MakeWidget<CurtainRaiserAnimationView>(
            std::make_unique<CurtainRaiserAnimationModel>("VipUnlock", 90), "CurtainRaiser");
        curtain->getAnimationSequencer()->LoadAnimationsFromText(animations);
        const Weak<CurtainRaiserAnimationView> shown =
            Overlay().AddVLSUpdatable(std::move(curtain), "CurtainRaiser", true);

        Frames(1);
        EXPECT_FALSE(shown);
        EXPECT_FALSE(SwallowsTouches());
        EXPECT_GT(VLSScreenManager::GetInstance()->GetScreenCount(), screens);
    }
}

// A reload removes every tween, and the curtain opens, the stars lead on and the challenges' introduction plays by
// theirs. Whenever the reload comes, before the reveal's event, after it or once the feature's screen is up, the new
// session shows no curtain, takes touches, counts no reveal as running and opens none of the old one's; and a curtain
// raised in it opens and leaves as ever. So too after a login's reload that keeps the screens: the reveal's stars, its
// card and the placeholder that holds the popups back leave with the old session.
TEST_F(CurtainRaiserTest, AReloadAtAnyMomentOfARevealLeavesNoneBehind) {
    struct Row {
        const char* name;
        void (*show)();
        int framesBeforeReload;
        bool keepScreens = false;
    };
    const auto vip = [] { CurtainRaiserAnimationView::Show("VipUnlock"); };
    const auto challenges = [] {
        DCIntroUnlockWidgetView::Present();
        DCIntroUnlockWidgetView::PresentCurtainRaiser();
    };
    const Row rows[] = {
        {"vip, as it is raised", vip, 0},
        {"vip, before its event", vip, 2},
        {"vip, under the stars", vip, 40},
        {"vip, over its screen", vip, 90},
        {"challenges, before their event", challenges, 30},
        {"challenges, after it", challenges, 120},
        {"vip, before its event, the screens kept", vip, 2, true},
        {"challenges, before their event, the screens kept", challenges, 30, true},
        {"vip, under the stars, the screens kept", vip, 40, true},
        {"vip, over its screen, the screens kept", vip, 90, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.show();
        Frames(row.framesBeforeReload);
        row.keepScreens ? Game().InitiateLoading(true, true) : Game().ReloadGame();
        ASSERT_TRUE(RunUntilLoaded());
        ASSERT_TRUE(RunUntilScreen(Game().getCurrentScreen()));
        Frames(300);
        EXPECT_EQ(Overlay().GetUpdatable("CurtainRaiser"), nullptr);
        EXPECT_EQ(Overlay().GetUpdatable(DCIntroUnlockWidgetView::kOverlayName), nullptr);
        EXPECT_FALSE(SwallowsTouches());
        EXPECT_FALSE(Game().getFeatureRevealInProgress());
        EXPECT_FALSE(Holds<StarEmitter>());
        EXPECT_FALSE(Holds<VipUnlock>());
        EXPECT_FALSE(Holds<velisto::TWGeneralAdDummyPopup>());

        const Weak<CurtainRaiserAnimationView> again = CurtainRaiserAnimationView::Show("LMUnlock");
        ASSERT_TRUE(again);
        EXPECT_TRUE(RunUntil([&] { return !again; }));
        EXPECT_FALSE(SwallowsTouches());
    }
}

/// The curtain in the real app at each size of frame, its frames read back as the player sees them.
class CurtainLooksTest : public test::HostTest, public testing::WithParamInterface<host::FrameSize> {
protected:
    CurtainLooksTest() : HostTest(GetParam()) {}

    /// Points a point inside each edge of the screen, all the way round it.
    static std::vector<EnginePoint> Rim() {
        const EngineSize screen = velisto::DesignArea().size;
        std::vector<EnginePoint> rim;
        for (float y = 1; y < screen.height; y += 8) {
            rim.push_back({1, y});
            rim.push_back({screen.width - 1, y});
        }
        for (float x = 1; x < screen.width; x += 8) {
            rim.push_back({x, 1});
            rim.push_back({x, screen.height - 1});
        }
        return rim;
    }

    /// How many of the points the frame shows in the curtain's red, from its folds to its lit crests.
    int RedAt(const std::vector<EnginePoint>& points) {
        const host::FrameSize size = Host().GetFrameSize();
        const host::CairoSurface image = host::MakeOpaqueImage(size.width, size.height);
        Host().PaintEngineFrame(host::MakeCanvas(image).get());
        cairo_surface_flush(image.get());
        int red = 0;
        for (const EnginePoint point : points) {
            const EnginePoint pixel = velisto::DisplayInspector::ToFrame(point);
            const unsigned char* row = cairo_image_surface_get_data(image.get()) +
                                       static_cast<int>(pixel.y) * cairo_image_surface_get_stride(image.get());
            const std::uint32_t colour = *reinterpret_cast<const std::uint32_t*>(row + static_cast<int>(pixel.x) * 4);
            const int r = static_cast<int>(colour >> 16 & 0xFF);
            const int g = static_cast<int>(colour >> 8 & 0xFF);
            const int b = static_cast<int>(colour & 0xFF);
            red += r >= 80 && r > 2 * g && r > 2 * b;
        }
        return red;
    }
};

// Closed, the two halves cover the whole screen to its edges; open, they lie wholly off it before the curtain leaves,
// with no strip of red left at an edge under the reveal.
TEST_P(CurtainLooksTest, ClosesOverTheWholeScreenAndOpensClearOfIt) {
    Host().Launch();
    Play("wait screen main_lobby\ndismiss");
    const std::vector<EnginePoint> rim = Rim();
    const Weak<CurtainRaiserAnimationView> curtain = CurtainRaiserAnimationView::Show("LMUnlock");
    ASSERT_TRUE(curtain);
    std::vector<int> reds;
    for (int frame = 0; frame < 400; ++frame) {
        Host().RunFrame(true);
        if (!curtain || !curtain->getAnimationSequencer()) break;
        reds.push_back(RedAt(rim));
    }
    ASSERT_GT(reds.size(), 60U) << "the curtain left after " << reds.size() << " frames";
    EXPECT_EQ(*std::max_element(reds.begin(), reds.end()), static_cast<int>(rim.size())) << "of the rim's red";
    for (std::size_t last = reds.size() - 3; last < reds.size(); ++last) {
        EXPECT_EQ(reds[last], 0) << "frame " << last << " of " << reds.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CurtainLooksTest,
                         testing::Values(host::FrameSize{1136, 640}, host::FrameSize{1624, 750},
                                         host::FrameSize{1024, 768}, host::FrameSize{2400, 1080}),
                         [](const testing::TestParamInfo<host::FrameSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace tarnwick
