/*
 * Draws on a canvas and reads back single pixels or the bounds of all that is lit. Drawing usually
 * goes through Paint, after which the finished frame is examined; its y axis points up, while
 * images count their rows from the top. The later tests follow textures, programs and render
 * targets through a lost context, a new surface, the cache and damaged input.
 */
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/EngineRenderTarget.h"
#include "engine/graphics/EngineShaderCache.h"
#include "engine/graphics/EngineTextureCache.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/Primitives.h"
#include "engine/scene/EngineSprite.h"
#include "tests/engine/Canvas.h"
#include "tests/support/ScratchPackage.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr EnginePoint kSquare[] = {{10, 10}, {10, 30}, {30, 30}, {30, 10}};

class Drawing : public testing::Test, public test::Canvas {
protected:
    /// 40 x 20, white in its top half and blue in its bottom half.
    static Ref<EngineSprite> MakeFlag() {
        EngineImage image = EngineImage::Transparent(40, 20);
        for (std::size_t index = 0; index < image.pixels.size(); ++index) {
            // Rows run from the top, so the first half of the bytes is opaque white; below it only
            // bytes 2 and 3 of each pixel, blue and alpha, are 255.
            image.pixels[index] = index < image.pixels.size() / 2 || index % 4 >= 2 ? 255 : 0;
        }
        return MakeRef<EngineSprite>(MakeRef<EngineTexture>(image));
    }

    const test::ScratchPackage package{{{"red.png", test::SolidPng(10, 10, 0xFF0000)}}};
};

TEST_F(Drawing, AQuadIsTexturedTintedRotatedAndClipped) {
    const auto flag = MakeFlag();
    flag->SetColor({255, 0, 255});
    Paint([&] {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, kSide, 60);
        engine::matrix::Translate(50, 50, 5000);
        engine::matrix::Rotate(90, 0, 0, 1);
        flag->Visit();
        glDisable(GL_SCISSOR_TEST);
    });
    // Turned, the 40 x 20 flag spans 40 to 60 across and 30 to 70 up, and the scissor cuts it at
    // 60. The tint keeps red and blue, so white turns to FF00FF and blue stays.
    EXPECT_THAT(InkBounds(), ElementsAre(40, 30, 60, 60));
    EXPECT_EQ(ColorAt(44, 50), 0xFF00FFU) << "the top half lies to the left";
    EXPECT_EQ(ColorAt(56, 50), 0x0000FFU);
}

TEST_F(Drawing, PrimitivesBlendWithStraightAlpha) {
    Paint([] {
        engine::primitives::DrawSolidPolygon(kSquare, {0, 0, 1, 1});
        engine::primitives::DrawSolidPolygon(kSquare, {1, 0, 0, 0.2F});
        engine::primitives::SetColor({0, 1, 0, 1});
        engine::primitives::SetPointSize(4);
        engine::primitives::DrawPoint({80, 10});
        // Half coordinates put the line through the centres of pixel row 40, clear of the edge
        // between two rows.
        engine::primitives::DrawLine({0, 40.5F}, {50, 40.5F});
        engine::primitives::DrawCircle({70.5F, 70.5F}, 20, 0, 24, false);
    });
    // A fifth of red over blue: 0.2 * 255 = 51 (0x33) and 0.8 * 255 = 204 (0xCC).
    EXPECT_EQ(ColorAt(20, 20), 0x3300CCU);
    EXPECT_EQ(ColorAt(78, 11), 0x00FF00U);
    EXPECT_EQ(ColorAt(25, 40), 0x00FF00U);
    EXPECT_EQ(ColorAt(71, 90), 0x00FF00U);
    EXPECT_EQ(ColorAt(70, 70), 0U);
}

TEST_F(Drawing, ADiscardedFrameRunsButLeavesThePixelsAlone) {
    Paint([] { engine::primitives::DrawSolidPolygon(kSquare, {1, 0, 0, 1}); });
    bool ran = false;
    Paint(
        [&] {
            ran = true;
            engine::primitives::DrawSolidPolygon(kSquare, {0, 1, 0, 1});
        },
        EngineRasterisation::kDiscard);
    EXPECT_TRUE(ran);
    // Still the red of the frame before: the green square never reached the canvas.
    EXPECT_EQ(ColorAt(20, 20), 0xFF0000U);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

// A discarded frame's draws into the screen make no call of the driver's, but a render target drawn meanwhile takes
// its drawing, the screen's emptiness coming back when the target ends; the frame after draws again.
TEST_F(Drawing, ADiscardedFrameStillDrawsIntoARenderTarget) {
    const auto target = EngineRenderTarget::Create(40, 20);
    ASSERT_TRUE(target);
    const auto flag = MakeFlag();
    // A sprite is placed by its centre, so this fills the target exactly.
    flag->SetPosition({20, 10});
    std::vector<bool> empty;
    Paint(
        [&] {
            empty.push_back(engine::gl::IsViewportEmpty());
            target->Begin();
            empty.push_back(engine::gl::IsViewportEmpty());
            flag->Visit();
            target->End();
            empty.push_back(engine::gl::IsViewportEmpty());
        },
        EngineRasterisation::kDiscard);
    EXPECT_THAT(empty, ElementsAre(true, false, true));
    const EngineImage drawn = target->ReadImage();
    EXPECT_EQ(drawn.PixelAt(20, 2).r, 255);
    EXPECT_EQ(drawn.PixelAt(20, 17).b, 255);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    Paint([] { engine::primitives::DrawSolidPolygon(kSquare, {0, 1, 0, 1}); });
    EXPECT_FALSE(engine::gl::IsViewportEmpty());
    EXPECT_EQ(ColorAt(20, 20), 0x00FF00U);
}

TEST_F(Drawing, TexturesAndProgramsSurviveTheLossOfTheContext) {
    const auto fromFile = EngineSprite::Create("red.png");
    const auto fromMemory = MakeFlag();
    fromMemory->SetPosition({50, 50});
    // The first pass draws with the original context, the second with what the reloads brought
    // back. The flag has no file to be read again, so its pixels have to come from memory.
    for (int life = 0; life < 2; ++life) {
        Paint([&] {
            fromFile->Visit();
            fromMemory->Visit();
        });
        EXPECT_EQ(ColorAt(2, 2), 0xFF0000U);
        EXPECT_EQ(ColorAt(50, 55), 0xFFFFFFU);

        ASSERT_TRUE(context->Recreate());
        // What was recorded of the GL state describes the lost context, so it is dropped before
        // the reloads and the defaults issue calls in the new one.
        engine::gl::InvalidateState();
        EngineShaderCache::Shared().ReloadDefaultShaders();
        EngineTextureCache::Shared().ReloadAll();
        EngineDirector::Shared().SetGLDefaults();
    }
}

TEST_F(Drawing, ANewSurfaceKeepsTheTexturesOfTheOldContext) {
    EngineTexture* texture = EngineTextureCache::Shared().Load("red.png");
    const unsigned name = texture->GetName();
    ASSERT_TRUE(context->Resize(2, 3));
    engine::gl::InvalidateState();
    EXPECT_EQ(texture->GetName(), name);

    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<std::uint8_t, 2 * 3 * 4> pixels{};
    context->ReadFrameBgra(pixels.data());
    // The last pixel in BGRA order: opaque red as just cleared, at the new size of 2 x 3.
    EXPECT_THAT(std::vector(pixels.end() - 4, pixels.end()), ElementsAre(0, 0, 255, 255));
}

TEST_F(Drawing, ARenderTargetTakesTheDrawingAndSavesIt) {
    const auto target = EngineRenderTarget::Create(40, 20);
    const auto flag = MakeFlag();
    flag->SetPosition({20, 10});
    Paint([&] {
        target->Begin();
        flag->Visit();
        target->End();
        engine::primitives::DrawSolidPolygon(kSquare, {1, 0, 0, 1});
    });
    // Only the square is on the screen: the flag went to the target, and End gave the screen back
    // before the square was drawn.
    EXPECT_THAT(InkBounds(), ElementsAre(10, 10, 30, 30));

    for (const std::string name : {"flag.png", "flag.jpg"}) {
        ASSERT_TRUE(target->SaveToFile(name));
        const auto saved = EngineImage::Load(engine::files::GetWritableFolder() + name);
        ASSERT_TRUE(saved);
        // Red tells the halves apart, 255 in white and 0 in blue; the 8 allows for JPEG's losses.
        EXPECT_NEAR(saved->PixelAt(20, 2).r, 255, 8) << name;
        EXPECT_NEAR(saved->PixelAt(20, 17).r, 0, 8) << name;
    }
    EXPECT_FALSE(target->SaveToFile("no/such/folder.jpg"));
    EXPECT_FALSE(EngineRenderTarget::Create(0, 10));
}

TEST_F(Drawing, TheCacheHoldsExactlyOneReference) {
    EngineTextureCache& cache = EngineTextureCache::Shared();
    const Ref<EngineTexture> texture = cache.Load("red.png");
    EXPECT_EQ(cache.Load("assets/red.png"), texture.Get());
    // One for `texture` and one for the cache, the second Load having added none.
    EXPECT_EQ(texture->GetReferenceCount(), 2U);
    cache.Remove(texture);
    EXPECT_EQ(texture->GetReferenceCount(), 1U);
    EXPECT_FALSE(cache.Find("red.png"));
}

TEST_F(Drawing, APackagedPictureThatTurnsOutDamagedIsNotDrawn) {
    std::string garbled = test::SolidPng(10, 10, 0x00FF00);
    const std::size_t pixels = garbled.find("IDAT") + 4;
    // Inverts six bytes just after the chunk's type, which breaks the compressed pixels but leaves
    // the header alone, so the size is still known and the sprite is made.
    for (std::size_t at = pixels; at < pixels + 6; ++at) garbled[at] = static_cast<char>(~garbled[at]);
    const test::ScratchPackage withGarbled{{{"red.png", test::SolidPng(10, 10, 0xFF0000)}, {"garbled.png", garbled}}};

    std::vector<std::string> lines;
    const engine::LogSink usual = engine::SetLogSink([&](const std::string& line) { lines.push_back(line); });
    const auto damaged = EngineSprite::Create("garbled.png");
    const auto whole = EngineSprite::Create("red.png");
    ASSERT_TRUE(damaged && whole);
    EXPECT_EQ(damaged->GetContentSize(), (EngineSize{10, 10}));
    whole->SetPosition({20, 5});
    for (int frame = 0; frame < 2; ++frame) {
        Paint([&] {
            damaged->Visit();
            whole->Visit();
        });
    }
    engine::SetLogSink(usual);
    // The damaged sprite stands at the origin, so any ink of its own would pull the left bound
    // below 15.
    EXPECT_EQ(InkBounds(), (std::array{15, 0, 25, 10})) << "only the whole picture shows";
    EXPECT_EQ(ColorAt(20, 5), 0xFF0000U);
    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("garbled.png"))) << "logged once";
    EXPECT_TRUE(EngineTextureCache::Shared().Load("garbled.png")->IsDamaged());
    EXPECT_FALSE(EngineTextureCache::Shared().Load("red.png")->IsDamaged());
}

TEST_F(Drawing, AFaultyShaderDoesNotLink) {
    const auto program = MakeRef<EngineShaderProgram>("void main() { nonsense }", "void main() {}");
    EXPECT_FALSE(program->Link());
    EXPECT_EQ(program->GetUniformLocation("u_texture"), -1);
}

TEST(EngineImage, IsPremultipliedOnLoadAndStraightOnDisk) {
    const test::TemporaryDirectory folder;
    const std::string path = folder.Path() / "glass.png";
    ASSERT_TRUE((EngineImage{1, 1, {51, 17, 0, 51}}.Save(path)));
    // With alpha 51, a fifth, the file holds the straight colour 255, 85, 0, and loading
    // multiplies it back to 51, 17, 0.
    EXPECT_THAT(EngineImage::Load(path)->pixels, ElementsAre(51, 17, 0, 51));
}

} // namespace
