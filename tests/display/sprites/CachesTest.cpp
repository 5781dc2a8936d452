/*
 * Checks the texture cache, the sprite frame cache and the particle emitter against small files
 * given to the stage by name and content. Textures are counted by use: LoadTexture adds one,
 * UnloadTexture takes one away, and CleanUpTextures frees those that nobody uses. Sprite folders
 * instead belong to a sheet and go when that sheet is removed.
 */
#include "display/sprites/VLSParticleEmitter.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/graphics/EngineTextureCache.h"
#include "engine/particles/EngineParticleSystem.h"
#include "tests/display/Probes.h"

namespace {

using namespace velisto;
using namespace test;

TEST(TextureCache, NamesShareAKeyAndOnlyUnusedTexturesAreFreed) {
    Stage stage({{"Chip-hd.png", SolidPng(4, 4)}, {"Photo-hd.jpg", SolidPng(4, 4)}});
    const VLSTexture2D* chip = VLSTextureCache::LoadTexture("Chip");
    EXPECT_EQ(VLSTextureCache::LoadTexture("Assets/Chip-hd.png"), chip);
    EXPECT_EQ(VLSTextureCache::LoadTexture("Photo")->fileName, "Photo-hd.jpg");

    // Both loads of Chip counted on one entry, so the first round leaves one use and the texture
    // survives. The second round reaches zero and frees it, in the engine's cache too. The third
    // shows that unloading an absent name does no harm.
    for (const bool stillCached : {true, false, false}) {
        VLSTextureCache::UnloadTexture("Chip");
        VLSTextureCache::CleanUpTextures();
        EXPECT_EQ(VLSTextureCache::GetTextureWithName("Chip") != nullptr, stillCached);
        EXPECT_EQ(EngineTextureCache::Shared().Find("Chip-hd.png") != nullptr, stillCached);
    }
    EXPECT_TRUE(VLSTextureCache::GetTextureWithName("Photo")->engineTexture);
}

TEST(TextureCache, AFailedLoadIsCachedAndReportedOnce) {
    Stage stage({{"Pic-hd.png", SolidPng(4, 4)}});
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The entry is cached even without an engine texture, so the second attempt finds it and
        // does not report again.
        EXPECT_FALSE(VLSTextureCache::LoadTexture("Pic.png", false, "png", true)->engineTexture);
    }
    EXPECT_THAT(stage.reports, testing::ElementsAre("Texture_Loading_Error: Pic.png is corrupted"));
}

TEST(SpriteFrameCache, AFolderBelongsToTheFirstSheetThatNamesIt) {
    Stage stage({{"A-hd.json", SheetJson("A", {{"Coin/1", 0, 0, 8, 6}, {"Loose"}})},
                 {"B-hd.json", SheetJson("B", {{"Coin/2", 0, 0, 20, 20}})}});
    VLSSpriteFrameCache& cache = *VLSSpriteFrameCache::GetInstance();
    for (const char* sheet : {"A", "B", "A", "Missing"}) cache.LoadSpriteFramesFromFile(sheet);
    cache.RemoveSpriteAnimationByName("B");

    const VLSSpriteAnimation& coin = *cache.SpriteAnimationByName("Coin");
    // Coin keeps the texture name and size of A, its first sheet: 8 pixels are halved to 4, where
    // the 20 of B would give 10. Removing B leaves the folder in place.
    EXPECT_EQ(std::tuple(coin.count(), coin.textureName, coin.getSourceWidth()), std::tuple(2, "A", 4));
    // A frame without a folder is filed under a default one. The lookup wants a full frame name,
    // so "Coin" alone is not found.
    EXPECT_TRUE(cache.ContainsSpriteFramesWithName("VLSDefaultRootFolder/Loose"));
    EXPECT_FALSE(cache.ContainsSpriteFramesWithName("Coin"));
    cache.RemoveSpriteAnimationByName("A");
    EXPECT_EQ(cache.SpriteAnimationByName("Coin"), nullptr);
}

TEST(SpriteFrameCache, ADamagedSheetKeepsWhatCameBeforeTheFault) {
    Stage stage;
    VLSSpriteFrameCache& cache = *VLSSpriteFrameCache::GetInstance();
    std::string sheet = SheetJson("A", {{"Good/1"}, {"Bad/1"}});
    // Puts a number where the last frame has a boolean. Searching from the end makes the fault
    // fall in Bad, after Good has been read.
    sheet.replace(sheet.rfind("false"), 5, "0");
    EXPECT_EQ(cache.AddFramesFromDict(sheet, false), VLSSpriteFrameCache::Names{"Good"});
    EXPECT_EQ(cache.AddFramesFromDict(R"({"frames": []})", false), std::nullopt);
}

const char* const kBurst = R"(<plist><dict><key>maxParticles</key><real>60</real>
    <key>particleLifespan</key><real>10</real><key>startParticleSize</key><real>40</real></dict></plist>)";

TEST(ParticleEmitter, RunsOnlyWhenSteppedAndCyclesThroughItsSheet) {
    Stage stage({{"Burst.plist", kBurst},
                 {"Stars-hd.png", QuartersPng()},
                 {"Stars-hd.json", SheetJson("Stars", {{"Stars/1", 32, 0, 32, 32}, {"Stars/2", 0, 32, 32, 32}})}});
    VLSGameScreen* screen = stage.Show();
    auto* emitter = screen->AddChild<VLSParticleEmitter>("Burst");
    const EngineParticleSystem& system = *emitter->getParticleSystem();
    emitter->LoadCustomTexture("Stars");
    // The sheet has two frames, so quad 3 takes the one at index 1 (3 modulo 2). These rectangles
    // stay in pixels and are not halved.
    EXPECT_EQ(system.GetTextureRectOfQuad(3), (EngineRect{{0, 32}, {32, 32}}));

    emitter->SetPausedState(true);
    emitter->updateWithDelta(0.2f);
    EXPECT_EQ(system.GetParticleCount(), 0U);
    emitter->SetPausedState(false);
    emitter->updateWithDelta(0.2f);
    stage.Shoot();
    // The first particle shows the sheet's first frame, which is the green top right quarter.
    EXPECT_EQ(stage.ColorAt(100, 100), kGreen);
    // Activating the emitter again starts it over, without the particles it had.
    emitter->setActive(true);
    EXPECT_EQ(system.GetParticleCount(), 0U);

    screen->removeAndDestroyDisplayChild(emitter);
    EXPECT_EQ(VLSTextureCache::GetUseCount("Stars"), 0);
}

TEST(ParticleEmitter, ShowsNothingWithoutItsFile) {
    Stage stage;
    auto* emitter = stage.Show()->AddChild<VLSParticleEmitter>("Missing");
    emitter->setActive(true);
    emitter->SetScaleFromCenter(2);
    emitter->LoadCustomTexture("Missing");
    emitter->updateWithDelta(1);
    stage.Shoot();
    EXPECT_EQ(stage.ColorAt(100, 100), kBlack);
}

} // namespace
