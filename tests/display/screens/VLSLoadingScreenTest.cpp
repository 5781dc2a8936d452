/*
 * Runs LoadScreen frame by frame and checks when screens and textures change hands. The probe
 * screens share a journal that gives the order of their hooks, while the texture cache is asked
 * after each frame what it holds. The window stays black until the new screen calls RevealScreen,
 * which one test does during load and the other after a long wait.
 */
#include "display/screens/VLSLoadingScreen.h"

#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/app/Renderer.h"
#include "foundation/TreeReaders.h"
#include "tests/display/Probes.h"

namespace {

using namespace velisto;

struct TwoTextureScreen : test::ProbeScreen {
    using ProbeScreen::ProbeScreen;
    EngineArray* GetTextureNames() override {
        return EngineArray::Create({EngineString::Create("One"), EngineString::Create("Two")});
    }
};

class LoadingScreen : public testing::Test {
protected:
    test::Journal journal;
    const std::string png = test::SolidPng(8, 8);
    test::Stage stage{{{"One-hd.png", png}, {"Two-hd.png", png}, {"Old-hd.png", png}, {"Kept-hd.png", png}}, 1136, 640};
    VLSLoadingScreen& loading = *VLSLoadingScreen::GetInstance();
};

TEST_F(LoadingScreen, SwapsScreensAndTexturesOnScheduleAndSwallowsInput) {
    const test::NotificationCounter revealed(VLSLoadingScreen::kScreenRevealed);
    stage.Show<test::ProbeScreen>(journal, "old");
    VLSTextureCache::LoadTexture("Old");
    VLSTextureCache::LoadTexture("Kept");
    {
        const auto next = MakeRef<TwoTextureScreen>(journal, "new");
        // The screen captures itself by raw pointer, since a Ref kept in its own reactions would
        // stop it from ever being freed.
        next->reactions["load"] = [screen = next.Get()] { screen->RevealScreen(); };
        loading.LoadScreen(next, true, EngineArray::Create({EngineString::Create("Kept")}));
    }
    journal.Take();

    std::map<int, std::string> events;
    for (int frame = 1; frame <= 54; ++frame) {
        stage.Tap(100, 100);
        engine::renderer::BackKey();
        stage.Frames(1);
        if (const std::string heard = journal.Take(); !heard.empty()) events[frame] = heard;
        // The old texture goes at frame 26, the new one arrives at 28 and the new screen loads at
        // 29, so it finds its textures ready.
        EXPECT_EQ(VLSTextureCache::GetTextureWithName("Old") != nullptr, frame < 26);
        EXPECT_EQ(VLSTextureCache::GetUseCount("Two"), frame >= 28);
    }
    EXPECT_EQ(events, (std::map<int, std::string>{{26, "old unload"}, {29, "new load"}, {54, "new revealed"}}));
    EXPECT_EQ(VLSTextureCache::GetUseCount("Kept"), 1);
    EXPECT_EQ(revealed.count, 0);
    stage.Frames(1);
    EXPECT_EQ(revealed.count, 1);
    EXPECT_EQ(journal.Take(), "new update");
}

TEST_F(LoadingScreen, StaysBlackUntilTheNewScreenRevealsItself) {
    const auto next = MakeRef<VLSGameScreen>();
    next->AddChild<VLSBasicObject>()->InitializeSimple(0, 0, 568, 320, VLSTextureCache::LoadTexture("One"));
    loading.LoadScreen(next);
    stage.Frames(100);
    stage.Shoot();
    EXPECT_EQ(stage.ColorAt(560, 310), test::kBlack);

    next->RevealScreen();
    stage.Frames(9);
    stage.Shoot();
    // Nine frames into the reveal the picture has 0.4 of its brightness, about 102 of 255. The
    // whole reveal takes 25 frames, as from 29 to 54 in the test above.
    EXPECT_NEAR(stage.ColorAt(560, 310) & 0xFF, 0.4 * 255, 2);
    stage.Frames(16);
    EXPECT_FALSE(loading.IsLoadingSomething());
}

} // namespace
