#include "ui/animation/CurtainRaiserAnimationView.h"

#include "data/player/TWUserData.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "features/vip/VipUnlock.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "tests/support/GameCoreTest.h"
#include "ui/animation/StarEmitter.h"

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

} // namespace
} // namespace tarnwick
