/*
 * Draws or clips through GLUtils on a stage of a given pixel size, then reads back the GL state or
 * the picture. The expected numbers follow from fitting a screen of 568 by 320 points into that
 * frame and centring it. The quad needs no stage, as its corners are compared directly.
 */
#include "display/gl/GLUtils.h"

#include "display/gl/VLSQuadTexture.h"
#include "tests/display/Probes.h"

#include <GLES2/gl2.h>

namespace {

using namespace velisto;
using namespace test;

// Four zeros mean that clipping is off.
std::array<GLint, 4> ScissorBox() {
    std::array<GLint, 4> box{};
    if (glIsEnabled(GL_SCISSOR_TEST)) glGetIntegerv(GL_SCISSOR_BOX, box.data());
    return box;
}

TEST(Clipping, NestedRectanglesReplaceEachOtherAndAnExcessIsIgnored) {
    Stage stage({}, 1724, 960);
    // A point is 960 / 320 = 3 pixels, and the spare 1724 - 568 * 3 = 20 pixels leave 10 on the
    // left. So x 10 becomes 10 * 3 + 10 = 40, and y 20 becomes 60, counted from the bottom.
    const std::array<GLint, 4> outer = {40, 60, 300, 150};
    const std::array<GLint, 4> inner = {610, 0, 30, 30};
    GLUtils::DisableClipping();
    GLUtils::EnableClippingInRect(10, 20, 100, 50);
    EXPECT_EQ(ScissorBox(), outer);
    for (int depth = 2; depth <= 10; ++depth) GLUtils::EnableClippingInRect(200, 0, 10, 10);
    // The eleventh rectangle would give {13, 3, 3, 3}, but the box stays at inner. It still counts
    // as a level, so ten calls of DisableClipping lead back to outer.
    GLUtils::EnableClippingInRect(1, 1, 1, 1);
    for (int depth = 11; depth > 1; --depth) {
        EXPECT_EQ(ScissorBox(), inner);
        GLUtils::DisableClipping();
    }
    EXPECT_EQ(ScissorBox(), outer);
    GLUtils::DisableClipping();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST(BlackFrame, CoversWhatAScreenDrawsOutsideItself) {
    struct Flood : VLSGameScreen {
        void Draw() override { GLUtils::DrawRect({{-100, -100}, {900, 900}}, {1, 0, 0, 1}); }
    };
    Stage stage({}, 1236, 640);
    stage.Show<Flood>();
    stage.Shoot();
    // A point is 2 pixels here, which leaves (1236 - 1136) / 2 = 50 pixels, or 25 points, on each
    // side. The flood covers these strips too, so black there means that the bars were drawn over
    // it.
    for (const float x : {-20, -1, 569, 590}) EXPECT_EQ(stage.ColorAt(x, 100), kBlack);
    for (const float x : {1, 567}) EXPECT_EQ(stage.ColorAt(x, 100), kRed);
}

// A game held in portrait draws no bars, whether or not it also turns with the device.
TEST(BlackFrame, IsLeftOutInPortrait) {
    struct Flood : VLSGameScreen {
        void Draw() override { GLUtils::DrawRect({{-100, -100}, {900, 900}}, {1, 0, 0, 1}); }
    };
    const struct {
        bool portraitMode;
        bool autoRotate;
        bool layoutPortrait;
        // False when portraitMode is set, or when autoRotate and layoutPortrait are set together.
        // Either of those two alone keeps the bars.
        bool bars;
    } kRows[] = {
        {false, false, false, true}, {false, false, true, true},  {false, true, false, true},
        {false, true, true, false},  {true, false, false, false}, {true, true, false, false},
    };
    Stage stage({}, 1236, 640);
    stage.Show<Flood>();
    EngineUtils& settings = Stage::Settings();
    for (const auto& row : kRows) {
        SCOPED_TRACE(testing::Message() << row.portraitMode << row.autoRotate << row.layoutPortrait);
        settings.setGameInPortraitMode(row.portraitMode);
        settings.setAutoRotateMode(row.autoRotate);
        settings.setIsCurrentAutoRotateLayoutPortrait(row.layoutPortrait);
        stage.Shoot();
        EXPECT_EQ(stage.ColorAt(-20, 100), row.bars ? kBlack : kRed);
    }
    settings.setGameInPortraitMode(false);
    settings.setAutoRotateMode(false);
    settings.setIsCurrentAutoRotateLayoutPortrait(false);
}

TEST(Quad, SkewShortensEdgesUnlessTheQuadIsFlipped) {
    TexturedQuad quad;
    quad.source.size = {40, 20};
    quad.skewEnabled = true;
    quad.skew = {.leftScale = 0.5f, .topScale = 0.75f};
    // The left edge shrinks to 20 * 0.5 = 10 around its middle, from y 5 to 15, and the top edge
    // to 40 * 0.75 = 30, from x 5 to 35. The corners run bottom left, bottom right, top left, top
    // right.
    EXPECT_EQ(quad.GetVertices(), (TexturedQuad::Corners{{{0, 5}, {40, 0}, {5, 15}, {35, 20}}}));
    quad.flipVertical = true;
    EXPECT_EQ(quad.GetVertices(), (TexturedQuad::Corners{{{0, 20}, {40, 20}, {0, 0}, {40, 0}}}));
}

} // namespace
