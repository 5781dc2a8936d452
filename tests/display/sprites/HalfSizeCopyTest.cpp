/*
 * Checks that, with automatic support on and no HD display, loading a texture yields a half-size
 * copy that is stored under Documents and used again.
 */
#include "display/EngineUtils.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/graphics/EngineTexture.h"
#include "foundation/Hooks.h"
#include "tests/support/HostTest.h"

namespace {

using namespace velisto;
using HalfSizeCopy = test::HostTest;

TEST_F(HalfSizeCopy, IsMadeOnceForADisplayThatIsNotHD) {
    StartMainLoop();
    const unsigned fullWidth = VLSTextureCache::LoadTexture("ProfileMask")->engineTexture->GetPixelsWide();
    EngineUtils::GetInstance()->setIsHDDisplay(false);
    EngineUtils::GetInstance()->setAutoNonRetinaTextureSupport(true);
    GetHooks().isHDDisplay = [] { return false; };
    const auto loadWidth = [] {
        // Without emptying the cache, LoadTexture would return the texture it already has and not
        // look at the files.
        VLSTextureCache::forceRemoveAllTextures();
        return VLSTextureCache::LoadTexture("ProfileMask")->engineTexture->GetPixelsWide();
    };

    EXPECT_EQ(loadWidth(), fullWidth / 2);
    // Replaces the stored copy with one 3 pixels wide. A width of 3 then proves that the copy was
    // read and not made anew.
    ASSERT_TRUE(EngineImage::Transparent(3, 3).Save(Documents() / "NonRetinaImages/ProfileMask.png"));
    EXPECT_EQ(loadWidth(), 3U);

    EngineUtils::GetInstance()->setAutoNonRetinaTextureSupport(false);
    GetHooks().isHDDisplay = nullptr;
}

} // namespace
